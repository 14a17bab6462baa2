/*
 * Checks how a client's name is read out of the text ping prints. NameFromPingOutput gets the
 * output and the address asked about, and returns the name, or an empty string when there is none.
 * Whole outputs come from fixture files and single lines are written inline, while the command
 * line is compared as text without running it.
 */
#include "core/clients/PingName.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace skyvane {
namespace {

std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(SKYVANE_TEST_DATA) + "/ping/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Several rows expect no name, so a missing fixture would pass unnoticed without this check.
    EXPECT_FALSE(bytes.str().empty()) << "cannot read fixture " << name;
    return bytes.str();
}

TEST(ClientsPingName, Outputs) {
    const std::pair<const char*, const char*> rows[] = {
        {"named.txt", "phone"},
        {"named_lf_only.txt", "Johns-iPad"},
        // The name comes from the lookup, before any echo: a silent device is still named.
        {"named_timed_out.txt", "android-5f2a"},
        {"unnamed.txt", ""},
        {"unnamed_timed_out.txt", ""},
        {"dns_name.txt", ""},
        {"unreachable.txt", ""},
    };
    for (const auto& [file, name] : rows) {
        EXPECT_EQ(NameFromPingOutput(ReadFixture(file), "192.168.137.57"), name) << file;
    }
}

TEST(ClientsPingName, OnlyTheAskedAddressCounts) {
    const std::string named = ReadFixture("named.txt");
    EXPECT_EQ(NameFromPingOutput(named, "192.168.137.5"), "");
    EXPECT_EQ(NameFromPingOutput(named, "192.168.137.57"), "phone");
}

TEST(ClientsPingName, Lines) {
    // The name is what stands before ".mshome.net" and directly ahead of the bracketed address.
    // Inner dots stay ("a.b"), and text before a carriage return is dropped.
    const std::pair<const char*, const char*> rows[] = {
        {"Pinging a.mshome.net [10.0.0.2] with 32 bytes of data:\n", "a"},
        {"Pinging a.b.mshome.net [10.0.0.2] with 32 bytes of data:\n", "a.b"},
        {"Pinging MSHOME.mshome.net [10.0.0.2] with 32 bytes of data:\n", "MSHOME"},
        {"Pinging a.mshome.net.lan [10.0.0.2] with 32 bytes of data:\n", "a"},
        {"Pinging .mshome.net [10.0.0.2] with 32 bytes of data:\n", ""},
        {"Pinging 10.0.0.2 with 32 bytes of data: (mshome.net)\n", ""},
        {"Pinging host [10.0.0.2] via x.mshome.net\n", ""},
        {"Pinging a\rphone.mshome.net [10.0.0.2] with 32 bytes of data:\n", "phone"},
        {"", ""},
    };
    for (const auto& [output, name] : rows) {
        EXPECT_EQ(NameFromPingOutput(output, "10.0.0.2"), name) << output;
    }
}

TEST(ClientsPingName, Command) {
    EXPECT_EQ(NameQueryCommand("192.168.137.57"), "cmd /d /c ping -a -n 1 -i 1 -w 1 192.168.137.57");
}

}  // namespace
}  // namespace skyvane
