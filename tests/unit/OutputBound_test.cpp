// The bound on what the program keeps of a child's output: everything up to it, nothing past it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/OutputBound.h"

namespace skyvane {
namespace {

// Each row lists the sizes of the pieces fed to a sink with a bound of 16 bytes. 10 + 6 meets the
// bound and is kept, 10 + 7 is one byte over. Passing the bound empties the result altogether:
// Bytes returns no text then, not the first 16 bytes.
TEST(BoundedOutput, KeepsEverythingUpToTheBoundAndNothingOnceItIsPassed) {
    struct Row {
        const char* name;
        std::vector<std::size_t> pieces;
        bool overflowed;
    };
    const Row rows[] = {
        {"nothing", {}, false},
        {"one piece at the bound", {16}, false},
        {"pieces that meet the bound", {10, 6}, false},
        {"one byte past it", {10, 7}, true},
        {"a piece larger than the bound", {17}, true},
        {"more after the bound was passed", {17, 1, 1}, true},
        {"empty pieces after the bound", {16, 0, 0}, false},
    };
    for (const Row& row : rows) {
        BoundedOutput sink(16);
        std::string expected;
        for (const std::size_t size : row.pieces) {
            const std::string piece(size, 'x');
            sink.Append(piece.data(), piece.size());
            expected += piece;
        }
        EXPECT_EQ(sink.Overflowed(), row.overflowed) << row.name;
        EXPECT_EQ(sink.Bytes(), row.overflowed ? std::string() : expected) << row.name;
    }
}

// A sink built without an argument must agree with kCommandOutputLimit to the byte: exactly that
// many bytes still fit, and one more sets the overflow.
TEST(BoundedOutput, TheCommandBoundIsOneMebibyte) {
    BoundedOutput sink;
    const std::string piece(kCommandOutputLimit, 'x');
    sink.Append(piece.data(), piece.size());
    EXPECT_FALSE(sink.Overflowed());
    sink.Append("x", 1);
    EXPECT_TRUE(sink.Overflowed());
}

}  // namespace
}  // namespace skyvane
