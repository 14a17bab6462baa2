#include "core/text/Split.h"

#include <gtest/gtest.h>

namespace skyvane {
namespace {

TEST(Split, EveryPieceBetweenSeparatorsEmptyOnesIncluded) {
    struct Row {
        const char* text;
        std::vector<std::string> pieces;
    };
    const Row rows[] = {
        {"", {""}},
        {"start", {"start"}},
        {"configure a b", {"configure", "a", "b"}},
        {"a  b", {"a", "", "b"}},
        {" lead", {"", "lead"}},
        {"trail ", {"trail", ""}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SplitAt(row.text, ' '), row.pieces) << '"' << row.text << '"';
    }
    EXPECT_EQ(SplitAt("0,3,{id},TmFtZQ==", ','), (std::vector<std::string>{"0", "3", "{id}", "TmFtZQ=="}));
}

}  // namespace
}  // namespace skyvane
