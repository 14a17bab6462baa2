/*
 * Splits launches by prefix: a matching line goes to the helper, whose answer block is turned into
 * an exit code and output, and any other line goes to the inner launcher unchanged.
 */
#include "engine/HelperRoutingLauncher.h"

#include "core/hotspot/MobileHotspotReply.h"
#include "engine/HelperChannel.h"

namespace skyvane {

bool HelperRoutingLauncher::Launch(const std::string& commandLine, EndHandler onEnd) {
    // An empty prefix would match every line, so it turns routing off. With prefix "run ", the
    // line "run status" sends "status".
    if (prefix_.empty() || commandLine.compare(0, prefix_.size(), prefix_) != 0) {
        return inner_.Launch(commandLine, std::move(onEnd));
    }
    helper_.Request(commandLine.substr(prefix_.size()),
                    [onEnd = std::move(onEnd)](bool answered, const std::string& block) {
                        if (!answered) {
                            onEnd(-1, std::string(), kNoAnswer);
                            return;
                        }
                        // As the one-shot run would end: 0 exactly for an answer that says so.
                        const std::optional<MobileHotspotReply> reply = ParseMobileHotspotReply(block);
                        onEnd(reply && reply->ok ? 0 : 1, block, std::string());
                    });
    // True even if no answer comes; that is reported later as exit code -1.
    return true;
}

}  // namespace skyvane
