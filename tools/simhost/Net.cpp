// net start / net stop for the services the machine models (by key name or display name). net writes its
// errors to stderr and ends with exit code 2.
#include <optional>

#include "CommandLine.h"
#include "Tool.h"
#include "store/Text.h"

namespace skyvane::simhost {
namespace {

// Writes the error, a blank line and the HELPMSG hint to stderr, then returns 2 so that callers
// can return its result directly as the exit code.
int HelpMessage(ToolContext& ctx, const std::string& text, int number) {
    ctx.Err(text);
    ctx.Err("");
    ctx.Err("More help is available by typing NET HELPMSG " + std::to_string(number) + ".");
    ctx.Err("");
    return 2;
}

}  // namespace

int RunNet(ToolContext& ctx, const std::string& args) {
    const auto words = SplitWords(args);
    const std::string verb = words.empty() ? "" : AsciiLower(words[0]);
    if ((verb != "start" && verb != "stop") || words.size() < 2) {
        ctx.Out("The syntax of this command is:");
        ctx.Out("");
        ctx.Out("NET");
        ctx.Out("    [ ACCOUNTS | COMPUTER | CONFIG | CONTINUE | FILE | GROUP | HELP |");
        ctx.Out("      HELPMSG | LOCALGROUP | PAUSE | SESSION | SHARE | START |");
        ctx.Out("      STATISTICS | STOP | TIME | USE | USER | VIEW ]");
        ctx.Out("");
        return 1;
    }
    std::string service;
    for (std::size_t i = 1; i < words.size(); ++i) {
        service += (i > 1 ? " " : "") + words[i];
    }
    HostStore& store = ctx.Store();
    std::optional<Service> found = store.GetService(service);
    for (const auto& known : store.Services()) {
        if (!found && EqualsNoCase(service, known.displayName)) {
            found = known;
        }
    }
    if (!found) {
        return HelpMessage(ctx, "The service name is invalid.", 2185);
    }
    if (!ctx.Elevated()) {
        ctx.Err("System error 5 has occurred.");
        ctx.Err("");
        ctx.Err("Access is denied.");
        ctx.Err("");
        return 2;
    }
    const std::string& display = found->displayName;
    if (verb == "start") {
        if (found->running) {
            return HelpMessage(ctx, "The requested service has already been started.", 2182);
        }
        if (found->startType == "disabled") {
            ctx.Err("System error 1058 has occurred.");
            ctx.Err("");
            ctx.Err(
                "The service cannot be started, either because it is disabled or because it has no enabled "
                "devices associated with it.");
            ctx.Err("");
            return 2;
        }
        store.SetServiceRunning(found->name, true);
        ctx.Out("The " + display + " service is starting.");
        ctx.Out("The " + display + " service was started successfully.");
        ctx.Out("");
        return 0;
    }
    if (!found->running) {
        return HelpMessage(ctx, "The " + display + " service is not started.", 3521);
    }
    store.SetServiceRunning(found->name, false);
    ctx.Out("The " + display + " service is stopping.");
    ctx.Out("The " + display + " service was stopped successfully.");
    ctx.Out("");
    return 0;
}

}  // namespace skyvane::simhost
