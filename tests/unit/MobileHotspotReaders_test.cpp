/*
 * Checks the reading side of the helper's protocol: KEY=value lines are parsed into a reply, and
 * typed readers turn that reply into a capability, a status, a client list or the details of an
 * error. A reader gives nothing when a line it needs is missing or malformed. The tests build
 * replies that the parser accepts, so a refusal comes from the reader under test and not from the
 * parser. The conversions between names and numbers, on which the readers' values rest, are
 * checked first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/hotspot/MobileHotspotReply.h"
#include "core/hotspot/MobileHotspotTypes.h"
#include "core/text/Base64.h"

namespace skyvane {
namespace {

// Turns lines into a parsed reply. A text that does not parse is reported here with its content,
// and an empty reply is returned so that the test can go on; a fatal ASSERT cannot be used in a
// function that returns a value.
MobileHotspotReply Reply(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // Ends lines with a bare LF, where the helper's own blocks use CRLF.
        text += line + "\n";
    }
    std::optional<MobileHotspotReply> reply = ParseMobileHotspotReply(text);
    EXPECT_TRUE(reply) << text;
    return reply.value_or(MobileHotspotReply{});
}

std::string B64(const std::string& text) {
    return EncodeBase64(text);
}

// --- the enumerations ----------------------------------------------------------------------------

TEST(TetheringTypes, NamesAndNumbersAreWindows) {
    // Pins single pairs of name and number as literals. The round trips further down would still
    // pass if two values had swapped places, and these would not.
    EXPECT_EQ(TetheringCapabilityName(TetheringCapability::DisabledBySystemCapability),
              "DisabledBySystemCapability");
    EXPECT_EQ(TetheringCapabilityFromValue(5), TetheringCapability::DisabledByRequiredAppNotInstalled);
    EXPECT_EQ(TetheringOperationStatusFromValue(9), TetheringOperationStatus::AlreadyOn);
    EXPECT_EQ(TetheringOperationStatusName(TetheringOperationStatus::BandInterference), "BandInterference");
    EXPECT_EQ(TetheringOperationStatusFromName("EntitlementCheckTimeout"),
              TetheringOperationStatus::EntitlementCheckTimeout);
    EXPECT_EQ(TetheringOperationalStateFromValue(3), TetheringOperationalState::InTransition);
    EXPECT_EQ(TetheringWiFiBandFromName("SixGigahertz"), TetheringWiFiBand::SixGigahertz);
    // Near misses that a lenient parser would take: wrong case, a space at the end, a leading
    // zero, a sign, too many digits. A plain number such as 8 is accepted, so "08", "+8" and "8 "
    // have to be refused for their form.
    for (const char* name : {"", "enabled", "Enabled ", "Disabled", "08", "-1", "+8", "10000", "8 "}) {
        EXPECT_FALSE(TetheringCapabilityFromName(name)) << name;
    }
    // Both ends of the range: each count is one past the last named value, so the count itself has
    // no value.
    EXPECT_FALSE(TetheringCapabilityFromValue(-1));
    EXPECT_FALSE(TetheringCapabilityFromValue(kTetheringCapabilityCount));
    EXPECT_FALSE(TetheringOperationStatusFromValue(kTetheringOperationStatusCount));
    EXPECT_FALSE(TetheringOperationalStateFromValue(kTetheringOperationalStateCount));
    EXPECT_FALSE(TetheringWiFiBandFromValue(kTetheringWiFiBandCount));
    EXPECT_FALSE(TetheringWiFiBandFromName("TwoPointFourGigaHertz"));
}

// A Windows newer than the program may answer a number it has no name for: the helper writes the
// number, and a capability or status read back keeps it; a state or band needs to be one we know.
TEST(TetheringTypes, NumbersStandInForNamesAndUnnamedOnesAreKept) {
    // 11 is the last status with a name and 12 the first without one, so the pair shows where the
    // text changes from names to digits.
    EXPECT_EQ(TetheringOperationStatusText(11), "BandInterference");
    EXPECT_EQ(TetheringOperationStatusText(12), "12");
    EXPECT_EQ(TetheringCapabilityText(0), "Enabled");
    EXPECT_EQ(TetheringCapabilityText(8), "8");
    EXPECT_EQ(TetheringOperationalStateText(4), "4");
    EXPECT_EQ(TetheringWiFiBandText(3), "SixGigahertz");
    // Writing accepts a negative number although reading one back is refused.
    EXPECT_EQ(TetheringWiFiBandText(-1), "-1");
    EXPECT_EQ(TetheringWiFiAuthenticationKindText(1), "Wpa3TransitionMode");
    EXPECT_EQ(TetheringWiFiAuthenticationKindText(3), "3");

    EXPECT_EQ(TetheringOperationStatusFromName("11"), TetheringOperationStatus::BandInterference);
    // The result holds 12, which is no named enumerator, so a switch over the status needs a path
    // for values it does not list.
    EXPECT_EQ(TetheringOperationStatusFromName("12"), static_cast<TetheringOperationStatus>(12));
    EXPECT_EQ(TetheringCapabilityFromName("8"), static_cast<TetheringCapability>(8));
    EXPECT_EQ(TetheringOperationalStateFromName("1"), TetheringOperationalState::On);
    // A state without a name gives nothing here, unlike the capability and the status above, which
    // keep the number.
    EXPECT_FALSE(TetheringOperationalStateFromName("4"));
    EXPECT_EQ(TetheringWiFiBandFromName("2"), TetheringWiFiBand::FiveGigahertz);
    EXPECT_FALSE(TetheringWiFiBandFromName("4"));
    EXPECT_EQ(TetheringWiFiAuthenticationKindFromName("Wpa3"), TetheringWiFiAuthenticationKind::Wpa3);
    EXPECT_FALSE(TetheringWiFiAuthenticationKindFromName("wpa3"));
    // Every name reads back as its number does.
    for (int v = 0; v < kTetheringOperationStatusCount; ++v) {
        // Compares the two ways to spell a value: for 11, "BandInterference" and "11" have to read
        // back as the same status.
        EXPECT_EQ(TetheringOperationStatusFromName(TetheringOperationStatusText(v)),
                  TetheringOperationStatusFromName(std::to_string(v)))
            << v;
    }
}

// Walks each of these enumerations from 0 up to its count, so two values that share a name fail
// here, since that name can be read back as only one of them. The ASSERT in each loop stops the
// test before an empty optional is dereferenced.
TEST(TetheringTypes, EveryValueRoundTripsThroughItsName) {
    for (int v = 0; v < kTetheringCapabilityCount; ++v) {
        const auto value = TetheringCapabilityFromValue(v);
        ASSERT_TRUE(value);
        EXPECT_EQ(static_cast<int>(*value), v);
        EXPECT_EQ(TetheringCapabilityFromName(TetheringCapabilityName(*value)), value) << v;
    }
    for (int v = 0; v < kTetheringOperationStatusCount; ++v) {
        const auto value = TetheringOperationStatusFromValue(v);
        ASSERT_TRUE(value);
        EXPECT_EQ(TetheringOperationStatusFromName(TetheringOperationStatusName(*value)), value) << v;
    }
    for (int v = 0; v < kTetheringOperationalStateCount; ++v) {
        const auto value = TetheringOperationalStateFromValue(v);
        ASSERT_TRUE(value);
        EXPECT_EQ(TetheringOperationalStateFromName(TetheringOperationalStateName(*value)), value) << v;
    }
    for (int v = 0; v < kTetheringWiFiBandCount; ++v) {
        const auto value = TetheringWiFiBandFromValue(v);
        ASSERT_TRUE(value);
        EXPECT_EQ(TetheringWiFiBandFromName(TetheringWiFiBandName(*value)), value) << v;
    }
}

// --- capability ------------------------------------------------------------------------------------

TEST(MobileHotspotReaders, Capability) {
    // Has characters of two and three bytes, so the profile name has to come through base64 and
    // the UTF-8 check unchanged.
    const std::string profile = "Ethernet 2 \xE2\x80\x93 Wi\xC5\x82";
    // No AUTHENTICATION_KINDS line is sent here, and the reply is still accepted: that key is
    // optional, unlike BANDS.
    const auto capability =
        ReadCapability(Reply({"PROTO=1", "CAPABILITY=Enabled", "PROFILE_B64=" + B64(profile),
                              "BANDS=TwoPointFourGigahertz,FiveGigahertz", "RESULT=OK"}));
    ASSERT_TRUE(capability);
    EXPECT_EQ(capability->capability, TetheringCapability::Enabled);
    EXPECT_EQ(capability->profileUtf8, profile);
    EXPECT_EQ(capability->bands, (std::vector<TetheringWiFiBand>{TetheringWiFiBand::TwoPointFourGigahertz,
                                                                 TetheringWiFiBand::FiveGigahertz}));

    // A BANDS line with nothing after it is a good answer that means no bands, and it is what the
    // helper writes on a system without band support.
    const auto older =
        ReadCapability(Reply({"PROTO=1", "CAPABILITY=Enabled", "PROFILE_B64=", "BANDS=", "RESULT=OK"}));
    ASSERT_TRUE(older);
    EXPECT_TRUE(older->bands.empty());

    // Each list departs from a good reply in one way, so it shows one rule. The band list allows
    // no empty entry, no repeat and no space after a comma, and the last list has all the right
    // keys but belongs to a reply that reports an error.
    const std::vector<std::vector<std::string>> bad = {
        {"PROTO=1", "CAPABILITY=Enabled", "PROFILE_B64=", "RESULT=OK"},                     // no BANDS
        {"PROTO=1", "CAPABILITY=Enabled", "BANDS=", "RESULT=OK"},                           // no profile
        {"PROTO=1", "PROFILE_B64=", "BANDS=", "RESULT=OK"},                                 // no capability
        {"PROTO=1", "CAPABILITY=Yes", "PROFILE_B64=", "BANDS=", "RESULT=OK"},               // unknown name
        {"PROTO=1", "CAPABILITY=Enabled", "PROFILE_B64=", "BANDS=Auto,", "RESULT=OK"},      // trailing comma
        {"PROTO=1", "CAPABILITY=Enabled", "PROFILE_B64=", "BANDS=,Auto", "RESULT=OK"},      // empty band
        {"PROTO=1", "CAPABILITY=Enabled", "PROFILE_B64=", "BANDS=Auto,Auto", "RESULT=OK"},  // twice
        {"PROTO=1", "CAPABILITY=Enabled", "PROFILE_B64=", "BANDS=Auto, FiveGigahertz", "RESULT=OK"},
        {"PROTO=1", "CAPABILITY=Enabled", "PROFILE_B64=" + B64("\xC3"), "BANDS=", "RESULT=OK"},  // not UTF-8
        {"PROTO=1", "ERROR=NoProfile", "CAPABILITY=Enabled", "PROFILE_B64=", "BANDS=", "RESULT=ERROR"},
    };
    for (const auto& lines : bad) {
        // Prints the second line and the last but one, where the lists mostly differ, to show
        // which of them was accepted by mistake.
        EXPECT_FALSE(ReadCapability(Reply(lines))) << lines[1] << " " << lines[lines.size() - 2];
    }
}

// --- status ----------------------------------------------------------------------------------------

TEST(MobileHotspotReaders, Status) {
    const auto status = ReadStatus(
        Reply({"PROTO=1", "STATE=On", "SSID_B64=" + B64("my.Hotspot"), "PASSPHRASE_B64=" + B64("12345678"),
               "BAND=FiveGigahertz", "CLIENTS=3", "MAX_CLIENTS=8", "RESULT=OK"}));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->state, TetheringOperationalState::On);
    EXPECT_EQ(status->ssidUtf8, "my.Hotspot");
    EXPECT_EQ(status->passphraseUtf8, "12345678");
    EXPECT_EQ(status->band, TetheringWiFiBand::FiveGigahertz);
    EXPECT_EQ(status->clients, 3u);
    EXPECT_EQ(status->maxClients, 8u);

    // An empty BAND leaves the band unset and does not spoil the rest. 9999 is still accepted as a
    // count, while the next test has 10000 refused.
    const auto older = ReadStatus(Reply({"PROTO=1", "STATE=InTransition", "SSID_B64=", "PASSPHRASE_B64=",
                                         "BAND=", "CLIENTS=0", "MAX_CLIENTS=9999", "RESULT=OK"}));
    ASSERT_TRUE(older);
    EXPECT_EQ(older->state, TetheringOperationalState::InTransition);
    EXPECT_FALSE(older->band);
    EXPECT_EQ(older->maxClients, 9999u);
}

TEST(MobileHotspotReaders, StatusRefusesBadNumbersAndNames) {
    struct Case {
        const char* line;  // replaces one of the good lines by its key
    };
    // The base that each case changes in a single line. Its name and passphrase are empty, which
    // is allowed as long as their keys are there.
    const std::vector<std::string> good = {"PROTO=1",   "STATE=Off", "SSID_B64=",     "PASSPHRASE_B64=",
                                           "BAND=Auto", "CLIENTS=0", "MAX_CLIENTS=8", "RESULT=OK"};
    // The two longest numbers are 2^32 + 1 and 2^64 + 1. Stored in 32 or 64 bits without an
    // overflow check, each would wrap round to 1 and look like a sensible count.
    const Case cases[] = {
        {"CLIENTS="},
        {"CLIENTS=-1"},
        {"CLIENTS=+1"},
        {"CLIENTS=01"},
        {"CLIENTS=1 "},
        {"CLIENTS=10000"},
        {"CLIENTS=4294967297"},
        {"CLIENTS=0x10"},
        {"CLIENTS=1.0"},
        {"MAX_CLIENTS=99999"},
        {"MAX_CLIENTS=8a"},
        {"MAX_CLIENTS=18446744073709551617"},
        {"STATE=on"},
        {"STATE=Running"},
        {"BAND=5GHz"},
        {"BAND=auto"},
        {"SSID_B64="
         "wyg="},  // the lone byte C3 28: not UTF-8
    };
    // The unchanged lines have to be accepted first; otherwise the refusals below would prove
    // nothing about the changed line.
    ASSERT_TRUE(ReadStatus(Reply(good)));
    for (const Case& c : cases) {
        const std::string line = c.line;
        // Keeps the equals sign, so "CLIENTS=-1" gives the key "CLIENTS=". It is compared at the
        // start of each line, and so MAX_CLIENTS is left alone.
        const std::string key = line.substr(0, line.find('=') + 1);
        std::vector<std::string> lines = good;
        for (std::string& l : lines) {
            if (l.compare(0, key.size(), key) == 0) {
                l = line;
            }
        }
        EXPECT_FALSE(ReadStatus(Reply(lines))) << line;
    }
    // Leaves out one key at a time. An empty BAND is accepted above but a missing one is refused
    // here, so the reader has to tell the two apart.
    for (const char* missing :
         {"STATE=", "SSID_B64=", "PASSPHRASE_B64=", "BAND=", "CLIENTS=", "MAX_CLIENTS="}) {
        std::vector<std::string> lines;
        for (const std::string& l : good) {
            if (l.compare(0, std::string(missing).size(), missing) != 0) {
                lines.push_back(l);
            }
        }
        EXPECT_FALSE(ReadStatus(Reply(lines))) << "without " << missing;
    }
}

// A Windows newer than the program answers values it has no name for: they arrive as numbers and
// are passed over, never taken for a broken answer.
TEST(MobileHotspotReaders, UnnamedValuesArePassedOver) {
    // The band 1 is a number with a known name and is kept as TwoPointFourGigahertz, while 4 is
    // dropped. The others keep their order, and the security kind 7 is dropped in the same way.
    const auto capability =
        ReadCapability(Reply({"PROTO=1", "CAPABILITY=Enabled", "PROFILE_B64=", "BANDS=Auto,1,4,FiveGigahertz",
                              "AUTHENTICATION_KINDS=Wpa3,7", "RESULT=OK"}));
    ASSERT_TRUE(capability);
    EXPECT_EQ(capability->bands, (std::vector<TetheringWiFiBand>{TetheringWiFiBand::Auto,
                                                                 TetheringWiFiBand::TwoPointFourGigahertz,
                                                                 TetheringWiFiBand::FiveGigahertz}));
    EXPECT_EQ(capability->securities,
              std::vector<TetheringWiFiAuthenticationKind>{TetheringWiFiAuthenticationKind::Wpa3});
    // The two unnamed values end differently: state 7 becomes Unknown, because a status always has
    // a state, while band 9 leaves the optional band empty.
    const auto status =
        ReadStatus(Reply({"PROTO=1", "STATE=7", "SSID_B64=", "PASSPHRASE_B64=", "BAND=9",
                          "AUTHENTICATION_KIND=Wpa2", "CLIENTS=0", "MAX_CLIENTS=8", "RESULT=OK"}));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->state, TetheringOperationalState::Unknown);
    EXPECT_FALSE(status->band);
    EXPECT_EQ(status->security, TetheringWiFiAuthenticationKind::Wpa2);
    // Garbage is still garbage.
    EXPECT_FALSE(ReadCapability(Reply({"PROTO=1", "CAPABILITY=Enabled", "PROFILE_B64=", "BANDS=Auto",
                                       "AUTHENTICATION_KINDS=wpa3", "RESULT=OK"})));
    // A minus sign does not make a number without a name but a malformed entry, and one such entry
    // refuses the whole reply.
    EXPECT_FALSE(ReadCapability(Reply({"PROTO=1", "CAPABILITY=Enabled", "PROFILE_B64=", "BANDS=Auto,-1",
                                       "AUTHENTICATION_KINDS=", "RESULT=OK"})));
}

// --- clients ---------------------------------------------------------------------------------------

TEST(MobileHotspotReaders, MacAddressesAreNormalised) {
    struct Case {
        const char* text;
        const char* expected;  // nullptr: refused
    };
    // Accepted are twelve hex digits, either bare or in pairs with one kind of separator
    // throughout. Several refused texts aim at shortcuts: "a:bb:cc:dd:ee:fff" and
    // "aa::bb:cc:dd:eeff" have the right length of 17 and twelve digits once the colons are
    // removed, so the place of each separator has to be checked. "+a" would pass a number parser
    // that allows a sign.
    const Case cases[] = {
        {"aa:bb:cc:dd:ee:ff", "aa:bb:cc:dd:ee:ff"},
        {"AA-BB-CC-DD-EE-0F", "aa:bb:cc:dd:ee:0f"},
        {"aA:Bb:01:23:45:67", "aa:bb:01:23:45:67"},
        {"AABBCCDDEEFF", "aa:bb:cc:dd:ee:ff"},
        {"0a1b2c3d4e5f", "0a:1b:2c:3d:4e:5f"},
        {"", nullptr},
        {"aa:bb:cc:dd:ee", nullptr},
        {"aa:bb:cc:dd:ee:ff:00", nullptr},
        {"aa-bb:cc-dd:ee-ff", nullptr},  // mixed separators
        {"aa.bb.cc.dd.ee.ff", nullptr},
        {"aa bb cc dd ee ff", nullptr},
        {"aa:bb:cc:dd:ee:fg", nullptr},
        {"a:bb:cc:dd:ee:fff", nullptr},
        {"aabbccddeef", nullptr},
        {"aabbccddeeffa", nullptr},
        {"aa:bb:cc:dd:ee:f", nullptr},
        {"+a:bb:cc:dd:ee:ff", nullptr},
        {"aa::bb:cc:dd:eeff", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> mac = NormaliseMacAddress(c.text);
        // Refused texts are checked apart because a std::string cannot be built from a null
        // pointer.
        if (c.expected == nullptr) {
            EXPECT_FALSE(mac) << c.text;
        } else {
            EXPECT_EQ(mac, std::optional<std::string>(c.expected)) << c.text;
        }
    }
}

TEST(MobileHotspotReaders, Clients) {
    // Clients are numbered from 1, and several names for one client are separated by a newline
    // inside the base64 text. The two addresses come in different notations and have to leave in
    // the same one.
    const auto clients =
        ReadClients(Reply({"PROTO=1", "CLIENTS=2", "CLIENT_1_MAC=AA-BB-CC-DD-EE-FF",
                           "CLIENT_1_NAMES_B64=" + B64("phone\nphone.local"), "CLIENT_2_MAC=0a1b2c3d4e5f",
                           "CLIENT_2_NAMES_B64=", "RESULT=OK"}));
    ASSERT_TRUE(clients);
    ASSERT_EQ(clients->size(), 2u);
    EXPECT_EQ((*clients)[0].mac, "aa:bb:cc:dd:ee:ff");
    EXPECT_EQ((*clients)[0].namesUtf8, (std::vector<std::string>{"phone", "phone.local"}));
    EXPECT_EQ((*clients)[1].mac, "0a:1b:2c:3d:4e:5f");
    // Empty names text gives an empty list, not a list with one empty name in it.
    EXPECT_TRUE((*clients)[1].namesUtf8.empty());

    // No clients is a valid answer and gives an empty list, which callers can tell from the
    // missing result of a bad reply.
    const auto none = ReadClients(Reply({"PROTO=1", "CLIENTS=0", "RESULT=OK"}));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    // The count and the client lines have to agree in both directions. A count of 1 without
    // CLIENT_1 is refused, and so is a count of 0 with one, a CLIENT_2 beyond the count, or
    // numbering that starts at 0. With 9999 the count is within the range a status accepts, but no
    // clients follow it.
    const std::vector<std::vector<std::string>> bad = {
        {"PROTO=1", "RESULT=OK"},
        {"PROTO=1", "CLIENTS=1", "RESULT=OK"},                                    // the client is missing
        {"PROTO=1", "CLIENTS=1", "CLIENT_1_MAC=aa:bb:cc:dd:ee:ff", "RESULT=OK"},  // its names are missing
        {"PROTO=1", "CLIENTS=1", "CLIENT_1_NAMES_B64=", "RESULT=OK"},             // its address is missing
        {"PROTO=1", "CLIENTS=1", "CLIENT_1_MAC=aa:bb:cc:dd:ee", "CLIENT_1_NAMES_B64=", "RESULT=OK"},
        {"PROTO=1", "CLIENTS=1", "CLIENT_0_MAC=aa:bb:cc:dd:ee:ff", "CLIENT_0_NAMES_B64=", "RESULT=OK"},
        {"PROTO=1", "CLIENTS=0", "CLIENT_1_MAC=aa:bb:cc:dd:ee:ff", "CLIENT_1_NAMES_B64=", "RESULT=OK"},
        {"PROTO=1", "CLIENTS=1", "CLIENT_1_MAC=aa:bb:cc:dd:ee:ff", "CLIENT_1_NAMES_B64=", "CLIENT_2_MAC=x",
         "RESULT=OK"},
        {"PROTO=1", "CLIENTS=1", "CLIENT_1_MAC=aa:bb:cc:dd:ee:ff", "CLIENT_1_NAMES_B64=" + B64("\xFF"),
         "RESULT=OK"},
        {"PROTO=1", "CLIENTS=01", "CLIENT_1_MAC=aa:bb:cc:dd:ee:ff", "CLIENT_1_NAMES_B64=", "RESULT=OK"},
        {"PROTO=1", "CLIENTS=9999", "RESULT=OK"},
        {"PROTO=1", "ERROR=Timeout", "CLIENTS=0", "RESULT=ERROR"},
    };
    for (const auto& lines : bad) {
        // Adds the number of lines because several lists share the same second line, CLIENTS=1.
        EXPECT_FALSE(ReadClients(Reply(lines))) << lines[1] << " / " << lines.size() << " lines";
    }
}

// --- start, stop and failed answers -----------------------------------------------------------

TEST(MobileHotspotReaders, OperationStatus) {
    EXPECT_EQ(ReadOperationStatus(Reply({"PROTO=1", "STATUS=Success", "RESULT=OK"})),
              TetheringOperationStatus::Success);
    // AlreadyOn is accepted on an OK reply beside Success, so a start that finds the hotspot
    // running does not count as a failure.
    EXPECT_EQ(ReadOperationStatus(Reply({"PROTO=1", "STATUS=AlreadyOn", "RESULT=OK"})),
              TetheringOperationStatus::AlreadyOn);
    // The other place a status may stand is an OperationFailed error, where it gives the reason.
    EXPECT_EQ(ReadOperationStatus(Reply({"PROTO=1", "ERROR=OperationFailed", "STATUS=BluetoothDeviceOff",
                                         "MESSAGE_B64=", "RESULT=ERROR"})),
              TetheringOperationStatus::BluetoothDeviceOff);
    // A success that says it failed, or a status on another class, is not believed.
    EXPECT_FALSE(ReadOperationStatus(Reply({"PROTO=1", "STATUS=WiFiDeviceOff", "RESULT=OK"})));
    EXPECT_FALSE(
        ReadOperationStatus(Reply({"PROTO=1", "ERROR=Timeout", "STATUS=WiFiDeviceOff", "RESULT=ERROR"})));
    // An unknown name gives no status, and neither does a reply without the key.
    EXPECT_FALSE(ReadOperationStatus(Reply({"PROTO=1", "STATUS=Done", "RESULT=OK"})));
    EXPECT_FALSE(ReadOperationStatus(Reply({"PROTO=1", "RESULT=OK"})));
}

TEST(MobileHotspotReaders, ErrorKeys) {
    EXPECT_EQ(ReadRefusedCapability(Reply({"PROTO=1", "ERROR=CapabilityNotEnabled",
                                           "CAPABILITY=DisabledByOperator", "RESULT=ERROR"})),
              TetheringCapability::DisabledByOperator);
    // Enabled cannot be the reason for a refusal, so the contradiction gives nothing. The same
    // goes for a missing capability and for one on an OK reply.
    EXPECT_FALSE(ReadRefusedCapability(
        Reply({"PROTO=1", "ERROR=CapabilityNotEnabled", "CAPABILITY=Enabled", "RESULT=ERROR"})));
    EXPECT_FALSE(ReadRefusedCapability(Reply({"PROTO=1", "ERROR=CapabilityNotEnabled", "RESULT=ERROR"})));
    EXPECT_FALSE(ReadRefusedCapability(Reply({"PROTO=1", "CAPABILITY=DisabledBySku", "RESULT=OK"})));

    EXPECT_EQ(ReadInvalidField(
                  Reply({"PROTO=1", "ERROR=InvalidConfiguration", "FIELD=Passphrase", "RESULT=ERROR"})),
              MobileHotspotField::Passphrase);
    EXPECT_EQ(
        ReadInvalidField(Reply({"PROTO=1", "ERROR=InvalidConfiguration", "FIELD=Band", "RESULT=ERROR"})),
        MobileHotspotField::Band);
    // Field names are case-sensitive.
    EXPECT_FALSE(
        ReadInvalidField(Reply({"PROTO=1", "ERROR=InvalidConfiguration", "FIELD=ssid", "RESULT=ERROR"})));

    // The c is written as \x63 because a hex escape takes in every hex digit that follows it: a
    // plain c right after \xA9 would become part of that escape.
    const std::string message = "L'op\xC3\xA9ration a \xC3\xA9\x63hou\xC3\xA9";
    EXPECT_EQ(
        ReadErrorMessage(Reply({"PROTO=1", "ERROR=Usage", "MESSAGE_B64=" + B64(message), "RESULT=ERROR"})),
        message);
    EXPECT_FALSE(ReadErrorMessage(Reply({"PROTO=1", "ERROR=Usage", "RESULT=ERROR"})));
    // A message on an OK reply is not an error message, even though it is well formed.
    EXPECT_FALSE(ReadErrorMessage(Reply({"PROTO=1", "MESSAGE_B64=" + B64("x"), "RESULT=OK"})));

    struct Hresult {
        const char* text;
        std::optional<std::uint32_t> value;
    };
    // Only a small 0x followed by exactly eight hex digits of either case is read. Seven or nine
    // digits, a missing prefix or a capital X are refused, and "-0x8007005" has the right length
    // of ten characters but not the right form. Zero is a value like the others, so callers have
    // to test for presence and not for a nonzero number.
    const Hresult hresults[] = {
        {"0x80070005", 0x80070005u},   {"0x8000000e", 0x8000000Eu},  {"0x00000000", 0u},
        {"0X80070005", std::nullopt},  {"80070005", std::nullopt},   {"0x8007005", std::nullopt},
        {"0x800700050", std::nullopt}, {"0x8007000G", std::nullopt}, {"-0x8007005", std::nullopt},
    };
    for (const Hresult& h : hresults) {
        EXPECT_EQ(ReadErrorHresult(Reply({"PROTO=1", "ERROR=Exception", std::string("HRESULT=") + h.text,
                                          "MESSAGE_B64=", "RESULT=ERROR"})),
                  h.value)
            << h.text;
    }
    // The number is well formed, but on a Timeout it is ignored: the error class decides which
    // keys count.
    EXPECT_FALSE(ReadErrorHresult(Reply({"PROTO=1", "ERROR=Timeout", "HRESULT=0x80070005", "RESULT=ERROR"})));
}

}  // namespace
}  // namespace skyvane
