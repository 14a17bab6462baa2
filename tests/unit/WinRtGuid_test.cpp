#include "core/winrt/WinRtGuid.h"

#include <gtest/gtest.h>

#include "core/winrt/Sha1.h"
#include "core/winrt/TetheringIids.h"

namespace skyvane {
namespace {

std::string Hex(const std::array<std::uint8_t, 20>& digest) {
    static const char* const kHex = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : digest) {
        text += kHex[byte >> 4];
        text += kHex[byte & 0x0F];
    }
    return text;
}

TEST(Sha1, MatchesTheStandardsTestVectors) {
    struct Case {
        std::string input;
        const char* digest;
    };
    const Case cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        // 55 and 56 bytes: the padding fits in the last block or needs another.
        {std::string(55, 'x'), "cef734ba81a024479e09eb5a75b6ddae62e6abf1"},
        {std::string(56, 'x'), "901305367c259952f4e7af8323f480d59f81335b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hex(Sha1(c.input)), c.digest) << c.input.size() << " bytes";
    }
}

TEST(WinRtGuid, ParsesAndFormatsEitherCaseWithOrWithoutBraces) {
    const std::optional<Guid> plain = ParseGuid("5B235412-35F0-49E7-9B08-16D278FBAA42");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->data1, 0x5B235412u);
    EXPECT_EQ(plain->data2, 0x35F0);
    EXPECT_EQ(plain->data3, 0x49E7);
    EXPECT_EQ(plain->data4[0], 0x9B);
    EXPECT_EQ(plain->data4[7], 0x42);
    EXPECT_EQ(FormatGuid(*plain), "5b235412-35f0-49e7-9b08-16d278fbaa42");
    EXPECT_EQ(ParseGuid("{5b235412-35f0-49e7-9b08-16d278fbaa42}"), plain);
    for (const char* bad :
         {"", "5b235412-35f0-49e7-9b08-16d278fbaa4", "5b235412-35f0-49e7-9b08-16d278fbaa421",
          "5b235412_35f0-49e7-9b08-16d278fbaa42", "{5b235412-35f0-49e7-9b08-16d278fbaa42",
          "5b235412-35f0-49e7-9b08-16d278fbaag2", "5b23541-235f0-49e7-9b08-16d278fbaa42"}) {
        EXPECT_FALSE(ParseGuid(bad)) << bad;
    }
}

// Values published by Windows' own projections for these instances.
TEST(WinRtGuid, ParameterizedIidsReproduceThePublishedOnes) {
    struct Case {
        std::string signature;
        const char* iid;
    };
    const Case cases[] = {
        {PinterfaceSignature(GuidOf(winrt_iid::kGenericAsyncOperation), "b1"),
         "cdb5efb3-5788-509d-9be1-71ccb8a3362a"},
        {PinterfaceSignature(GuidOf(winrt_iid::kGenericVectorView), "string"),
         "2f13c006-a03a-5f69-b090-75a43e33423e"},
        {winrt_iid::AsyncOperationOfResultSignature(), "601b30ed-9b7f-54b6-b61b-24a09bc56304"},
        {winrt_iid::AsyncOperationOfResultHandlerSignature(), "a936b927-7537-59c6-89de-33f36a9725ab"},
        {winrt_iid::VectorViewOfProfilesSignature(), "6db1b492-3852-5df8-a29d-6944002f58d4"},
        {winrt_iid::VectorViewOfClientsSignature(), "e21d6797-4ef6-553f-b7f9-5ed74bcebd7e"},
        {winrt_iid::VectorViewOfHostNamesSignature(), "f4706ab1-55a3-5270-afb2-732988fe8227"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatGuid(ParameterizedIid(c.signature)), c.iid) << c.signature;
    }
}

TEST(WinRtGuid, TheHelpersIidsAreTheComputedOnes) {
    EXPECT_EQ(FormatGuid(winrt_iid::AsyncOperationOfResult()), "601b30ed-9b7f-54b6-b61b-24a09bc56304");
    EXPECT_EQ(FormatGuid(winrt_iid::AsyncOperationOfResultHandler()), "a936b927-7537-59c6-89de-33f36a9725ab");
    EXPECT_EQ(FormatGuid(winrt_iid::VectorViewOfProfiles()), "6db1b492-3852-5df8-a29d-6944002f58d4");
    EXPECT_EQ(FormatGuid(winrt_iid::VectorViewOfClients()), "e21d6797-4ef6-553f-b7f9-5ed74bcebd7e");
    EXPECT_EQ(FormatGuid(winrt_iid::VectorViewOfHostNames()), "f4706ab1-55a3-5270-afb2-732988fe8227");
}

TEST(WinRtGuid, SignaturesSpellTypesAsWinRtDoes) {
    EXPECT_EQ(winrt_iid::AsyncOperationOfResultSignature(),
              "pinterface({9fc2b0bb-e446-44e2-aa61-9cab8f636af2};rc(Windows.Networking.NetworkOperators."
              "NetworkOperatorTetheringOperationResult;{ebd203a1-01ba-476d-b4b3-bf3d12c8f80c}))");
}

}  // namespace
}  // namespace skyvane
