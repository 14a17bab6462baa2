#include "update/UpdateCheck.h"

#include <utility>

#include <wx/app.h>

#include "ProductSettings.h"

namespace skyvane {

UpdateSources ProductUpdateSources() {
    return UpdateSources{product::kUpdateUrl, product::kUpdateFallbackUrl,
                         UpdateMarker(product::kName, product::kVersion)};
}

UpdateCheck::UpdateCheck(UpdateCheckHooks hooks, UpdateSources sources, DownloadLimits limits)
    : hooks_(std::move(hooks)),
      sources_(std::move(sources)),
      limits_(limits),
      cancel_(std::make_shared<std::atomic<bool>>(false)) {}

UpdateCheck::~UpdateCheck() {
    cancel_->store(true);
    if (worker_.joinable()) {
        worker_.join();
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
    std::weak_ptr<std::atomic<bool>> alive = cancel_;
    worker_ = std::thread([this, alive, showDialog, sources = sources_, limits = limits_, cancel = cancel_] {
        const UpdateInfo info = FetchUpdateInfo(
            [&](const std::string& address) { return DownloadText(address, limits, cancel.get()); }, sources);
        if (cancel->load()) {
            return;
        }
        // The object may be gone by the time the GUI thread runs this; `alive` tells, and both
        // its end and this call happen on the GUI thread.
        wxTheApp->CallAfter([this, alive, info, showDialog] {
            if (const auto flag = alive.lock(); flag && !flag->load()) {
                Deliver(info, showDialog);
            }
        });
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
