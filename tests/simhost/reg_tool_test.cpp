// reg export / reg import: the registry editor's file, byte for byte, and a faithful round trip.
#include "SimhostFixture.h"
#include "store/HostStore.h"

namespace skyvane::simhost::testing {
namespace {

// Runs reg export and reg import and checks the file's exact text, the merge into existing keys
// and the errors. Values are planted with MustCtl, exported into the work directory and decoded
// with FromUtf16 before they are compared. kKey has no root in it: the control commands take it
// bare, while the reg commands need HKEY_LOCAL_MACHINE or HKLM put in front.
const std::string kKey =
    "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{8F3A2C61-5B7D-4E19-A2C4-"
    "6D1E9B0F7A35}";

TEST_F(SimhostTest, ExportWritesUtf16FileWithEveryValueType) {
    MustCtl({"reg-set", kKey, "IPAddress", "REG_MULTI_SZ", "192.168.137.1"});
    MustCtl({"reg-set", kKey, "Path", "REG_EXPAND_SZ", "%windir%\\x"});
    MustCtl({"reg-set", kKey, "Blob", "REG_BINARY", "01,02,ff"});
    MustCtl({"reg-set", kKey, "Big", "REG_QWORD", "0x1122334455667788"});
    MustCtl({"reg-set", kKey, "Quote", "REG_SZ", "say \"hi\" C:\\dir"});
    const RunResult result = Exec("cmd /c reg export HKEY_LOCAL_MACHINE\\" + kKey + " backup.txt");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "The operation completed successfully.\r\n");

    const std::string bytes = ReadFile("backup.txt");
    // This must be an ASSERT, because the next lines index the first two bytes. FF FE is the byte
    // order mark of little-endian UTF-16.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xFE);
    const std::string text = FromUtf16(bytes);
    // EnableDHCP, Domain and NameServer exist before the test and precede the added values, which
    // keep the order they were set in. The address has 13 characters, so 26 bytes, plus 2 to end
    // the string and 2 to end the list: 30 bytes, split 20 and 10. The Path line reaches exactly
    // 77 characters after 21 of its 22 bytes and wraps there. The QWORD is written lowest byte
    // first.
    const std::string expected =
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\" +
        kKey +
        "]\r\n"
        "\"EnableDHCP\"=dword:00000001\r\n"
        "\"Domain\"=\"\"\r\n"
        "\"NameServer\"=\"\"\r\n"
        "\"IPAddress\"=hex(7):31,00,39,00,32,00,2e,00,31,00,36,00,38,00,2e,00,31,00,33,00,\\\r\n"
        "  37,00,2e,00,31,00,00,00,00,00\r\n"
        // regedit wraps once a line reaches 77 characters, even before the very last byte.
        "\"Path\"=hex(2):25,00,77,00,69,00,6e,00,64,00,69,00,72,00,25,00,5c,00,78,00,00,\\\r\n"
        "  00\r\n"
        "\"Blob\"=hex:01,02,ff\r\n"
        "\"Big\"=hex(b):88,77,66,55,44,33,22,11\r\n"
        "\"Quote\"=\"say \\\"hi\\\" C:\\\\dir\"\r\n"
        "\r\n";
    EXPECT_EQ(text, expected);
}

TEST_F(SimhostTest, ImportRestoresExportedKey) {
    // The subkey makes the export descend below kKey, and the long binary value makes it wrap over
    // several lines.
    MustCtl({"reg-set", kKey + "\\Sub", "Multi", "REG_MULTI_SZ", "a", "b"});
    MustCtl({"reg-set", kKey, "Long", "REG_BINARY", std::string(200, 'a')});
    ASSERT_EQ(Exec("cmd /c reg export HKLM\\" + kKey + " backup.txt").exitCode, 0);
    const std::string before = FromUtf16(ReadFile("backup.txt"));

    // Deleting the key makes the import restore everything, and the value added afterwards shows
    // whether it merges or replaces.
    MustCtl({"reg-delete", kKey});
    MustCtl({"reg-set", kKey, "IPAddress", "REG_MULTI_SZ", "192.168.137.1"});
    const RunResult import = Exec("cmd /c reg import " + Work() + "/backup.txt");
    EXPECT_EQ(import.exitCode, 0);
    // reg import reports success on stderr.
    EXPECT_EQ(import.err, "The operation completed successfully.\r\n");

    // The value added after the export survives (import merges); everything exported is back.
    ASSERT_EQ(Exec("cmd /c reg export HKLM\\" + kKey + " again.txt /y").exitCode, 0);
    const std::string after = FromUtf16(ReadFile("again.txt"));
    EXPECT_NE(after.find("\"IPAddress\"=hex(7)"), std::string::npos);
    // Lines are looked up one by one because the order may differ: IPAddress was there before the
    // import put the other values back.
    for (const auto& line : Lines(before)) {
        EXPECT_TRUE(HasLine(after, line)) << "lost: " << line;
    }
}

TEST_F(SimhostTest, ExportOfMissingKeyFails) {
    const RunResult result = Exec("cmd /c reg export HKLM\\SOFTWARE\\NoSuchKey out.txt");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "ERROR: The system was unable to find the specified registry key or value.\r\n");
}

TEST_F(SimhostTest, ImportRejectsMalformedFileWithoutChanges) {
    // The valid value A stands before the broken B on purpose. An import that wrote values while
    // reading would leave A behind, which the last check would notice.
    WriteFile("bad.reg",
              "Windows Registry Editor Version "
              "5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\T]\r\n\"A\"=dword:1\r\n\"B\"=nonsense\r\n");
    EXPECT_EQ(Exec("cmd /c reg import bad.reg").exitCode, 1);
    EXPECT_EQ(Ctl({"reg-get", "SOFTWARE\\T", "A"}).exitCode, 1);
}

}  // namespace
}  // namespace skyvane::simhost::testing
