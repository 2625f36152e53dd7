#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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
    ASSERT_TRUE(files::WriteText("save.json", bin));
    EXPECT_EQ(files::ReadText("save.json").value(), bin);
    ASSERT_TRUE(files::WriteText("save.json", ""));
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
    for (auto& e : fs::directory_iterator(root / "deep" / "store" / "slots")) onDisk.push_back(e.path().filename());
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
    EXPECT_FALSE(files::Exists("b.txt"));
}

TEST_F(FilesTest, RefusedNames) {
    // Plant a file outside the storage folder that a bad name would reach.
    std::ofstream(root / "outside.txt") << "secret";
    const char* bad[] = {"", "..", "../outside.txt", "../../outside.txt", "a/../../outside.txt", "a/..",
                         "/etc/passwd", "a\\b.txt", "..\\x", "c:/x"};
    for (const char* name : bad) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files::ValidName(name));
        EXPECT_EQ(files::FullPath(name), "");
        EXPECT_FALSE(files::WriteText(name, "x"));
        EXPECT_FALSE(files::ReadText(name).has_value());
        EXPECT_FALSE(files::Exists(name));
        EXPECT_FALSE(files::Remove(name));
        EXPECT_FALSE(files::Copy("x", name));
    }
    EXPECT_TRUE(files::List("..").empty());
    EXPECT_TRUE(fs::exists(root / "outside.txt"));
    // Dots inside names are fine.
    for (const char* name : {"a..b", "..a", "dir/.hidden", "v1.2/save.json"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(files::ValidName(name));
        EXPECT_TRUE(files::WriteText(name, "ok"));
    }
}

TEST_F(FilesTest, WriteOntoAFolderFailsAndKeepsIt) {
    ASSERT_TRUE(files::WriteText("dir/inner.txt", "x"));
    EXPECT_FALSE(files::WriteText("dir", "y"));
    EXPECT_EQ(files::ReadText("dir/inner.txt").value(), "x");
    EXPECT_FALSE(files::ReadText("dir").has_value());
}

TEST_F(FilesTest, BundledFilesReadFromTheBundleDir) {
    fs::create_directories(root / "bundle" / "lang");
    std::ofstream(root / "bundle" / "lang" / "en.json") << "{}";
    files::SetBundleDir((root / "bundle").string());
    EXPECT_EQ(files::ReadBundled("lang/en.json").value(), "{}");
    EXPECT_FALSE(files::ReadBundled("lang/xx.json").has_value());
    EXPECT_FALSE(files::ReadBundled("../bundle/lang/en.json").has_value());
}

}  // namespace
