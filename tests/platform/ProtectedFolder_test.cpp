// The data folder of what runs elevated, on the simulated host: made when missing, kept while it is
// the program's own and writable by nobody else, and made anew when something else stands there.
#include "platform/ProtectedFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace skyvane::platform {
namespace {

namespace fs = std::filesystem;

// Checks EnsureProtectedFolder against a real directory tree: a test puts something, or nothing,
// at the folder's path, makes the call, then compares the returned FolderCheck and what stands on
// disk. SetUp makes a private temporary root with a neighbour folder whose kept.txt must outlive
// the calls, and TearDown removes the whole root. Repeating the call shows that a folder just made
// is accepted as it stands.
class ProtectedFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's in place, so it needs this writable string,
        // and root_ can be taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "skyvane-data-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        // The trailing slash lets file names be appended directly; planting uses the same path
        // without it, since a link cannot be created at a name ending in a slash.
        folder_ = root_ + "/Skyvane/";
        elsewhere_ = root_ + "/elsewhere";
        fs::create_directory(elsewhere_);
        std::ofstream(elsewhere_ + "/kept.txt") << "the user's own";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    // lstat reports a link as a link, so S_ISDIR fails for one left in place; a path that cannot
    // be read gives 0, which is no directory either.
    static mode_t Mode(const std::string& path) {
        struct stat info {};
        return lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
    }
    std::string root_;
    std::string folder_;
    std::string elsewhere_;
};

TEST_F(ProtectedFolderTest, AMissingFolderIsMadeForTheOwnerAloneAndThenTrusted) {
    EXPECT_EQ(EnsureProtectedFolder(folder_), FolderCheck::Recreated);
    EXPECT_TRUE(S_ISDIR(Mode(folder_)));
    EXPECT_EQ(Mode(folder_) & 07777, 0755u);
    std::ofstream(folder_ + "ics.vbs") << "kept";
    EXPECT_EQ(EnsureProtectedFolder(folder_), FolderCheck::Trusted);
    EXPECT_TRUE(fs::exists(folder_ + "ics.vbs"));
}

// Whatever else stands in the folder's place: a link is removed without ever being followed (what
// it points to keeps all it holds), and a folder others could write goes aside whole.
TEST_F(ProtectedFolderTest, ALinkOrAFolderOthersCanWriteIsSetAsideAndTheFolderMadeAnew) {
    struct Row {
        const char* what;
        std::function<void(const std::string&)> plant;
        bool setAside;
    };
    const Row rows[] = {
        {"a link to the user's folder",
         [&](const std::string& at) { ASSERT_EQ(symlink(elsewhere_.c_str(), at.c_str()), 0); }, false},
        {"a link to nothing",
         [&](const std::string& at) { ASSERT_EQ(symlink("/nonexistent", at.c_str()), 0); }, false},
        {"a file", [&](const std::string& at) { std::ofstream(at) << "x"; }, false},
        {"a folder everyone can write",
         [&](const std::string& at) {
             fs::create_directory(at);
             std::ofstream(at + "/ics.vbs") << "planted";
             ::chmod(at.c_str(), 0777);
         },
         true},
        {"a folder its group can write",
         [&](const std::string& at) {
             fs::create_directory(at);
             ::chmod(at.c_str(), 0775);
         },
         true},
    };
    const std::string at = root_ + "/Skyvane";
    for (const Row& row : rows) {
        std::error_code ignored;
        fs::remove_all(at, ignored);
        // Without this the folder set aside by the fourth row would still hold this name in the
        // fifth, and that row's check could pass on the leftover.
        fs::remove_all(at + ".untrusted-1", ignored);
        row.plant(at);
        EXPECT_EQ(EnsureProtectedFolder(folder_), FolderCheck::Recreated) << row.what;
        EXPECT_TRUE(S_ISDIR(Mode(at))) << row.what;
        EXPECT_EQ(Mode(at) & 07777, 0755u) << row.what;
        // An empty folder shows that the planted ics.vbs was not carried over.
        EXPECT_TRUE(fs::is_empty(at)) << row.what;
        EXPECT_EQ(fs::exists(at + ".untrusted-1"), row.setAside) << row.what;
        EXPECT_TRUE(fs::exists(elsewhere_ + "/kept.txt")) << row.what;
        EXPECT_EQ(EnsureProtectedFolder(folder_), FolderCheck::Trusted) << row.what;
    }
}

TEST_F(ProtectedFolderTest, AFolderAnotherAccountOwnsIsSetAside) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can give a folder away";
    }
    const std::string at = root_ + "/Skyvane";
    fs::create_directory(at);
    ::chmod(at.c_str(), 0755);
    // With the mode already 0755, the foreign owner is the one thing left to object to.
    ASSERT_EQ(::chown(at.c_str(), 65534, 65534), 0);
    EXPECT_EQ(EnsureProtectedFolder(folder_), FolderCheck::Recreated);
    EXPECT_TRUE(fs::exists(at + ".untrusted-1"));
    struct stat info {};
    ASSERT_EQ(lstat(at.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, geteuid());
}

TEST_F(ProtectedFolderTest, AFolderThatCannotBeMadeIsRefused) {
    EXPECT_EQ(EnsureProtectedFolder(root_ + "/missing/parent/Skyvane/"), FolderCheck::Refused);
}

}  // namespace
}  // namespace skyvane::platform
