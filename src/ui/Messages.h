// Message boxes go through this seam, so window tests can see them without a modal loop.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

namespace skyvane {

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    // An OK message box, centred, without a parent window.
    virtual void ShowMessage(const wxString& text, const wxString& caption) = 0;
};

class MessageBoxPresenter : public MessagePresenter {
public:
    void ShowMessage(const wxString& text, const wxString& caption) override;
};

// Remembers the messages and shows nothing.
class RecordingPresenter : public MessagePresenter {
public:
    struct Message {
        wxString text;
        wxString caption;
    };
    void ShowMessage(const wxString& text, const wxString& caption) override {
        messages.push_back({text, caption});
    }
    std::vector<Message> messages;
};

}  // namespace skyvane
