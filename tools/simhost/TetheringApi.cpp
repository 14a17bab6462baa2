/*
 * Runs one tethering call named by the first word of the command text and prints its answer as
 * KEY=VALUE lines. A new StoreTethering is built for each run, so whatever must last between runs
 * lives in the store. A failed tethering call is an ordinary answer, printed by Failed with exit
 * code 0; exit code 1 is kept for a command that matches no branch. Names, passphrases and
 * messages travel as Base64, which keeps commas and line breaks in them from upsetting the line
 * format.
 */
#include "TetheringApi.h"

#include <cstdio>
#include <cstdlib>

#include "Base64.h"
#include "CommandLine.h"
#include "StoreTethering.h"

namespace skyvane::simhost {
namespace {

std::string Hresult(const TetheringFailure& failure) {
    char text[32];
    std::snprintf(text, sizeof text, "HRESULT=0x%08X", static_cast<unsigned>(failure.hresult));
    return text;
}

// Prints the failure and returns true, or prints nothing and returns false. Callers may read
// call.value only after false.
template <typename T>
bool Failed(ToolContext& ctx, const TetheringCall<T>& call) {
    if (call) {
        return false;
    }
    // Tested first because a call that never completes has no meaningful error code; a forced
    // timeout carries 0.
    if (call.failure.timedOut) {
        ctx.Out("NEVER=1");
    } else {
        ctx.Out(Hresult(call.failure));
        ctx.Out("MESSAGE_B64=" + Base64Encode(call.failure.messageUtf8));
    }
    return true;
}

void Profile(ToolContext& ctx, const ConnectionProfileFacts& p) {
    ctx.Out("PROFILE=" + std::to_string(p.handle) + "," + std::to_string(p.connectivity) + "," + p.adapterId +
            "," + Base64Encode(p.nameUtf8));
}

// A word that does not decode counts as empty text, not as an error.
std::string Text(const std::string& word) {
    const auto text = Base64Decode(word);
    return text ? *text : std::string();
}

}  // namespace

int RunTetheringApi(ToolContext& ctx, const std::string& args) {
    const std::vector<std::string> words = SplitWords(args);
    const std::string call = words.empty() ? std::string() : words[0];
    // A missing word gives -1, and a word that does not start with a number gives 0 through atoi.
    const auto number = [&](std::size_t i) { return i < words.size() ? std::atoi(words[i].c_str()) : -1; };
    StoreTethering api(ctx.Store());
    if (call == "build") {
        const bool winRt = api.Unavailable().empty();
        ctx.Out(std::string("WINRT=") + (winRt ? "1" : "0"));
        ctx.Out(std::string("IDLE=") + (api.HasIdleSwitch() ? "1" : "0"));
        ctx.Out(std::string("BANDS=") + (api.HasBands() ? "1" : "0"));
        ctx.Out(std::string("SECURITY=") + (api.HasAuthentication() ? "1" : "0"));
    } else if (call == "profiles") {
        // The value is read without asking Failed, here and for internet, capability, idle,
        // manager, configuration and clients, because StoreTethering answers these with Ok on
        // every path. One that gains a failure path needs the check first.
        const auto profiles = api.Profiles();
        for (const auto& p : *profiles.value) {
            Profile(ctx, p);
        }
    } else if (call == "internet") {
        const auto internet = api.InternetProfile();
        // Two layers: the call's value, then the optional profile inside it. Without an internet
        // connection nothing is printed.
        if (*internet.value) {
            Profile(ctx, **internet.value);
        }
    } else if (call == "capability") {
        ctx.Out("VALUE=" + std::to_string(*api.Capability(static_cast<std::size_t>(number(1))).value));
    } else if (call == "open") {
        Failed(ctx, api.OpenManager(static_cast<std::size_t>(number(1))));
    } else if (call == "idle") {
        ctx.Out(std::string("VALUE=") + (*api.IdleSwitchEnabled().value ? "1" : "0"));
    } else if (call == "idle-set") {
        // Only 1 switches it on; 0, another number or a missing word switches it off.
        api.SetIdleSwitch(number(1) == 1);
    } else if (call == "manager") {
        // Copied, because the call's result is gone at the end of this statement.
        const auto m = *api.Manager().value;
        ctx.Out("STATE=" + std::to_string(m.operationalState));
        ctx.Out("CLIENTS=" + std::to_string(m.clientCount));
        ctx.Out("MAX=" + std::to_string(m.maxClientCount));
    } else if (call == "configuration") {
        const auto c = *api.AccessPoint().value;
        ctx.Out("SSID_B64=" + Base64Encode(c.ssidUtf8));
        ctx.Out("PASSPHRASE_B64=" + Base64Encode(c.passphraseUtf8));
        if (c.band) {
            ctx.Out("BAND=" + std::to_string(*c.band));
        }
        if (c.authenticationKind) {
            ctx.Out("SECURITY=" + std::to_string(*c.authenticationKind));
        }
    } else if (call == "band" || call == "security") {
        const auto supported =
            call == "band" ? api.IsBandSupported(number(1)) : api.IsAuthenticationKindSupported(number(1));
        if (!Failed(ctx, supported)) {
            ctx.Out(std::string("VALUE=") + (*supported.value ? "1" : "0"));
        }
    } else if (call == "configure" && words.size() == 5) {
        AccessPointFacts c;
        c.ssidUtf8 = Text(words[1]);
        c.passphraseUtf8 = Text(words[2]);
        // A "-" leaves the field unset, so Configure keeps the stored setting.
        if (words[3] != "-") {
            c.band = number(3);
        }
        if (words[4] != "-") {
            c.authenticationKind = number(4);
        }
        api.Configure(c);
    } else if (call == "start" || call == "stop") {
        const auto result = call == "start" ? api.Start() : api.Stop();
        if (!Failed(ctx, result)) {
            ctx.Out("STATUS=" + std::to_string(result.value->status));
            ctx.Out("MESSAGE_B64=" + Base64Encode(result.value->additionalErrorMessageUtf8));
        }
    } else if (call == "clients") {
        const auto clients = api.Clients();
        for (const auto& client : *clients.value) {
            std::string names;
            for (const auto& name : client.hostNamesUtf8) {
                // Names are joined before encoding, so "a" and "b" become one Base64 word holding
                // two lines.
                names += (names.empty() ? "" : "\n") + name;
            }
            ctx.Out("CLIENT=" + client.mac + "," + Base64Encode(names));
        }
    } else {
        ctx.Err("winrt-tethering: unknown call '" + args + "'");
        return 1;
    }
    return 0;
}

}  // namespace skyvane::simhost
