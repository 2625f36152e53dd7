// The harness's own folders: nothing it makes outlives the test.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/save.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

// The harness removes the folder it made; one it was given stays.
TEST(TestFolders, TheHarnessRemovesOnlyItsOwnFolder) {
    std::string made;
    {
        test::Harness h;
        made = h.dataDir();
        game::CfgSave();
        h.step(1);
        ASSERT_TRUE(fs::exists(made + "/survivor.json"));
    }
    EXPECT_FALSE(fs::exists(made));
    const std::string given = test::TempDir("survivor-given");
    {
        test::HarnessOptions opt;
        opt.dataDir = given;
        test::Harness h(opt);
    }
    EXPECT_TRUE(fs::is_directory(given));
    test::RemoveTempDirs();  // what the end of every test does
    EXPECT_FALSE(fs::exists(given));
}

}  // namespace
