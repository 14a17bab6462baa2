/*
 * Checks that ReplaceFileContents swaps in a file as a whole and cleans up the temporary files
 * that saves leave behind. Each test gets a folder of its own, where settings.dat is the target
 * and any other name counts as a leftover. The cases run from plain replacement through a write
 * that fails midway and a locked leftover to a child process killed while it saves. They judge a
 * save by its return value, the target's content and what else is in the folder.
 */
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace skyvane::platform {
namespace {

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "skyvane-atomic-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    // Gives the owner full rights back first, because entries cannot be deleted from a folder
    // without write permission. The error_code overloads keep a failed cleanup from throwing out
    // of the teardown.
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, ignored);
        fs::remove_all(folder_, ignored);
    }

    std::string Path() const { return folder_ + "/settings.dat"; }

    std::vector<std::string> Temporaries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (name != "settings.dat") {
                names.push_back(name);
            }
        }
        return names;
    }

    // A missing file reads as an empty string, just like an empty one.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string folder_;
};

TEST_F(AtomicFile, ReplacesTheWholeFileAndLeavesNothingBeside) {
    // The first round creates the file, the second replaces content with nothing, and the third
    // fills an empty file again.
    for (const std::string bytes : {"first$$#", "", "a longer second content$$#$$#"}) {
        ASSERT_TRUE(ReplaceFileContents(Path(), bytes)) << "bytes: " << bytes;
        EXPECT_EQ(Read(Path()), bytes);
        EXPECT_EQ(Temporaries(), std::vector<std::string>());
    }
    struct stat info {};
    ASSERT_EQ(stat(Path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(AtomicFile, ADiskThatFillsUpKeepsThePreviousFileAndNoTemporary) {
    ASSERT_TRUE(ReplaceFileContents(Path(), "Previous$$#"));
    // Writes beyond eight bytes fail (EFBIG), for the superuser too.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Only the soft limit is lowered, so the process may raise it again without privileges. The
    // first save has to come before this, since its 11 bytes would already exceed the limit of 8.
    rlimit tight = old;
    tight.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const bool replaced = ReplaceFileContents(Path(), "A replacement longer than eight bytes$$#");
    // Limit and signal handling apply to the whole process, so both are restored before any check
    // can write output.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(Read(Path()), "Previous$$#");
    EXPECT_EQ(Temporaries(), std::vector<std::string>());
}

// A temporary file whose save still runs (its lock is held) stays; an abandoned one goes, and so
// does nothing that merely looks alike.
TEST_F(AtomicFile, TheNextSaveRemovesOnlyAbandonedTemporaries) {
    const std::string held = Path() + kPartialFileMark + "held00";
    const std::string abandoned = Path() + kPartialFileMark + "gone00";
    const std::string unrelated = folder_ + "/settings.dat.backup";
    for (const std::string& path : {held, abandoned, unrelated}) {
        std::ofstream(path) << "x";
    }
    const int holder = open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    // flock belongs to the open file description, so this lock also blocks an attempt made through
    // another open in the same process.
    ASSERT_EQ(flock(holder, LOCK_EX), 0);

    ASSERT_TRUE(ReplaceFileContents(Path(), "new$$#"));
    EXPECT_TRUE(fs::exists(held));
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(unrelated));

    // Closing the only descriptor releases the lock, which turns the held file into an abandoned
    // one for the next save.
    close(holder);
    ASSERT_TRUE(ReplaceFileContents(Path(), "newer$$#"));
    EXPECT_FALSE(fs::exists(held));
    EXPECT_TRUE(fs::exists(unrelated));
}

// Saves killed at random moments: the file is always one whole version, at most the killed
// save's own temporary file is left at any time, and the next save removes it.
TEST_F(AtomicFile, SavesKilledAtRandomLeaveOneWholeFileAndAtMostOneTemporary) {
    constexpr int kRounds = 100;
    constexpr std::size_t kSize = 256 * 1024;
    ASSERT_TRUE(ReplaceFileContents(Path(), std::string(kSize, 'a')));
    // The fixed seed repeats the same delays on each run; where a kill lands in a save still
    // depends on scheduling.
    std::mt19937 random(12);
    std::size_t mostLeft = 0;
    int roundsLeavingOne = 0;
    for (int round = 0; round < kRounds; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot return into the test framework. It
            // cycles from 'b' to 'z', and each version consists of a single repeated letter.
            for (char fill = 'b';; fill = fill == 'z' ? 'b' : static_cast<char>(fill + 1)) {
                ReplaceFileContents(Path(), std::string(kSize, fill));
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        // Reaping the child before looking at the folder makes sure that it can no longer change
        // anything there.
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const std::string contents = Read(Path());
        ASSERT_EQ(contents.size(), kSize) << "round " << round;
        // With the size already checked, contents[0] exists, and one differing byte would reveal a
        // mix of two versions.
        ASSERT_EQ(contents.find_first_not_of(contents[0]), std::string::npos) << "round " << round;
        const std::size_t left = Temporaries().size();
        mostLeft = std::max(mostLeft, left);
        roundsLeavingOne += left == 1 ? 1 : 0;
        ASSERT_LE(left, 1u) << "round " << round;
    }
    ASSERT_TRUE(ReplaceFileContents(Path(), "after$$#"));
    EXPECT_EQ(Temporaries(), std::vector<std::string>());
    EXPECT_EQ(Read(Path()), "after$$#");
    RecordProperty("rounds_leaving_a_temporary", roundsLeavingOne);
    std::cout << kRounds << " killed saves: at most " << mostLeft << " temporary file at a time ("
              << roundsLeavingOne << " rounds left one); after the next save: 0\n";
}

}  // namespace
}  // namespace skyvane::platform
