#include "core/sharing/ConnectionLinks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace skyvane {
namespace {

// netsh's table as the queue hands it on (blank lines gone), with a name holding spaces, a
// disabled adapter and a row padded with trailing spaces.
const std::string kTable =
    "Admin State    State          Type             Interface Name\n"
    "-------------------------------------------------------------------------\n"
    "Enabled        Connected      Dedicated        Ethernet\n"
    "Enabled        Disconnected   Dedicated        Wi-Fi\n"
    "Disabled       Disconnected   Dedicated        Ethernet 2\n"
    "Enabled        Connected      Dedicated        Local Area Connection* 12   \n"
    "Enabled        Disconnected   Dedicated        USB modem (Huawei)\n";

struct LinkCase {
    const char* connection;
    std::optional<bool> link;
};

TEST(ConnectionLinks, EachRowSaysWhetherItsConnectionHasItsLink) {
    const LinkCase cases[] = {
        {"Ethernet", true},
        {"ethernet", true},  // Windows ignores the case of connection names
        {"Wi-Fi", false},
        {"Ethernet 2", false},
        {"Local Area Connection* 12", true},
        {"USB modem (Huawei)", false},
        {"Cellular", std::nullopt},  // not in the table: nothing is claimed
        {"Ether", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConnectionHasLink(kTable, c.connection), c.link) << c.connection;
        // Windows' own line ends change nothing.
        std::string crlf;
        for (char ch : kTable) {
            crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        }
        EXPECT_EQ(ConnectionHasLink(crlf, c.connection), c.link) << c.connection << " (CRLF)";
    }
}

TEST(ConnectionLinks, AnythingButTheTableClaimsNothing) {
    // The header alone would pass a row for a connection named like its columns.
    for (const char* output : {"", "The following command was not found: interface show interface.\n",
                               "Admin State    State          Type             Interface Name\n"
                               "Enabled        Connected      Dedicated        Ethernet\n"}) {
        EXPECT_EQ(ConnectionHasLink(output, "Ethernet"), std::nullopt) << output;
    }
}

}  // namespace
}  // namespace skyvane
