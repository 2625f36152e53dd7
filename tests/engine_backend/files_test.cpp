/*
 * Runs the storage functions on a real folder under the system's temporary path and checks both
 * what they return and what is on disk. SetUp points the module at deep/store inside root, which
 * leaves room in root to plant files outside the storage folder. That setting belongs to the
 * module, not the fixture, so it has to be made before any other call. Names given to the
 * functions are relative to the storage folder, and a refused or failed call reports through its
 * return value.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("survivor_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The test name keeps tests apart, but the same folder name can come up again in another
        // run, so leftovers are cleared first.
        fs::remove_all(root);
        files::SetStorageDir((root / "deep" / "store").string());
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(FilesTest, StorageDirIsCreatedWithParents) {
    EXPECT_TRUE(fs::is_directory(root / "deep" / "store"));
}

TEST_F(FilesTest, WriteReadBackReplaceAndRemove) {
    EXPECT_FALSE(files::Exists("save.json"));
    EXPECT_FALSE(files::ReadText("save.json").has_value());
    ASSERT_TRUE(files::WriteText("save.json", "{\"a\":1}"));
    EXPECT_EQ(files::ReadText("save.json").value(), "{\"a\":1}");
    // Binary-safe and replaced whole.
    std::string bin("x\0y\n\xff", 5);
    // The length of 5 keeps the zero byte in the string. The text is also shorter than the 7 bytes
    // it replaces, so a tail of the old content would show.
    ASSERT_TRUE(files::WriteText("save.json", bin));
    EXPECT_EQ(files::ReadText("save.json").value(), bin);
    ASSERT_TRUE(files::WriteText("save.json", ""));
    // An empty file reads as an empty string, which is not the same as the missing optional of a
    // file that does not exist.
    EXPECT_EQ(files::ReadText("save.json").value(), "");
    EXPECT_TRUE(files::Remove("save.json"));
    EXPECT_FALSE(files::Exists("save.json"));
    EXPECT_FALSE(files::Remove("save.json"));
}

TEST_F(FilesTest, WriteLeavesNoTemporaryFilesAndCreatesSubfolders) {
    ASSERT_TRUE(files::WriteText("slots/one.json", "1"));
    ASSERT_TRUE(files::WriteText("slots/one.json", "11"));
    ASSERT_TRUE(files::WriteText("slots/two.json", "2"));
    std::vector<std::string> onDisk;
    // Looks at the folder directly, since List leaves temporary names out and could not show one
    // left behind.
    for (auto& e : fs::directory_iterator(root / "deep" / "store" / "slots")) onDisk.push_back(e.path().filename());
    // directory_iterator gives no fixed order. List is compared without sorting, so it has to
    // return its names sorted.
    std::sort(onDisk.begin(), onDisk.end());
    EXPECT_EQ(onDisk, (std::vector<std::string>{"one.json", "two.json"}));
    EXPECT_EQ(files::List("slots"), (std::vector<std::string>{"one.json", "two.json"}));
    EXPECT_EQ(files::List("slots/"), (std::vector<std::string>{"one.json", "two.json"}));
    // The root lists files only, not folders.
    ASSERT_TRUE(files::WriteText("top.txt", "t"));
    EXPECT_EQ(files::List(), (std::vector<std::string>{"top.txt"}));
    EXPECT_TRUE(files::List("missing").empty());
}

TEST_F(FilesTest, CopyDuplicatesContent) {
    ASSERT_TRUE(files::WriteText("a.txt", "hello"));
    ASSERT_TRUE(files::Copy("a.txt", "backup/a.txt"));
    EXPECT_EQ(files::ReadText("backup/a.txt").value(), "hello");
    EXPECT_FALSE(files::Copy("nope.txt", "b.txt"));
    // A copy whose source is missing must not leave an empty target behind.
    EXPECT_FALSE(files::Exists("b.txt"));
}

TEST_F(FilesTest, RefusedNames) {
    // Plant a file outside the storage folder that a bad name would reach.
    std::ofstream(root / "outside.txt") << "secret";
    // From deep/store, "../../outside.txt" leads to the planted file. "a/.." stays inside but
    // names the storage folder itself, and backslashes and drive letters are refused here too,
    // although they are ordinary characters in a POSIX name.
    const char* bad[] = {"", "..", "../outside.txt", "../../outside.txt", "a/../../outside.txt", "a/..",
                         "/etc/passwd", "a\\b.txt", "..\\x", "c:/x"};
    for (const char* name : bad) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files::ValidName(name));
        // A refused name gives an empty path, so callers have to check for that before they use
        // the result.
        EXPECT_EQ(files::FullPath(name), "");
        EXPECT_FALSE(files::WriteText(name, "x"));
        EXPECT_FALSE(files::ReadText(name).has_value());
        EXPECT_FALSE(files::Exists(name));
        EXPECT_FALSE(files::Remove(name));
        EXPECT_FALSE(files::Copy("x", name));
    }
    EXPECT_TRUE(files::List("..").empty());
    // Remove was called with a name that leads here, so the file still being there shows that it
    // was refused and not just reported as failed.
    EXPECT_TRUE(fs::exists(root / "outside.txt"));
    // Dots inside names are fine.
    for (const char* name : {"a..b", "..a", "dir/.hidden", "v1.2/save.json"}) {
        SCOPED_TRACE(name);
        // Two dots are refused only as a whole path part, not within a longer name or at its
        // start.
        EXPECT_TRUE(files::ValidName(name));
        EXPECT_TRUE(files::WriteText(name, "ok"));
    }
}

TEST_F(FilesTest, WriteOntoAFolderFailsAndKeepsIt) {
    ASSERT_TRUE(files::WriteText("dir/inner.txt", "x"));
    EXPECT_FALSE(files::WriteText("dir", "y"));
    // The failed write must not have replaced or emptied the folder that holds the name.
    EXPECT_EQ(files::ReadText("dir/inner.txt").value(), "x");
    EXPECT_FALSE(files::ReadText("dir").has_value());
}

// Probe tells a missing name from one that is there but cannot be read, and
// never opens a pipe in a way that could wait for a writer.
TEST_F(FilesTest, ProbeTellsMissingFromUnreadable) {
    const fs::path store = root / "deep" / "store";
    ASSERT_TRUE(files::WriteText("file.json", "{}"));
    fs::create_directories(store / "folder.json");
    // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test
    // here.
    ASSERT_EQ(::mkfifo((store / "pipe.json").c_str(), 0644), 0);
    fs::create_symlink(store / "nowhere.json", store / "dangling.json");
    // Links are followed: this one is judged as the device behind it, and the one above is missing
    // because its target was never made.
    fs::create_symlink("/dev/null", store / "device.json");
    ASSERT_TRUE(files::WriteText("a/b.json", "{}"));
    struct Case {
        const char* name;
        files::Presence presence;
        const char* why;
    } cases[] = {
        {"file.json", files::Presence::Readable, "readable"},
        {"missing.json", files::Presence::Missing, "missing"},
        {"file.json/below", files::Presence::Missing, "missing"},
        {"dangling.json", files::Presence::Missing, "missing"},
        {"folder.json", files::Presence::Unreadable, "a folder"},
        {"pipe.json", files::Presence::Unreadable, "not a regular file"},
        {"device.json", files::Presence::Unreadable, "not a regular file"},
        {"../outside.json", files::Presence::Missing, "not a name in the storage folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        // The reason is filled in for each result, even Readable. A path that goes through a file,
        // such as file.json/below, counts as missing, and so does a refused name, though with a
        // reason of its own.
        EXPECT_EQ(files::Probe(c.name, &why), c.presence);
        EXPECT_EQ(why, c.why);
    }
    // Root passes over permission bits, so the folder would stay open and the check would fail.
    if (::geteuid() != 0) {
        // The file exists but can no longer be looked up through its folder, which must not be
        // reported as missing.
        fs::permissions(store / "a", fs::perms::none);
        std::string why;
        EXPECT_EQ(files::Probe("a/b.json", &why), files::Presence::Unreadable);
        EXPECT_EQ(why, "Permission denied");
        // Gives the rights back so that TearDown can delete the folder's content.
        fs::permissions(store / "a", fs::perms::owner_all);
    }
}

// Only the temporary names WriteText makes, of writers that are gone or long
// done, are removed; List never shows any of them.
TEST_F(FilesTest, StaleTemporaryFilesAreRemoved) {
    const fs::path store = root / "deep" / "store";
    auto plant = [&](const std::string& n) { std::ofstream(store / n) << "part"; };
    // The number after the file name is the id of the writing process. With this process's own id
    // and a fresh time, the file counts as still being written and must stay.
    const std::string mine = ".save.json." + std::to_string(::getpid()) + ".5.tmp";
    // 4194999 is above the highest process id Linux hands out, 4194304, so that writer is gone.
    // Process 1 is running, so its file can only go by age.
    for (const char* n : {".save.json.4194999.1.tmp", ".save.json.1.2.tmp", ".x.tmp", ".save.json.abc.1.tmp",
                          "save.json.4194999.1.tmp"})
        plant(n);
    plant(mine);
    // Only this file is made old; the one from the vanished process is removed although it is new.
    fs::last_write_time(store / ".save.json.1.2.tmp", fs::file_time_type::clock::now() - std::chrono::minutes(11));
    EXPECT_EQ(files::RemoveStaleTemps(), (std::vector<std::string>{".save.json.1.2.tmp", ".save.json.4194999.1.tmp"}));
    // These stay for different reasons: no process id at all, one that is not a number, no leading
    // dot, and a live writer.
    const std::vector<std::string> kept{".x.tmp", ".save.json.abc.1.tmp", "save.json.4194999.1.tmp", mine};
    for (const std::string& n : kept)
        EXPECT_TRUE(fs::exists(store / n)) << n;
    EXPECT_TRUE(files::RemoveStaleTemps().empty());
}

TEST_F(FilesTest, BundledFilesReadFromTheBundleDir) {
    fs::create_directories(root / "bundle" / "lang");
    std::ofstream(root / "bundle" / "lang" / "en.json") << "{}";
    files::SetBundleDir((root / "bundle").string());
    EXPECT_EQ(files::ReadBundled("lang/en.json").value(), "{}");
    EXPECT_FALSE(files::ReadBundled("lang/xx.json").has_value());
    // This path would lead back to the real en.json, so it fails because of the ".." and not
    // because nothing is there.
    EXPECT_FALSE(files::ReadBundled("../bundle/lang/en.json").has_value());
}

}  // namespace
