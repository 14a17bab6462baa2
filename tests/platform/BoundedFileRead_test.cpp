/*
 * Runs ReadFileBounded over a table of paths in a real temporary folder and compares both the
 * outcome and the bytes handed back. The fixture makes a new folder for each test and removes it
 * afterwards.
 */
#include "platform/BoundedFileRead.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace skyvane::platform {
namespace {

namespace fs = std::filesystem;

class BoundedFileReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "skyvane-read-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = folder_ + "/" + name;
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before anyone reads it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string folder_;
};

// What a reader gets for each kind of thing in a file's place: a link is never followed, even
// to a readable file, and a file past the bound is not read at all.
TEST_F(BoundedFileReadTest, ReadsOnlyAPlainFileWithinTheBound) {
    const std::string target = Write("target", "secret of another file");
    const std::string atBound = Write("at-bound", std::string(32, 'a'));
    // The bound below is 32 bytes: a file of exactly 32 is read, one of 33 is refused.
    const std::string pastBound = Write("past-bound", std::string(33, 'a'));
    const std::string link = folder_ + "/link";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    const std::string dangling = folder_ + "/dangling";
    // The link itself exists, so it must count as NotAFile and not as Missing.
    ASSERT_EQ(symlink((folder_ + "/none").c_str(), dangling.c_str()), 0);
    const std::string fifo = folder_ + "/fifo";
    // Nobody writes to this pipe, so a reader that opened it in the ordinary blocking way would
    // hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder_ + "/folder");
    struct Row {
        const char* name;
        std::string path;
        FileRead expected;
        std::string bytes;
    };
    const Row rows[] = {
        {"a file", target, FileRead::Read, "secret of another file"},
        {"a file at the bound", atBound, FileRead::Read, std::string(32, 'a')},
        {"a file one byte past it", pastBound, FileRead::TooLarge, ""},
        {"a link to a file", link, FileRead::NotAFile, ""},
        {"a link to nothing", dangling, FileRead::NotAFile, ""},
        {"a named pipe", fifo, FileRead::NotAFile, ""},
        {"a folder", folder_ + "/folder", FileRead::NotAFile, ""},
        {"nothing", folder_ + "/none", FileRead::Missing, ""},
    };
    for (const Row& row : rows) {
        // Filled beforehand to show that every refusal empties the caller's string.
        std::string bytes = "left over";
        EXPECT_EQ(ReadFileBounded(row.path, 32, bytes), row.expected) << row.name;
        EXPECT_EQ(bytes, row.bytes) << row.name;
    }
}

}  // namespace
}  // namespace skyvane::platform
