/*
 * Checks the text of a Wi-Fi QR code built from a network name and a password. Backslash,
 * semicolon, comma, colon and double quote gain a backslash in front; a field made up wholly of
 * hex digits is put in double quotes, so that a reader doesn't take it for raw hex; an empty
 * password gives the type nopass and no P field.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/hotspot/WifiJoinText.h"

namespace skyvane {
namespace {

TEST(WifiJoinText, EscapesAndQuotesBothFields) {
    struct Row {
        const char* name;
        std::string ssid;
        std::string password;
        std::string expected;
    };
    // The literals double their backslashes: "cafe\\:guest" is cafe\:guest in memory. One g is
    // enough to leave "cafeg" without quotes, while the digits of "12345678" count as hex.
    const Row rows[] = {
        {"plain", "my.Hotspot", "k3y-pa55", "WIFI:T:WPA;S:my.Hotspot;P:k3y-pa55;;"},
        {"colon in the name", "cafe:guest", "k3y-pa55", "WIFI:T:WPA;S:cafe\\:guest;P:k3y-pa55;;"},
        {"separators in the password", "net", "a;b,c:d!e", "WIFI:T:WPA;S:net;P:a\\;b\\,c\\:d!e;;"},
        {"backslash", "back\\slash", "pa\\ss\\\\", "WIFI:T:WPA;S:back\\\\slash;P:pa\\\\ss\\\\\\\\;;"},
        {"double quote", "\"quoted\"", "say\"hi\"", "WIFI:T:WPA;S:\\\"quoted\\\";P:say\\\"hi\\\";;"},
        {"hex-looking name", "CAFE1234", "k3y-pa55", "WIFI:T:WPA;S:\"CAFE1234\";P:k3y-pa55;;"},
        {"hex-looking password", "net", "deadbeef00", "WIFI:T:WPA;S:net;P:\"deadbeef00\";;"},
        {"digits only", "12345678", "87654321", "WIFI:T:WPA;S:\"12345678\";P:\"87654321\";;"},
        {"almost hex is not quoted", "cafeg", "0123456789abcdefg",
         "WIFI:T:WPA;S:cafeg;P:0123456789abcdefg;;"},
        {"every special at once", "a\\;,:\"z", "*-+~!?,.;:|=_)(&@$",
         "WIFI:T:WPA;S:a\\\\\\;\\,\\:\\\"z;P:*-+~!?\\,.\\;\\:|=_)(&@$;;"},
        {"UTF-8 passes through", "Caf\xC3\xA9 \xE2\x9C\x93", "m\xC3\xB6tley;crue",
         "WIFI:T:WPA;S:Caf\xC3\xA9 \xE2\x9C\x93;P:m\xC3\xB6tley\\;crue;;"},
        {"blank inside", "my hotspot", "two words", "WIFI:T:WPA;S:my hotspot;P:two words;;"},
        {"no password is an open network", "open:net", "", "WIFI:T:nopass;S:open\\:net;;"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(WifiJoinText(row.ssid, row.password), row.expected) << row.name;
    }
}

}  // namespace
}  // namespace skyvane
