// The helper's requests against a small in-memory tethering system: what Windows answers is set
// per case, and what the helper asked of it is recorded.
#include "core/mobilehelper/HelperSession.h"

#include <gtest/gtest.h>

#include "core/text/Base64.h"

namespace skyvane {
namespace {

// Stands in for Windows in every test here. The public fields are its answers, and a test changes
// them before it sends a request; the defaults describe a machine on which a start succeeds. Calls
// that change something also update the fields, so a later request sees the effect of an earlier
// one. Only those changing calls are recorded, reads are not, and so a test can compare the whole
// list.
class MemorySystem : public TetheringSystem {
public:
    // Text set here turns a request into a WinRtUnavailable answer that carries it as the message.
    std::string unavailable;
    std::vector<ConnectionProfileFacts> profiles = {
        {0, "HomeNet", "{8d9e1c2a-0b1f-4c3e-9a7d-5e6f708192a3}", 3}};
    // Copied from the first profile when the object is built. Members are initialised in
    // declaration order, so this has to stay below profiles; changing profiles later does not
    // change it.
    std::optional<ConnectionProfileFacts> internet = profiles[0];
    // The raw number, as Windows gives it: 0 is answered as Enabled, 1 as DisabledByGroupPolicy,
    // and 8 has no name.
    int capability = 0;
    std::optional<TetheringFailure> openFailure;
    bool hasIdleSwitch = true;
    bool idleSwitch = true;
    bool hasBands = true;
    bool hasAuthentication = false;
    std::vector<int> bands = {1, 2};
    // Makes each band query fail while HasBands still says yes, which is not the same as a system
    // without bands.
    bool bandQueryFails = false;
    TetheringManagerFacts manager{2, 0, 8};
    // The reconfiguration test sends this same name and passphrase to show that an unchanged
    // configuration causes no stop.
    AccessPointFacts ap{"Old", "oldpassword", 0, std::nullopt};
    // A start can go wrong in two ways: with this set the call itself fails, while a startStatus
    // other than 0 is a call that completes and reports a refusal.
    std::optional<TetheringFailure> startFailure;
    int startStatus = 0;
    std::vector<std::string> calls;

    std::string Unavailable() override { return unavailable; }
    TetheringCall<std::vector<ConnectionProfileFacts>> Profiles() override {
        return TetheringCall<std::vector<ConnectionProfileFacts>>::Ok(profiles);
    }
    TetheringCall<std::optional<ConnectionProfileFacts>> InternetProfile() override {
        return TetheringCall<std::optional<ConnectionProfileFacts>>::Ok(internet);
    }
    std::string AdapterIdOfConnection(const std::string&) override { return ""; }
    TetheringCall<int> Capability(std::size_t) override { return TetheringCall<int>::Ok(capability); }
    TetheringCall<Done> OpenManager(std::size_t) override {
        return openFailure ? TetheringCall<Done>::Fail(*openFailure) : TetheringCall<Done>::Ok({});
    }
    bool HasIdleSwitch() override { return hasIdleSwitch; }
    TetheringCall<bool> IdleSwitchEnabled() override { return TetheringCall<bool>::Ok(idleSwitch); }
    // Records the change and applies it, so tests can check both the order of the calls and the
    // state they leave.
    TetheringCall<Done> SetIdleSwitch(bool enabled) override {
        calls.push_back(enabled ? "idle on" : "idle off");
        idleSwitch = enabled;
        return TetheringCall<Done>::Ok({});
    }
    TetheringCall<TetheringManagerFacts> Manager() override {
        return TetheringCall<TetheringManagerFacts>::Ok(manager);
    }
    TetheringCall<AccessPointFacts> AccessPoint() override { return TetheringCall<AccessPointFacts>::Ok(ap); }
    bool HasBands() override { return hasBands; }
    bool HasAuthentication() override { return hasAuthentication; }
    TetheringCall<bool> IsBandSupported(int band) override {
        if (bandQueryFails) {
            return TetheringCall<bool>::Fail({false, kHresultDeviceNotAvailable, "gone"});
        }
        // With the default list 1 and 2 are supported and 3 is not, which is why the SixGigahertz
        // case is refused for its band.
        return TetheringCall<bool>::Ok(std::find(bands.begin(), bands.end(), band) != bands.end());
    }
    TetheringCall<bool> IsAuthenticationKindSupported(int kind) override {
        // Refuses kind 2 alone, so a capability answer lists Wpa2 and Wpa3TransitionMode but not
        // Wpa3.
        return TetheringCall<bool>::Ok(kind != 2);
    }
    TetheringCall<Done> Configure(const AccessPointFacts& configuration) override {
        calls.push_back("configure " + configuration.ssidUtf8);
        ap = configuration;
        return TetheringCall<Done>::Ok({});
    }
    // The attempt is recorded before its outcome is decided, so a failed start shows up in calls
    // too.
    TetheringCall<TetheringOperationResult> Start() override {
        calls.push_back("start");
        if (startFailure) {
            return TetheringCall<TetheringOperationResult>::Fail(*startFailure);
        }
        // Only a successful start moves the state to 1, which a status request answers as On; a
        // refused one leaves it as it was.
        if (startStatus == 0) {
            manager.operationalState = 1;
        }
        // Still an Ok call when the status is a refusal: the session has to look inside the result
        // to find the failure.
        return TetheringCall<TetheringOperationResult>::Ok({startStatus, startStatus ? "refused" : ""});
    }
    TetheringCall<TetheringOperationResult> Stop() override {
        calls.push_back("stop");
        manager.operationalState = 2;
        return TetheringCall<TetheringOperationResult>::Ok({0, ""});
    }
    TetheringCall<std::vector<TetheringClientFacts>> Clients() override {
        // One client has two names and the other none, and the addresses use different separators.
        return TetheringCall<std::vector<TetheringClientFacts>>::Ok(
            {{"AA-BB-CC-DD-EE-01", {"phone", "phone.local"}}, {"aa:bb:cc:dd:ee:02", {}}});
    }
};

// Each request gets a new session, so only what the system object holds carries over from one
// Answer to the next.
std::string Answer(TetheringSystem& system, const std::vector<std::string>& words, bool serving = false) {
    HelperSession session(system, serving);
    return SerializeMobileHotspotReply(session.Handle(words));
}

// Compares whole blocks, so the order of the lines, the CRLF endings and the absence of further
// keys are checked along with the error class.
TEST(HelperSession, AnswersEachFailureWithItsClass) {
    struct Case {
        const char* what;
        std::function<void(MemorySystem&)> set;
        std::vector<std::string> words;
        const char* block;
    };
    // The name that is too long is 12 letters and seven characters of three bytes each: 33 bytes
    // but only 19 characters, so a limit counted in characters would let it pass. The refused
    // passphrase has nine characters, one more than the accepted 12345678, so it fails for its
    // accented letter and not for being short.
    const Case cases[] = {
        {"no WinRT",
         [](MemorySystem& s) { s.unavailable = "no combase"; },
         {"status"},
         "PROTO=1\r\nERROR=WinRtUnavailable\r\nMESSAGE_B64=bm8gY29tYmFzZQ==\r\nRESULT=ERROR\r\n"},
        {"no Wi-Fi adapter",
         [](MemorySystem& s) {
             // This one HRESULT is read as a missing adapter, and its message is left out of the
             // answer.
             s.openFailure = TetheringFailure{false, kHresultElementNotFound, "Element not found."};
         },
         {"capability"},
         "PROTO=1\r\nERROR=NoWifiAdapter\r\nRESULT=ERROR\r\n"},
        {"another failure opening the manager",
         [](MemorySystem& s) {
             // Another HRESULT from the same call stays a general Exception and keeps both its
             // number and its message.
             s.openFailure = TetheringFailure{false, 0x80070005, "Access is denied."};
         },
         {"status"},
         "PROTO=1\r\nERROR=Exception\r\nHRESULT=0x80070005\r\nMESSAGE_B64=QWNjZXNzIGlzIGRlbmllZC4=\r\nRESULT="
         "ERROR\r\n"},
        {"a refused capability",
         [](MemorySystem& s) { s.capability = 1; },
         {"start"},
         "PROTO=1\r\nERROR=CapabilityNotEnabled\r\nCAPABILITY=DisabledByGroupPolicy\r\nRESULT=ERROR\r\n"},
        {"a capability without a name",
         [](MemorySystem& s) { s.capability = 8; },
         {"start"},
         "PROTO=1\r\nERROR=CapabilityNotEnabled\r\nCAPABILITY=8\r\nRESULT=ERROR\r\n"},
        {"no profile to share",
         [](MemorySystem& s) { s.internet.reset(); },
         {"start"},
         "PROTO=1\r\nERROR=NoProfile\r\nRESULT=ERROR\r\n"},
        {"a status without a name",
         [](MemorySystem& s) { s.startStatus = 12; },
         {"start"},
         "PROTO=1\r\nERROR=OperationFailed\r\nSTATUS=12\r\nMESSAGE_B64=cmVmdXNlZA==\r\nRESULT=ERROR\r\n"},
        {"a named status",
         [](MemorySystem& s) { s.startStatus = 11; },
         {"start"},
         "PROTO=1\r\nERROR=OperationFailed\r\nSTATUS=BandInterference\r\nMESSAGE_B64=cmVmdXNlZA==\r\nRESULT="
         "ERROR\r\n"},
        {"a start that never completes",
         [](MemorySystem& s) {
             // The true is what makes this a Timeout; the failures above pass false and are told
             // apart by their HRESULT.
             s.startFailure = TetheringFailure{true, 0, ""};
         },
         {"start"},
         "PROTO=1\r\nERROR=Timeout\r\nRESULT=ERROR\r\n"},
        {"a name over 32 bytes of UTF-8",
         {},
         {"configure",
          EncodeBase64(
              std::string(12, 'x') +
              "\xE1\xBB\xA9\xE1\xBB\xA9\xE1\xBB\xA9\xE1\xBB\xA9\xE1\xBB\xA9\xE1\xBB\xA9\xE1\xBB\xA9"),
          EncodeBase64("12345678")},
         "PROTO=1\r\nERROR=InvalidConfiguration\r\nFIELD=Ssid\r\nRESULT=ERROR\r\n"},
        {"a passphrase with a non-ASCII character",
         {},
         {"configure", EncodeBase64("Cafe"), EncodeBase64("caf\xC3\xA9 1234")},
         "PROTO=1\r\nERROR=InvalidConfiguration\r\nFIELD=Passphrase\r\nRESULT=ERROR\r\n"},
        {"a band the adapter lacks",
         {},
         {"configure", EncodeBase64("Cafe"), EncodeBase64("12345678"), "SixGigahertz"},
         "PROTO=1\r\nERROR=InvalidConfiguration\r\nFIELD=Band\r\nRESULT=ERROR\r\n"},
        {"a band before build 19041",
         [](MemorySystem& s) { s.hasBands = false; },
         {"configure", EncodeBase64("Cafe"), EncodeBase64("12345678"), "FiveGigahertz"},
         "PROTO=1\r\nERROR=InvalidConfiguration\r\nFIELD=Band\r\nRESULT=ERROR\r\n"},
        {"a security before build 26100",
         {},
         {"configure", EncodeBase64("Cafe"), EncodeBase64("12345678"), "-", "Wpa3"},
         "PROTO=1\r\nERROR=InvalidConfiguration\r\nFIELD=Authentication\r\nRESULT=ERROR\r\n"},
        {"a profile name that is not base64",
         {},
         {"start", "not base64!"},
         "PROTO=1\r\nERROR=Usage\r\nMESSAGE_B64=YSBwcm9maWxlIG5hbWUgbXVzdCBiZSBiYXNlNjQ=\r\nRESULT="
         "ERROR\r\n"},
    };
    for (const Case& c : cases) {
        MemorySystem system;
        // Cases whose words alone cause the failure have no setter, and calling an empty
        // std::function would throw.
        if (c.set) {
            c.set(system);
        }
        EXPECT_EQ(Answer(system, c.words), c.block) << c.what;
    }
}

TEST(HelperSession, BandsAreWhatTheBuildAndAdapterSay) {
    MemorySystem system;
    // Auto is listed although the bands field holds only 1 and 2, so it does not depend on the
    // adapter's answer.
    EXPECT_EQ(Answer(system, {"capability"}),
              "PROTO=1\r\nCAPABILITY=Enabled\r\nPROFILE_B64=SG9tZU5ldA==\r\nBANDS=Auto,TwoPointFourGigahertz,"
              "FiveGigahertz\r\nAUTHENTICATION_KINDS=\r\nRESULT=OK\r\n");
    system.bandQueryFails = true;  // the adapter went away: only Auto, which is always there
    system.hasAuthentication = true;
    EXPECT_EQ(Answer(system, {"capability"}),
              "PROTO=1\r\nCAPABILITY=Enabled\r\nPROFILE_B64=SG9tZU5ldA==\r\nBANDS=Auto\r\n"
              "AUTHENTICATION_KINDS=Wpa2,Wpa3TransitionMode\r\nRESULT=OK\r\n");
    // Without band support the list is empty, without even Auto, but the BANDS key is still
    // written; ReadCapability refuses a reply that lacks it.
    system.hasBands = false;
    system.hasAuthentication = false;
    EXPECT_NE(Answer(system, {"capability"}).find("\r\nBANDS=\r\n"), std::string::npos);
}

TEST(HelperSession, ServePutsTheIdleSwitchOffBackAtTheStopAndAtTheEnd) {
    MemorySystem system;
    {
        HelperSession session(system, true);
        EXPECT_TRUE(session.Handle({"start"}).ok);
        EXPECT_FALSE(system.idleSwitch);
        EXPECT_TRUE(session.Handle({"stop"}).ok);
        EXPECT_TRUE(system.idleSwitch);
        EXPECT_TRUE(session.Handle({"start"}).ok);
        EXPECT_FALSE(system.idleSwitch);
        // No stop comes before this, so Finish itself has to put the switch back.
        session.Finish();
        EXPECT_TRUE(system.idleSwitch);
    }
    // The user had it off: left alone throughout.
    MemorySystem off;
    off.idleSwitch = false;
    HelperSession session(off, true);
    session.Handle({"start"});
    session.Handle({"stop"});
    session.Finish();
    // The exact list shows that the switch was not written at all, not even with the value it
    // already had.
    EXPECT_EQ(off.calls, (std::vector<std::string>{"start", "stop"}));
    // A one-shot start leaves it off.
    MemorySystem once;
    HelperSession oneShot(once, false);
    oneShot.Handle({"start"});
    oneShot.Finish();
    EXPECT_FALSE(once.idleSwitch);
}

TEST(HelperSession, AFailedStartPutsTheIdleSwitchOffBack) {
    MemorySystem system;
    // The start is refused after the call was made. Even a one-shot session then restores the
    // switch, which it leaves off after a start that succeeds.
    system.startStatus = 3;
    HelperSession session(system, false);
    EXPECT_FALSE(session.Handle({"start"}).ok);
    EXPECT_TRUE(system.idleSwitch);
}

TEST(HelperSession, ANewConfigurationStopsARunningHotspotFirst) {
    MemorySystem system;
    // Set directly and not through a start, so calls is still empty when the first request is
    // made.
    system.manager.operationalState = 1;
    HelperSession session(system, true);
    const std::vector<std::string> same = {"configure", EncodeBase64("Old"), EncodeBase64("oldpassword")};
    EXPECT_TRUE(session.Handle(same).ok);
    EXPECT_EQ(system.calls, (std::vector<std::string>{"configure Old"}));
    system.calls.clear();
    EXPECT_TRUE(
        session.Handle({"configure", EncodeBase64("New name"), EncodeBase64("oldpassword"), "Auto"}).ok);
    // The order matters here: the stop has to come before the new configuration is written.
    EXPECT_EQ(system.calls, (std::vector<std::string>{"stop", "configure New name"}));
    // The start runs first, and the state is asked for only if its reply has a STATUS; otherwise
    // the empty text makes the comparison fail.
    EXPECT_EQ(session.Handle({"start"}).Find("STATUS") ? *session.Handle({"status"}).Find("STATE") : "",
              "On");
}

TEST(HelperSession, ServeAnswersLineByLineUntilQuit) {
    MemorySystem system;
    std::vector<std::string> lines = {"status", "", "serve", "clients", "quit", "status"};
    std::size_t next = 0;
    std::string out;
    const int code = RunHelper(
        system, {"serve"},
        [&](std::string& line) {
            // Returning false tells RunHelper that the input has ended. The quit line should end
            // the loop before this is reached.
            if (next == lines.size()) {
                return false;
            }
            line = lines[next++];
            return true;
        },
        [&](const std::string& block) { out += block + "|"; });
    EXPECT_EQ(code, 0);
    // Five lines were taken, up to and including quit, so the last status was never read.
    EXPECT_EQ(next, 5u);
    EXPECT_NE(out.find("STATE=Off\r\n"), std::string::npos);
    EXPECT_NE(out.find("MESSAGE_B64=" + EncodeBase64("serve cannot run within serve")), std::string::npos);
    EXPECT_NE(out.find("CLIENT_1_NAMES_B64=" + EncodeBase64("phone\nphone.local")), std::string::npos);
    // Three blocks for five lines: status, the refused serve and clients are answered, the blank
    // line and quit are not.
    EXPECT_EQ(std::count(out.begin(), out.end(), '|'), 3);
    std::string oneShot;
    // A one-shot request is given no line reader, so it must get by on its words alone. The exit
    // code is 0 for an answered request and 1 for an unknown word.
    EXPECT_EQ(RunHelper(system, {"status"}, {}, [&](const std::string& b) { oneShot = b; }), 0);
    EXPECT_EQ(RunHelper(system, {"fly"}, {}, [&](const std::string& b) { oneShot = b; }), 1);
}

}  // namespace
}  // namespace skyvane
