// The once-a-run check for a newer version. The downloads run on a worker thread; the result
// comes back to the GUI thread as a queued call, so the window never waits for the network.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/update/UpdateFetch.h"
#include "core/update/UpdateText.h"
#include "update/DownloadText.h"

namespace skyvane {

// What an announced update asks of the window. Both are called on the GUI thread.
struct UpdateCheckHooks {
    // The About page must now carry the update line (render it with AboutPageHtml and Found()).
    std::function<void(const UpdateInfo&)> showUpdateLine;
    // Offer the download page: the update dialog. Called after showUpdateLine, and only when the
    // "ShowUpdateDialog" value did not turn the dialog off.
    std::function<void(const UpdateInfo&)> offerDownload;
};

// The two build-time addresses and the running version's marker.
UpdateSources ProductUpdateSources();

// How the check downloads a text: DownloadText, unless a caller brings its own.
using BoundedDownloader = std::function<std::optional<std::string>(
    const std::string& address, const DownloadLimits& limits, const std::atomic<bool>* cancel)>;

class UpdateCheck {
public:
    explicit UpdateCheck(UpdateCheckHooks hooks, UpdateSources sources = ProductUpdateSources(),
                         DownloadLimits limits = {}, BoundedDownloader download = DownloadText);
    // Stops a download still running and drops its result. It waits for the worker about a
    // second at most: a network call that does not give up when told must not keep an ended
    // program alive (and holding the single-instance lock). Such a worker is left to end alone.
    ~UpdateCheck();
    UpdateCheck(const UpdateCheck&) = delete;
    UpdateCheck& operator=(const UpdateCheck&) = delete;

    // The monitor's first tick, when the settings file asked for a check. `checkBoxTicked` is
    // the "Automatically check for updates" box at this moment: unticking it before the first
    // tick cancels the check. `showDialog` is the flag read from "ShowUpdateDialog" at start.
    // Returns at once; at most one check runs per object.
    void RunUpdateCheck(bool checkBoxTicked, bool showDialog);

    // The check has started and its result has not been delivered yet.
    bool Running() const { return running_; }
    // What the check found; `available` stays false until an update is announced.
    const UpdateInfo& Found() const { return found_; }

private:
    void Deliver(const UpdateInfo& info, bool showDialog);

    UpdateCheckHooks hooks_;
    UpdateSources sources_;
    DownloadLimits limits_;
    BoundedDownloader download_;
    UpdateInfo found_;
    bool started_ = false;
    bool running_ = false;
    // Shared with the worker: its cancel flag, its end, and proof for a queued result that this
    // object still exists when the GUI thread gets to it.
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

}  // namespace skyvane
