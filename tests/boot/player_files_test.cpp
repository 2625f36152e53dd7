// The executable on prepared storage folders: the side files "items.json" and
// "missions.json" are never written over unless a copy was kept first; where
// the game keeps its folder; and a picture that cannot be written.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/harness.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int code = -1;
    std::string output;  // standard error
    std::vector<std::string> log;
};

// A headless run of a few frames on `dir`; the state dump goes through a pipe
// so a file-size limit set in `before` does not stop it. It plays the side-view
// scene, whose first start begins the first mission, so both side files are
// written (an arena run starts no mission).
Outcome Launch(const std::string& dir, const std::string& before = "",
               const std::string& extra = "--open-screen sideview") {
    const std::string out = test::TempDir("survivor-files");
    const std::string cmd = "(" + before + " exec timeout 30 " + test::GameBin() + " --headless --frames 30 --data-dir " + dir +
                            " --dump-state - " + extra + " 2> " + out + "/err.txt) | cat > " + out + "/dump.json";
    const int rc = std::system(cmd.c_str());
    Outcome r;
    r.code = WIFEXITED(rc) ? WEXITSTATUS(rc) : 128 + WTERMSIG(rc);
    r.output = test::ReadAll(out + "/err.txt");
    auto dump = nlohmann::json::parse(test::ReadAll(out + "/dump.json"), nullptr, false);
    if (dump.is_object())
        for (const auto& l : dump["log"]) r.log.push_back(l.get<std::string>());
    return r;
}

bool Has(const std::vector<std::string>& log, const std::string& text) {
    for (const auto& l : log)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

std::string Joined(const std::vector<std::string>& log) {
    std::string s;
    for (const auto& l : log) s += l + "\n";
    return s;
}

// What is at a path, as far as the game could change it.
std::string Picture(const std::string& path) {
    std::error_code ec;
    auto st = fs::symlink_status(path, ec);
    if (ec || !fs::exists(st)) return "nothing";
    if (fs::is_directory(st)) {
        std::string out = "folder:";
        for (const auto& e : fs::directory_iterator(path)) out += e.path().filename().string() + ";";
        return out;
    }
    if (fs::is_fifo(st)) return "pipe";
    const auto perms = fs::status(path).permissions();
    std::string out = "file:" + std::to_string(fs::file_size(path)) + ":" + std::to_string(int(perms)) + ":";
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
    std::ifstream in(path, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    head.resize(size_t(in.gcount()));
    fs::permissions(path, perms);
    return out + head;
}

// The stamped copies of `name` in `dir`, by content.
std::multiset<std::string> BadCopies(const std::string& dir, const std::string& name) {
    const std::regex stamped(std::regex_replace(name, std::regex(R"(\.)"), R"(\.)") +
                             R"(\.\d{8}-\d{6}\.\d{2}\.bad)");
    std::multiset<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string f = e.path().filename().string();
        EXPECT_NE(f, name + ".bad") << "the one fixed name a second launch would replace";
        if (std::regex_match(f, stamped)) out.insert(test::ReadAll(e.path()));
    }
    return out;
}

std::string Junk(const std::string& lead, size_t n) {
    std::string s = lead;
    while (s.size() < n) s += " junk junk junk";
    return s;
}

const char* const kSideFiles[] = {"items.json", "missions.json"};

struct HeldCase {
    const char* name;
    std::function<void(const std::string& file)> make;  // puts something at the side file
    const char* logged;                                 // after "<file> "
    const char* before = "";                            // shell set-up for the run
    bool permissionBits = false;                        // relies on read permission (not for root)
};

// A side file out of reach, past the read cap, or damaged with no room for a
// copy is played over on defaults and left exactly as it was.
TEST(PlayerFiles, ASideFileThatWasNotLoadedIsNeverWrittenOver) {
    if (test::GameBin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    const HeldCase cases[] = {
        {"a folder in its place",
         [](const std::string& f) {
             fs::create_directories(f);
             test::WriteAll(f + "/mine.txt", "mine");
         },
         "cannot be read (a folder)"},
        {"a pipe in its place", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
         "cannot be read (not a regular file)"},
        {"no read permission",
         [](const std::string& f) {
             test::WriteAll(f, R"({"unlocks": ["tophat"]})");
             fs::permissions(f, fs::perms::none);
         },
         "cannot be read (Permission denied)", "", true},
        {"past the read cap",
         [](const std::string& f) {
             test::WriteAll(f, "[{\"ID\": \"mine\"}");
             fs::resize_file(f, (8u << 20) + 1);  // sparse: no real disk use
         },
         "is larger than the 8 MiB the game reads"},
        {"damaged on a nearly full disk",
         [](const std::string& f) { test::WriteAll(f, Junk("{\"unlocks\": [\"tophat\"], ", 256u << 10)); },
         "is damaged and no copy could be kept", "trap '' XFSZ; ulimit -f 32;"},
    };
    for (const char* side : kSideFiles) {
        for (const HeldCase& c : cases) {
            SCOPED_TRACE(std::string(side) + ": " + c.name);
            if (c.permissionBits && ::geteuid() == 0) {
                // Root reads files whatever their permission bits; the folder
                // case covers a file out of reach.
                // (Not gtest's skip mark: that would pass the whole test off as skipped.)
                std::printf("note: %s, %s: not tried as root\n", side, c.name);
                continue;
            }
            const std::string dir = test::TempDir("survivor-files");
            const std::string file = dir + "/" + side;
            c.make(file);
            const std::string before = Picture(file);
            Outcome r = Launch(dir, c.before);
            EXPECT_EQ(r.code, 0) << r.output;
            EXPECT_TRUE(Has(r.log, std::string(side) + " " + c.logged)) << Joined(r.log);
            EXPECT_TRUE(Has(r.log, std::string(side) + " " + c.logged + "; it is not written over this launch"));
            EXPECT_TRUE(Has(r.log, std::string("FileWrite: ") + side + " was not loaded and stays as it is"))
                << "the game did try to write it, and was refused";
            EXPECT_EQ(Picture(file), before);
            EXPECT_TRUE(BadCopies(dir, side).empty());
            for (const auto& e : fs::directory_iterator(dir))
                EXPECT_NE(e.path().extension(), ".tmp") << e.path();
            // The other side file is written as usual.
            for (const char* other : kSideFiles)
                if (std::string(other) != side && std::string(c.before).empty())
                    EXPECT_TRUE(fs::is_regular_file(dir + "/" + other)) << other;
            fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
        }
    }
}

// Each damaged launch keeps its own stamped copy before the file is
// replaced, and only the newest five stay.
TEST(PlayerFiles, EachDamagedLaunchKeepsItsOwnCopyAndTheLastFiveStay) {
    if (test::GameBin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    for (const char* side : kSideFiles) {
        SCOPED_TRACE(side);
        const std::string dir = test::TempDir("survivor-files");
        fs::create_directories(dir);
        std::vector<std::string> written;
        for (int launch = 0; launch < 7; ++launch) {
            written.push_back("{\"unlocks\": [\"tophat\"] launch " + std::to_string(launch));
            test::WriteAll(dir + "/" + side, written.back());
            Outcome r = Launch(dir);
            ASSERT_EQ(r.code, 0) << r.output;
            EXPECT_TRUE(Has(r.log, std::string(side) + " is damaged; a copy is kept as " + side + "."))
                << Joined(r.log);
            const size_t first = launch + 1 > 5 ? size_t(launch + 1 - 5) : 0;
            EXPECT_EQ(BadCopies(dir, side), std::multiset<std::string>(written.begin() + long(first), written.end()))
                << "after launch " << launch;
            if (launch >= 5) EXPECT_TRUE(Has(r.log, "removed the oldest damaged copy"));
            // Replaced once the copy was kept: sound JSON again.
            EXPECT_FALSE(nlohmann::json::parse(test::ReadAll(dir + "/" + side), nullptr, false).is_discarded());
        }
    }
}

// A held side file is loaded as usual once it is back in reach.
TEST(PlayerFiles, AHeldSideFileLoadsOnceItCanBeRead) {
    if (test::GameBin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    const std::string dir = test::TempDir("survivor-files");
    fs::create_directories(dir + "/items.json");
    ASSERT_EQ(Launch(dir).code, 0);
    fs::remove_all(dir + "/items.json");
    test::WriteAll(dir + "/items.json", R"({"unlocks": ["tophat"]})");
    Outcome r = Launch(dir);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_FALSE(Has(r.log, "not written over")) << Joined(r.log);
    auto saved = nlohmann::json::parse(test::ReadAll(dir + "/items.json"));
    EXPECT_EQ(saved["unlocks"], nlohmann::json::array({"tophat"}));
    EXPECT_GT(saved["items"].size(), 100u) << "the catalogue was acknowledged and written";
}

// A relative XDG_DATA_HOME is invalid and ignored: the folder is
// ~/.local/share/survivor, not one under the current folder.
TEST(PlayerFiles, ARelativeDataHomeIsIgnored) {
    if (test::GameBin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    const std::string root = test::TempDir("survivor-xdg");
    fs::create_directories(root + "/home");
    fs::create_directories(root + "/cwd");
    const std::string env = "cd " + root + "/cwd && HOME=" + root + "/home ";
    auto run = [&](const std::string& xdg) {
        const std::string cmd =
            env + "XDG_DATA_HOME=" + xdg + " timeout 30 " + test::GameBin() + " --headless --frames 30 > /dev/null 2>&1";
        const int rc = std::system(cmd.c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    };
    for (const char* relative : {"rel/data", "./data", "data"}) {
        SCOPED_TRACE(relative);
        ASSERT_EQ(run(relative), 0);
        EXPECT_TRUE(fs::is_regular_file(root + "/home/.local/share/survivor/items.json"));
        EXPECT_TRUE(fs::is_empty(root + "/cwd")) << "nothing under the current folder";
        fs::remove_all(root + "/home/.local");
    }
    // An absolute one is still taken.
    ASSERT_EQ(run(root + "/xdg"), 0);
    EXPECT_TRUE(fs::is_regular_file(root + "/xdg/survivor/items.json"));
    EXPECT_FALSE(fs::exists(root + "/home/.local"));
}

// A picture that cannot be written fails the run with a message; a regular
// file is replaced whole or not at all.
TEST(PlayerFiles, AScreenshotThatCannotBeWrittenFailsTheRun) {
    if (test::GameBin().empty()) GTEST_SKIP() << "SURVIVOR_BIN not set";
    const std::string dir = test::TempDir("survivor-files");
    fs::create_directories(dir + "/data");
    auto shoot = [&](const std::string& to, const std::string& before = "") {
        const std::string cmd = "(" + before + " exec timeout 30 " + test::GameBin() +
                                " --headless --frames 10 --data-dir " + dir + "/data --screenshot 5:" + to + ") 2> " +
                                dir + "/err.txt > /dev/null";
        const int rc = std::system(cmd.c_str());
        return std::make_pair(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, test::ReadAll(dir + "/err.txt"));
    };
    auto [code, err] = shoot("/dev/full");
    EXPECT_EQ(code, 1) << err;
    EXPECT_NE(err.find("could not write the screenshot of frame 5 to '/dev/full'"), std::string::npos) << err;
    EXPECT_NE(err.find("No space left on device"), std::string::npos) << err;

    // A regular file over a size limit: the old picture stays whole and no
    // temporary file is left.
    test::WriteAll(dir + "/old.png", "old picture");
    std::tie(code, err) = shoot(dir + "/old.png", "trap '' XFSZ; ulimit -f 4;");
    EXPECT_EQ(code, 1) << err;
    EXPECT_NE(err.find("could not write the screenshot of frame 5"), std::string::npos) << err;
    EXPECT_EQ(test::ReadAll(dir + "/old.png"), "old picture");
    for (const auto& e : fs::directory_iterator(dir)) EXPECT_NE(e.path().extension(), ".tmp") << e.path();

    // And written whole when it can be.
    std::tie(code, err) = shoot(dir + "/old.png");
    EXPECT_EQ(code, 0) << err;
    EXPECT_EQ(test::ReadAll(dir + "/old.png").substr(1, 3), "PNG");
}

}  // namespace
