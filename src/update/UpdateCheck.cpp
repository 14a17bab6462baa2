#include "update/UpdateCheck.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

#include <wx/app.h>

#include "ProductSettings.h"

namespace skyvane {
namespace {

// How long the end of the object waits for a worker that was told to stop. Both downloads give
// up within a fraction of this; the rest is margin for a slow machine.
constexpr std::chrono::milliseconds kEndWait{1000};

}  // namespace

struct UpdateCheck::Shared {
    std::atomic<bool> cancel{false};
    // `cancel` is set and the result posted under this lock, so a worker left running after the
    // object's end never posts to an application that is going away.
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
};

UpdateSources ProductUpdateSources() {
    return UpdateSources{product::kUpdateUrl, product::kUpdateFallbackUrl,
                         UpdateMarker(product::kName, product::kVersion)};
}

UpdateCheck::UpdateCheck(UpdateCheckHooks hooks, UpdateSources sources, DownloadLimits limits,
                         BoundedDownloader download)
    : hooks_(std::move(hooks)),
      sources_(std::move(sources)),
      limits_(limits),
      download_(std::move(download)),
      shared_(std::make_shared<Shared>()) {}

UpdateCheck::~UpdateCheck() {
    std::unique_lock<std::mutex> lock(shared_->mutex);
    shared_->cancel.store(true);
    if (!worker_.joinable()) {
        return;
    }
    const bool ended = shared_->ended.wait_for(lock, kEndWait, [this] { return shared_->done; });
    lock.unlock();
    if (ended) {
        worker_.join();
    } else {
        worker_.detach();  // it holds its own share of everything it still uses
    }
}

void UpdateCheck::RunUpdateCheck(bool checkBoxTicked, bool showDialog) {
    // The one chance of the run is used up even when the box says no.
    if (started_) {
        return;
    }
    started_ = true;
    if (!checkBoxTicked) {
        return;
    }
    running_ = true;
    std::weak_ptr<Shared> alive = shared_;
    worker_ = std::thread([this, alive, showDialog, sources = sources_, limits = limits_,
                           download = download_, shared = shared_] {
        const UpdateInfo info = FetchUpdateInfo(
            [&](const std::string& address) { return download(address, limits, &shared->cancel); }, sources);
        const std::lock_guard<std::mutex> lock(shared->mutex);
        if (!shared->cancel.load()) {
            // The object may be gone by the time the GUI thread runs this; `alive` tells, and
            // both its end and this call happen on the GUI thread.
            wxTheApp->CallAfter([this, alive, info, showDialog] {
                if (const auto flag = alive.lock(); flag && !flag->cancel.load()) {
                    Deliver(info, showDialog);
                }
            });
        }
        shared->done = true;
        shared->ended.notify_all();
    });
}

void UpdateCheck::Deliver(const UpdateInfo& info, bool showDialog) {
    running_ = false;
    if (!info.available) {
        return;
    }
    found_ = info;
    if (hooks_.showUpdateLine) {
        hooks_.showUpdateLine(found_);
    }
    if (showDialog && hooks_.offerDownload) {
        hooks_.offerDownload(found_);
    }
}

}  // namespace skyvane
