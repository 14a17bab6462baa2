// net start / net stop for the WLAN AutoConfig service. net writes its errors to stderr and
// ends with exit code 2.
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

// Checks run in a fixed order: syntax, service name, elevation, then the service's state. An
// unknown service is therefore reported even without administrator rights, and "already started"
// is only told to an elevated caller.
int RunNet(ToolContext& ctx, const std::string& args) {
    const auto words = SplitWords(args);
    const std::string verb = words.empty() ? "" : AsciiLower(words[0]);
    // A verb without a service name also lands here. Unlike the errors below, this text goes to
    // standard output and the exit code is 1.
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
    // The remaining words are joined with single blanks, so the display name also works unquoted:
    // the words WLAN and AutoConfig become "WLAN AutoConfig".
    for (std::size_t i = 1; i < words.size(); ++i) {
        service += (i > 1 ? " " : "") + words[i];
    }
    if (!EqualsNoCase(service, "wlansvc") && !EqualsNoCase(service, "WLAN AutoConfig")) {
        return HelpMessage(ctx, "The service name is invalid.", 2185);
    }
    if (!ctx.Elevated()) {
        ctx.Err("System error 5 has occurred.");
        ctx.Err("");
        ctx.Err("Access is denied.");
        ctx.Err("");
        return 2;
    }
    HostStore& store = ctx.Store();
    if (verb == "start") {
        // Starting a running service is an error and leaves the store as it was; stopping a
        // stopped one is treated the same way below.
        if (store.WlanSvcRunning()) {
            return HelpMessage(ctx, "The requested service has already been started.", 2182);
        }
        store.SetWlanSvcRunning(true);
        ctx.Out("The WLAN AutoConfig service is starting.");
        ctx.Out("The WLAN AutoConfig service was started successfully.");
        ctx.Out("");
        return 0;
    }
    if (!store.WlanSvcRunning()) {
        return HelpMessage(ctx, "The WLAN AutoConfig service is not started.", 3521);
    }
    store.SetWlanSvcRunning(false);
    ctx.Out("The WLAN AutoConfig service is stopping.");
    ctx.Out("The WLAN AutoConfig service was stopped successfully.");
    ctx.Out("");
    return 0;
}

}  // namespace skyvane::simhost
