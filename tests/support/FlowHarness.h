// Running the program's flows without a window: a view that records what it is told, a launcher
// that runs each command line on the simulated host and reports its end on a virtual clock, and a
// hidden runner that runs the scripts there too.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/HelperChannel.h"
#include "engine/HiddenRunner.h"
#include "engine/ProcessLauncher.h"
#include "state/HotspotView.h"
#include "support/ManualScheduler.h"

namespace skyvane::test {

class FakeView : public HotspotView {
public:
    struct Message {
        std::wstring text;
        StatusKind kind;
    };

    void ShowStatusMessage(const std::wstring& text, StatusKind kind) override {
        messages.push_back({text, kind});
    }
    void ShowLamp(Lamp value) override { lamp = value; }
    void SetStatusLine(const std::wstring& text) override { statusLine = text; }
    void SetStartStopLabel(const std::wstring& text) override {
        startStopLabel = text;
        enabled[Control::StartStop] = true;
    }
    void EnableControl(Control control, bool on) override { enabled[control] = on; }
    bool ControlEnabled(Control control) const override {
        const auto found = enabled.find(control);
        return found != enabled.end() && found->second;
    }
    std::wstring HotspotName() const override { return name; }
    std::wstring HotspotPassword() const override { return password; }
    void SetHotspotName(const std::wstring& value) override { name = value; }
    void SetHotspotPassword(const std::wstring& value) override { password = value; }
    void SetSourceItems(const std::vector<std::wstring>& values) override {
        items = values;
        selection = -1;
    }
    std::vector<std::wstring> SourceItems() const override { return items; }
    int SourceSelection() const override { return selection; }
    void SelectSource(int index) override { selection = index < static_cast<int>(items.size()) ? index : -1; }
    bool OptionChecked(OptionBox box) const override {
        const auto found = options.find(box);
        return found != options.end() && found->second;
    }
    bool OptionEnabled(OptionBox) const override { return true; }
    void SetOption(OptionBox box, bool checked) override { options[box] = checked; }
    void ShowClientsHeader(const ClientsHeader& value) override { header = value; }
    void ShowClientRows(const std::vector<ClientGridRow>& value) override { rows = value; }
    int CurrentPage() const override { return page; }
    bool WindowActive() const override { return active; }
    bool WindowShown() const override { return shown; }
    void RestoreWindow() override { ++restored; }
    void ShowMessage(const std::wstring& text, const std::wstring&) override {
        boxes.push_back(text);
        // A real box is modal: its loop keeps handling events until the user's OK.
        if (whileBoxOpen) {
            const std::function<void()> hook = whileBoxOpen;  // it may clear itself
            hook();
        }
    }

    std::wstring LastMessage() const { return messages.empty() ? std::wstring() : messages.back().text; }

    std::vector<Message> messages;
    Lamp lamp = Lamp::Red;
    std::wstring statusLine;
    std::wstring startStopLabel;
    std::map<Control, bool> enabled;
    std::wstring name;
    std::wstring password;
    std::vector<std::wstring> items;
    int selection = -1;
    std::map<OptionBox, bool> options;
    ClientsHeader header;
    std::vector<ClientGridRow> rows;
    int page = 0;
    bool active = false;
    bool shown = true;
    int restored = 0;
    std::vector<std::wstring> boxes;
    std::function<void()> whileBoxOpen;
};

// Runs each command line on the simulated host at once, and reports its end from the virtual
// clock's next step, as the real launcher reports from the event loop.
class SimhostLauncher : public ProcessLauncher {
public:
    struct Launched {
        long long at;  // virtual time of the launch
        std::string commandLine;
    };

    explicit SimhostLauncher(ManualScheduler& scheduler) : scheduler_(scheduler) {}

    bool Launch(const std::string& commandLine, EndHandler onEnd) override;

    // The next `count` launches fail as a failed fork() would: nothing starts.
    void FailNext(int count) { failures_ = count; }

    std::vector<Launched> launched;

private:
    ManualScheduler& scheduler_;
    int failures_ = 0;
};

// The shell's hidden programs on the simulated host, waited for in place.
class SimhostHiddenRunner : public HiddenRunner {
public:
    explicit SimhostHiddenRunner(ManualScheduler& scheduler) : scheduler_(scheduler) {}

    int RunHiddenAndWait(const std::wstring& verb, const std::wstring& file, const std::wstring& parameters,
                         const std::wstring& directory, int pauseMs) override;
    bool LaunchHidden(const std::wstring& verb, const std::wstring& file, const std::wstring& parameters,
                      const std::wstring& directory) override;
    // The program has always ended by then: it runs to its end before the wait's events.
    bool FinishWaitedProgram(int) override { return true; }
    void EndWaitedPrograms() override { ++programsEnded; }
    int programsEnded = 0;

    // Runs while a hidden program is waited for, as events handled during the wait would.
    std::function<void()> duringWait;

private:
    ManualScheduler& scheduler_;
};

// The mobile hotspot's helper as a real `serve` child of the simulated host, spoken to over
// pipes: each request is written, its answer read at once, and handed on from the virtual clock's
// next step. Records every request it was given, in order.
class SimhostServeHelper : public HelperChannel {
public:
    explicit SimhostServeHelper(ManualScheduler& scheduler) : scheduler_(scheduler) {}
    ~SimhostServeHelper() override;

    void Request(const std::string& line, Answer onAnswer) override;
    void Close() override;

    // The child is killed, as a helper that dies would be; the next request starts a new one.
    void Kill();
    // The child dies while it handles the next request: that request gets no answer.
    bool dieOnNextRequest = false;
    // The serve command line the session would start (set by the test from the session's prefix).
    std::string serveCommandLine;
    std::vector<std::string> requests;
    int starts = 0;

private:
    bool EnsureRunning();
    void Reap();

    ManualScheduler& scheduler_;
    int pid_ = -1;
    int input_ = -1;   // the child's standard input
    int output_ = -1;  // its standard output
    std::string pending_;
};

}  // namespace skyvane::test
