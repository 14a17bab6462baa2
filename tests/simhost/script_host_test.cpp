// The two scripts the program carries, run through cscript / wscript.
#include "SimhostFixture.h"

namespace skyvane::simhost::testing {
namespace {

// The script file holds nothing but a comment, yet conn.txt receives a full listing: the simulated
// host produces the result itself and does not interpret the file's content.
TEST_F(SimhostTest, ConnectionScriptWritesConnTxtAsTheRealScriptWould) {
    WriteFile("lconn.vbs", "' listing script\r\n");
    const RunResult result = Exec("wscript \"" + Work() + "/lconn.vbs\"");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    const std::string bytes = ReadFile("conn.txt");
    // An assertion rather than an expectation: a file too short to hold even the byte-order mark
    // ends the test before it is converted.
    ASSERT_GE(bytes.size(), 2u);
    // FF FE is the byte-order mark of little-endian UTF-16, the encoding a reader of conn.txt has
    // to cope with.
    EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE"));
    // Every field, the last one included, is followed by the -%> separator, so splitting a row
    // leaves an empty piece at its end. The hosted adapter "Local Area Connection* 12", which
    // netsh lists on a fresh machine, does not appear here.
    EXPECT_EQ(FromUtf16(bytes),
              "[INTCON]-%>Ethernet-%>Intel(R) Ethernet Connection I219-V-%>2-%>1-%>25-%>\r\n"
              "[NETCON]-%>Wi-Fi-%>Intel(R) Wireless-N 7260-%>7-%>2-%>-1-%>\r\n"
              "[INTCON]-%>VirtualBox Host-Only Network-%>VirtualBox Host-Only Ethernet "
              "Adapter-%>2-%>14-%>25-%>\r\n");
}

// Traces the arguments into the row: 2 becomes the first number and 40 the last, while the 18
// between them is not given and so comes from the simulator. With --internet the row is tagged
// [INTCON].
TEST_F(SimhostTest, AddedAdapterIsListed) {
    MustCtl({"adapter-add", "Cellular", "USB Modem", "2", "40", "--internet"});
    WriteFile("lconn.vbs", "");
    // Without a successful run there is no listing worth searching, so the test stops here on
    // failure.
    ASSERT_EQ(Exec("cmd /c cscript //nologo lconn.vbs").exitCode, 0);
    EXPECT_NE(FromUtf16(ReadFile("conn.txt")).find("[INTCON]-%>Cellular-%>USB Modem-%>2-%>18-%>40-%>\r\n"),
              std::string::npos);
}

TEST_F(SimhostTest, SharingScriptSwitchesSharingAndReportsIntoRedirectedFile) {
    WriteFile("ics.vbs", "");
    const std::string script = Work() + "/ics.vbs";
    const std::string out = Work() + "/ics_out";
    // The > follows "true" without a blank. cmd has to cut the redirection off there, or the
    // script would receive "true>" and a path instead of a valid switch; the echoed Enable:true
    // shows that it does.
    RunResult result =
        Exec("cmd /c cscript " + script + " \"Ethernet\" \"Local Area Connection* 12\" true>" + out);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    // Without //nologo the banner goes into the redirected file too, so the script's own message
    // comes after two banner lines and an empty one. A reader has to search for the message and
    // not take the first line.
    EXPECT_EQ(ReadFile("ics_out"),
              "Microsoft (R) Windows Script Host Version 5.812\r\n"
              "Copyright (C) Microsoft Corporation. All rights reserved.\r\n\r\n"
              "Shared_successfully. Enable:true\r\n");
    RunResult state = Ctl({"state"});
    EXPECT_NE(
        state.out.find("\"sharing\": {\"Ethernet\": \"public\", \"Local Area Connection* 12\": \"private\"}"),
        std::string::npos)
        << state.out;
    EXPECT_NE(state.out.find("\"hostedInterfaceAddress\": \"192.168.137.1\""), std::string::npos);

    // Switching off through the file association (wscript) prints nothing.
    result = Exec("wscript \"" + script + "\" \"Ethernet\" \"Local Area Connection* 12\" \"false\"");
    EXPECT_EQ(result.out, "");
    // Both entries have to disappear, the private one as well as the public one.
    EXPECT_NE(Ctl({"state"}).out.find("\"sharing\": {}"), std::string::npos);
}

TEST_F(SimhostTest, SharingScriptMessages) {
    WriteFile("ics.vbs", "");
    EXPECT_TRUE(HasLine(Exec("cmd /c cscript //nologo ics.vbs").out,
                        "Error_001x1: Invalid usage of Internet Connection Sharing Service(ICS)."));
    // The text is compared literally, the spelling "Erorr" included. Tidying it up here would stop
    // the test from matching what the script prints.
    EXPECT_TRUE(HasLine(Exec("cmd /c cscript //nologo ics.vbs \"Nope\" \"Nada\" true").out,
                        "Erorr_001x3: Internet Connection Sharing could not be applied."));
    // The arguments have a valid form, so the answer depends on the platform setting alone and not
    // on the usage check.
    MustCtl({"set", "sharing-available", "no"});
    EXPECT_TRUE(HasLine(Exec("cmd /c cscript //nologo ics.vbs \"Ethernet\" \"x\" true").out,
                        "Error_001x2: Connection Sharing is not available on this platform."));
}

constexpr const char* kUsageError = "Error_001x1: Invalid usage of Internet Connection Sharing Service(ICS).";

// Cuts out the text from the "sharing" key to the first closing brace after it, for example
// "sharing": {}. This works because the map is flat; a brace inside a connection name would end
// the cut too early. Without the key the whole state is returned, so a failed comparison shows all
// of it.
std::string SharingOf(const std::string& state) {
    const std::size_t at = state.find("\"sharing\": ");
    return at == std::string::npos ? state : state.substr(at, state.find('}', at) - at + 1);
}

TEST_F(SimhostTest, SharingScriptRefusesAnythingButThreeArgumentsEndingInTrueOrFalse) {
    WriteFile("ics.vbs", "");
    const std::string before = SharingOf(Ctl({"state"}).out);
    // Covers too few arguments first, then three with a bad last one. An empty third argument
    // still counts as given but is no valid switch, and "truex" would get past a check that only
    // compares the beginning.
    const char* const usages[] = {
        "\"Ethernet\"",
        "\"Ethernet\" \"Local Area Connection* 12\"",
        "\"Ethernet\" \"Local Area Connection* 12\" yes",
        "\"Ethernet\" \"Local Area Connection* 12\" 1",
        "\"Ethernet\" \"Local Area Connection* 12\" \"\"",
        "\"Ethernet\" \"Local Area Connection* 12\" truex",
    };
    for (const char* arguments : usages) {
        const RunResult result = Exec(std::string("cmd /c cscript //nologo ics.vbs ") + arguments);
        // The usage error still ends with exit code 0, so a caller can recognise it only by the
        // text.
        EXPECT_EQ(result.exitCode, 0) << arguments;
        // Comparing the whole list of lines proves that nothing else was printed, above all no
        // success message.
        EXPECT_EQ(Lines(result.out), std::vector<std::string>{kUsageError}) << arguments;
        EXPECT_EQ(SharingOf(Ctl({"state"}).out), before) << arguments;
    }
}

TEST_F(SimhostTest, SharingScriptTakesTheSwitchInAnyCaseAndEchoesItAsGiven) {
    WriteFile("ics.vbs", "");
    RunResult result =
        Exec("cmd /c cscript //nologo ics.vbs \"Ethernet\" \"Local Area Connection* 12\" TRUE");
    EXPECT_TRUE(HasLine(result.out, "Shared_successfully. Enable:TRUE")) << result.out;
    EXPECT_EQ(SharingOf(Ctl({"state"}).out),
              "\"sharing\": {\"Ethernet\": \"public\", \"Local Area Connection* 12\": \"private\"}");
    // This runs on the pair shared by the previous call, so the empty map below shows that "False"
    // really switched something off.
    result = Exec("cmd /c cscript //nologo ics.vbs \"Ethernet\" \"Local Area Connection* 12\" False");
    EXPECT_TRUE(HasLine(result.out, "Shared_successfully. Enable:False")) << result.out;
    EXPECT_EQ(SharingOf(Ctl({"state"}).out), "\"sharing\": {}");
}

TEST_F(SimhostTest, SharingScriptMatchesNothingWithAnEmptyName) {
    WriteFile("ics.vbs", "");
    // A connection without a name must never be shared by accident.
    MustCtl({"adapter-add", "", "Nameless Adapter", "2", "30"});
    // With the nameless adapter present, an empty argument would match it if names were compared
    // without a check for emptiness.
    RunResult result = Exec("cmd /c cscript //nologo ics.vbs \"\" \"\" true");
    EXPECT_TRUE(HasLine(result.out, "Erorr_001x3: Internet Connection Sharing could not be applied."))
        << result.out;
    EXPECT_EQ(SharingOf(Ctl({"state"}).out), "\"sharing\": {}");
    // No hotspot adapter found: only the internet side is switched.
    result = Exec("cmd /c cscript //nologo ics.vbs \"Ethernet\" \"\" true");
    // One matching side is enough for the success message, which reads the same as for a full
    // pair. Only the state shows that the private side was left out.
    EXPECT_TRUE(HasLine(result.out, "Shared_successfully. Enable:true")) << result.out;
    EXPECT_EQ(SharingOf(Ctl({"state"}).out), "\"sharing\": {\"Ethernet\": \"public\"}");
}

TEST_F(SimhostTest, RefusedSharingEndsWithoutAMessageOnStdoutAndChangesNothing) {
    WriteFile("ics.vbs", "");
    WriteFile("ics_out", "Shared_successfully. Enable:true\r\n");  // an earlier run's result
    // Ethernet has to be shared beforehand, or the round with "false" would have nothing to
    // disable and would not be refused.
    MustCtl({"sharing-set", "Ethernet", "public"});
    MustCtl({"set", "sharing-refuses", "yes"});
    const std::string before = SharingOf(Ctl({"state"}).out);
    const std::string out = Work() + "/ics_out";
    const char* const switches[] = {"true", "false"};
    for (const char* enable : switches) {
        const RunResult result =
            Exec("cmd /c cscript " + Work() + "/ics.vbs \"Ethernet\" \"Local Area Connection* 12\" " +
                 enable + ">" + out);
        EXPECT_EQ(result.exitCode, 1) << enable;
        EXPECT_EQ(Lines(result.err),
                  std::vector<std::string>{"0x80040201 An event was unable to invoke any of the subscribers"})
            << enable;
        // The redirection empties the file before the script runs, so the earlier success line is
        // gone and only the banner remains. A reader can't mistake the old result for this one.
        EXPECT_EQ(ReadFile("ics_out"),
                  "Microsoft (R) Windows Script Host Version 5.812\r\n"
                  "Copyright (C) Microsoft Corporation. All rights reserved.\r\n\r\n")
            << enable;
        EXPECT_EQ(SharingOf(Ctl({"state"}).out), before) << enable;
    }
    // Under wscript the refusal is silent, with the same exit code.
    const RunResult windowed = Exec("wscript \"" + Work() + "/ics.vbs\" \"Ethernet\" \"x\" \"false\"");
    EXPECT_EQ(windowed.exitCode, 1);
    // Joining both streams checks in one step that each of them is empty.
    EXPECT_EQ(windowed.out + windowed.err, "");
    EXPECT_EQ(SharingOf(Ctl({"state"}).out), before);

    // With the refusal lifted, switching off goes through, so it was the setting and not the
    // arguments that stopped the earlier attempts.
    MustCtl({"set", "sharing-refuses", "no"});
    const RunResult accepted =
        Exec("cmd /c cscript //nologo ics.vbs \"Ethernet\" \"Local Area Connection* 12\" false");
    EXPECT_EQ(accepted.exitCode, 0) << accepted.err;
    EXPECT_EQ(SharingOf(Ctl({"state"}).out), "\"sharing\": {}");
}

TEST_F(SimhostTest, SwitchingOffWhatIsNotSharedIsNotRefused) {
    // The script only asks Windows to disable a connection that is shared.
    WriteFile("ics.vbs", "");
    // Refusal is on but nothing is shared, so no disable request is made that could be refused,
    // and the script reports success.
    MustCtl({"set", "sharing-refuses", "yes"});
    const RunResult result =
        Exec("cmd /c cscript //nologo ics.vbs \"Ethernet\" \"Local Area Connection* 12\" false");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(HasLine(result.out, "Shared_successfully. Enable:false")) << result.out;
}

TEST_F(SimhostTest, SharingRefusesTakesOnlyYesOrNo) {
    // A mistyped value has to fail, or a test could carry on believing that the refusal was set.
    EXPECT_EQ(Ctl({"set", "sharing-refuses", "maybe"}).exitCode, 2);
}

TEST_F(SimhostTest, SharingScriptListsTheSharedPairAndChangesNothing) {
    WriteFile("ics.vbs", "");
    // With nothing shared the closing "Listed." still appears, so an empty result can be told from
    // a run that broke off.
    RunResult result = Exec("cscript //NoLogo ics.vbs list");
    EXPECT_EQ(Lines(result.out), std::vector<std::string>{"Listed."});
    // The literal is split before "cze" because c is a hexadecimal digit: written in one piece,
    // the escape \x85 would swallow it. The escapes are UTF-8, so the pair C5 81 appears as the
    // single unit 0141 in the listing below.
    MustCtl({"adapter-add",
             "Office VPN \xC5\x81\xC4\x85"
             "cze",
             "WAN Miniport (IKEv2)", "2", "35"});
    MustCtl({"sharing-set",
             "Office VPN \xC5\x81\xC4\x85"
             "cze",
             "public"});
    // The public side was set first, yet the private one is expected first: the list follows the
    // adapters and not the order in which they were shared.
    MustCtl({"sharing-set", "Local Area Connection* 12", "private"});
    const std::string before = SharingOf(Ctl({"state"}).out);
    result = Exec("cscript //NoLogo ics.vbs LIST");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Each name in UTF-16 units, in the adapters' order: the hosted adapter came with the machine.
    EXPECT_EQ(
        Lines(result.out),
        (std::vector<std::string>{
            "Shared_private:"
            "004C006F00630061006C0020004100720065006100200043006F006E006E0065006300740069006F006E"
            "002A002000310032",
            "Shared_public:004F00660066006900630065002000560050004E0020014101050063007A0065", "Listed."}));
    EXPECT_EQ(SharingOf(Ctl({"state"}).out), before);
    // "list" among other arguments is still a bad switch.
    EXPECT_TRUE(HasLine(Exec("cscript //NoLogo ics.vbs a b list").out,
                        "Error_001x1: Invalid usage of Internet Connection Sharing Service(ICS)."));
    // The pair is still shared at this point, so the error shows that availability is checked
    // before anything is listed.
    MustCtl({"set", "sharing-available", "no"});
    EXPECT_TRUE(HasLine(Exec("cscript //NoLogo ics.vbs list").out,
                        "Error_001x2: Connection Sharing is not available on this platform."));
}

TEST_F(SimhostTest, MissingScriptIsAnInputError) {
    const RunResult result = Exec("cmd /c cscript //nologo missing.vbs");
    // A missing file is reported by the script host itself, on stderr with exit code 1, while the
    // usage messages of ics.vbs go to stdout with 0.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(HasLine(result.err, "Input Error: Can not find script file \"missing.vbs\".")) << result.err;
}

}  // namespace
}  // namespace skyvane::simhost::testing
