#include "core/hotspot/MobileHotspotTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/hotspot/Validation.h"
#include "core/text/TextTable.h"

namespace skyvane {
namespace {

// The table is filled by the lambda on the first call and then shared by the tests as a constant,
// so it is built once however many entries are looked up.
const TextTable& Table() {
    static const TextTable table = [] {
        TextTable t;
        t.FillTextTable();
        return t;
    }();
    return table;
}

// Each line gets its own line feed, the last one included. If the text does not parse, the check
// fails with the text shown, and a default reply is returned so that the caller can go on without
// reading an empty optional.
MobileHotspotReply Reply(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    std::optional<MobileHotspotReply> reply = ParseMobileHotspotReply(text);
    EXPECT_TRUE(reply) << text;
    return reply.value_or(MobileHotspotReply{});
}

void ExpectTextInEveryLanguage(TextId entry, const std::string& what) {
    for (int language = 0; language < kLanguageCount; ++language) {
        EXPECT_FALSE(Table().Text(language, entry).empty())
            << what << ": entry " << entry << ", language " << language;
    }
}

TEST(MobileHotspotTexts, EveryCapabilityHasItsOwnReason) {
    const TextId expected[kTetheringCapabilityCount] = {
        text_entry::kMobileHotspotReady,         text_entry::kMobileDisabledByGroupPolicy,
        text_entry::kMobileDisabledByHardware,   text_entry::kMobileDisabledByOperator,
        text_entry::kMobileDisabledBySku,        text_entry::kMobileRequiredAppMissing,
        text_entry::kMobileDisabledUnknownCause, text_entry::kMobileDisabledBySystemCapability,
    };
    std::set<TextId> seen;
    for (int v = 0; v < kTetheringCapabilityCount; ++v) {
        const TetheringCapability capability = *TetheringCapabilityFromValue(v);
        const std::string name(TetheringCapabilityName(capability));
        EXPECT_EQ(CapabilityReasonEntry(capability), expected[v]) << name;
        seen.insert(CapabilityReasonEntry(capability));
        ExpectTextInEveryLanguage(CapabilityReasonEntry(capability), name);
        // The same reason when a start is refused for it.
        if (capability != TetheringCapability::Enabled) {
            EXPECT_EQ(FailureReasonEntry(Reply(
                          {"PROTO=1", "ERROR=CapabilityNotEnabled", "CAPABILITY=" + name, "RESULT=ERROR"})),
                      expected[v])
                << name;
        }
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kTetheringCapabilityCount));
}

TEST(MobileHotspotTexts, EveryFailedOperationStatusHasAReason) {
    const TextId expected[kTetheringOperationStatusCount] = {
        text_entry::kMobileNoReason,  // Success (never a failure)
        text_entry::kMobileNoReason,  // Unknown
        text_entry::kMobileBroadbandOff,
        text_entry::kMobileWiFiOff,
        text_entry::kMobileEntitlementTimeout,
        text_entry::kMobileEntitlementFailed,
        text_entry::kMobileOperationInProgress,
        text_entry::kMobileBluetoothOff,
        text_entry::kMobileLimitedConnectivity,
        text_entry::kMobileAlreadyOn,
        text_entry::kMobileRadioRestriction,
        text_entry::kMobileBandInterference,
    };
    for (int v = 0; v < kTetheringOperationStatusCount; ++v) {
        const TetheringOperationStatus status = *TetheringOperationStatusFromValue(v);
        const std::string name(TetheringOperationStatusName(status));
        EXPECT_EQ(OperationStatusEntry(status), expected[v]) << name;
        EXPECT_EQ(FailureReasonEntry(Reply({"PROTO=1", "ERROR=OperationFailed", "STATUS=" + name,
                                            "MESSAGE_B64=", "RESULT=ERROR"})),
                  expected[v])
            << name;
        ExpectTextInEveryLanguage(expected[v], name);
    }
}

TEST(MobileHotspotTexts, EveryErrorClassHasAReason) {
    struct Case {
        std::vector<std::string> lines;
        TextId expected;
    };
    const Case cases[] = {
        {{"PROTO=1", "ERROR=Usage", "MESSAGE_B64=", "RESULT=ERROR"}, text_entry::kMobileUnreadableAnswer},
        {{"PROTO=1", "ERROR=WinRtUnavailable", "MESSAGE_B64=", "RESULT=ERROR"},
         text_entry::kMobileHotspotUnreachable},
        {{"PROTO=1", "ERROR=NoProfile", "RESULT=ERROR"}, text_entry::kMobileNoConnectionToShare},
        {{"PROTO=1", "ERROR=InvalidConfiguration", "FIELD=Ssid", "RESULT=ERROR"},
         text_entry::kMobileConfigurationRefused},
        {{"PROTO=1", "ERROR=Timeout", "RESULT=ERROR"}, text_entry::kMobileTimeout},
        {{"PROTO=1", "ERROR=Exception", "HRESULT=0x80004005", "MESSAGE_B64=", "RESULT=ERROR"},
         text_entry::kMobileNoReason},
        {{"PROTO=1", "ERROR=SomethingNew", "RESULT=ERROR"}, text_entry::kMobileUnreadableAnswer},
        // A class without the key that says why is an answer we cannot read.
        {{"PROTO=1", "ERROR=CapabilityNotEnabled", "RESULT=ERROR"}, text_entry::kMobileUnreadableAnswer},
        {{"PROTO=1", "ERROR=CapabilityNotEnabled", "CAPABILITY=Enabled", "RESULT=ERROR"},
         text_entry::kMobileUnreadableAnswer},
        {{"PROTO=1", "ERROR=OperationFailed", "RESULT=ERROR"}, text_entry::kMobileUnreadableAnswer},
        {{"PROTO=1", "ERROR=OperationFailed", "STATUS=Exploded", "RESULT=ERROR"},
         text_entry::kMobileUnreadableAnswer},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FailureReasonEntry(Reply(c.lines)), c.expected) << c.lines[1];
        ExpectTextInEveryLanguage(c.expected, c.lines[1]);
    }
    EXPECT_EQ(FailureReasonEntry(MobileHotspotFailure(MobileHotspotError::HelperUnavailable)),
              text_entry::kMobileHotspotUnreachable);
    EXPECT_EQ(FailureReasonEntry(MobileHotspotFailure(MobileHotspotError::BadReply)),
              text_entry::kMobileUnreadableAnswer);
    EXPECT_EQ(FailureReasonEntry(Reply({"PROTO=1", "RESULT=OK"})), text_entry::kMobileNoReason);
}

TEST(MobileHotspotTexts, BandsAndLabelsInEveryLanguage) {
    std::set<TextId> seen;
    for (int v = 0; v < kTetheringWiFiBandCount; ++v) {
        const TextId entry = BandEntry(*TetheringWiFiBandFromValue(v));
        seen.insert(entry);
        ExpectTextInEveryLanguage(entry, "band");
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kTetheringWiFiBandCount));
    EXPECT_EQ(Table().Text(language::kEnglish, BandEntry(TetheringWiFiBand::TwoPointFourGigahertz)),
              L"2.4 GHz");
    for (const TextId entry :
         {text_entry::kBandLabel, text_entry::kClientsLabel, text_entry::kHotspotNotStopped,
          text_entry::kMobileSsidTooLong, text_entry::kMobilePasswordTooLong}) {
        ExpectTextInEveryLanguage(entry, "label");
    }
    // Every entry of the mobile hotspot's range holds text, in every language.
    for (int number = TextNumber(text_entry::kMobileHotspotReady);
         number <= TextNumber(text_entry::kMobileAlreadyOn); ++number) {
        ExpectTextInEveryLanguage(TextIdFromNumber(number), "mobile hotspot text");
    }
}

}  // namespace
}  // namespace skyvane
