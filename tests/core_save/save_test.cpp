// Save file, settings and the file routines, through a booted headless game.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

#include "core/config.h"
#include "core/save.h"
#include "engine/files.h"
#include "platform/analytics.h"
#include "support/harness.h"

namespace {

using eng::Value;
namespace fs = std::filesystem;

// A data folder that already holds `save` as survivor.json, then a booted game.
std::unique_ptr<test::Harness> BootWithSave(const std::string& save) {
    // The file has to be in place before the harness is built, because the load happens while the
    // game boots. Callers read settings straight after this returns, without stepping a frame.
    std::string dir = test::TempDir("survivor-save");
    test::WriteAll(dir + "/survivor.json", save);
    test::HarnessOptions opt;
    opt.dataDir = dir;
    return std::make_unique<test::Harness>(opt);
}

// The -999 is a fallback that no test here expects, so a setting without a number fails the
// comparison and can't pass as a real 0.
double Num(std::string_view key) { return game::Cfg(key).num(-999); }

// The bad copies of survivor.json in `dir`, oldest first.
std::vector<std::string> BadCopies(const std::string& dir) {
    // Eight digits, a dash, six digits, a dot, two digits and ".bad". regex_match has to cover the
    // whole name, so survivor.json itself and temporary files are not counted.
    static const std::regex name(R"(survivor\.json\.\d{8}-\d{6}\.\d{2}\.bad)");
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (std::regex_match(e.path().filename().string(), name)) out.push_back(e.path().string());
    // directory_iterator gives no fixed order. The digit fields have fixed widths, so sorting the
    // paths as text also sorts them by number.
    std::sort(out.begin(), out.end());
    return out;
}

// Two launches share one folder. The inner scope ends the first game before the file is inspected
// and the second game boots, so what the second one shows has to come through survivor.json.
TEST(SaveData, SettingsStatsAndUnlocksSurviveARestart) {
    const std::string dir = test::TempDir("survivor-save");
    {
        test::HarnessOptions first;
        first.dataDir = dir;
        test::Harness h(first);
        auto& c = game::config();
        game::CfgSet("cfgMusicLevel", 0.25);
        game::CfgSet("cfgLanguage", "de");
        game::CfgSet("cfgShowBlood", true);
        c.statsTotal["coins"] = 1234;
        c.statsBest["enemiesKilled"] = 77;
        c.unlocks["itemHatCap"] = 3;
        c.inventories[0]["slotHead"] = "tophat";
        // CfgSave only asks for the save; the step after it does the write and lowers saveNeeded.
        // Without that step the file check below would run too early.
        game::CfgSave();
        h.step(1);
        EXPECT_FALSE(c.saveNeeded);
        ASSERT_TRUE(fs::exists(dir + "/survivor.json"));
    }
    Value saved = Value::parse(test::ReadAll(dir + "/survivor.json"));
    ASSERT_TRUE(saved.isRecord());
    for (const char* member : {"time", "version", "cfg", "inventories", "stats", "unlocks"})
        EXPECT_TRUE(saved.has(member)) << member;
    EXPECT_EQ(saved.get("version").num(), 1);
    // All four inventories are written, although only slotHead of inventory 0 was changed here.
    EXPECT_EQ(saved.get("inventories").size(), 4u);

    test::HarnessOptions opt;
    opt.dataDir = dir;
    test::Harness h(opt);
    auto& c = game::config();
    EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 0.25);
    EXPECT_EQ(game::Cfg("cfgLanguage").str(), "de");
    EXPECT_TRUE(game::Cfg("cfgShowBlood").truthy());
    EXPECT_EQ(c.unlocks.get("itemHatCap").num(), 3);
    EXPECT_EQ(c.inventories[0].get("slotHead").str(), "tophat");
    // Statistics come back into keys the stores hold.
    c.statsTotal["coins"] = 0;
    // Both counters are zeroed so that 1234 and 77 can only come from the reload, not from values
    // already in memory.
    c.statsBest["enemiesKilled"] = 0;
    game::DataLoad();
    EXPECT_EQ(c.statsTotal.get("coins").num(), 1234);
    EXPECT_EQ(c.statsBest.get("enemiesKilled").num(), 77);
    // A sound file must not be treated as damaged, neither at boot nor by the second DataLoad.
    EXPECT_TRUE(BadCopies(dir).empty());
}

TEST(SaveData, SaveRequestsInOneFrameGiveOneWrite) {
    test::Harness h;
    const std::string file = h.dataDir() + "/survivor.json";
    h.step(200);  // past the run start's own level changes
    // One more frame lets a save that is still pending go out, so the assertion on saveNeeded
    // starts from a quiet state.
    h.step(1);
    // With the file gone, its reappearance is the proof of a write. The test repeats this trick
    // below to show that no second write follows.
    fs::remove(file);
    ASSERT_FALSE(game::config().saveNeeded);

    // The third argument asks for a save. Together with IniSaveSettings this makes three requests
    // in one frame, which must end in a single write holding the latest values.
    game::CfgSet("cfgMusicLevel", 0.5, true);
    game::CfgSet("cfgSoundLevel", 0.4, true);
    game::IniSaveSettings();
    EXPECT_TRUE(game::config().saveNeeded);
    EXPECT_FALSE(fs::exists(file));  // nothing is written before the begin-frame update
    h.step(1);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(game::config().saveNeeded);
    Value saved = Value::parse(test::ReadAll(file));
    EXPECT_DOUBLE_EQ(saved.get("cfg").get("cfgSoundLevel").num(), 0.4);

    fs::remove(file);
    h.step(1);
    EXPECT_FALSE(fs::exists(file)) << "a second write followed the coalesced one";
}

TEST(SaveData, DefaultsWithoutAFile) {
    test::Harness h;
    EXPECT_TRUE(game::Cfg("cfgFirstRun").truthy());
    EXPECT_TRUE(game::Cfg("cfgGpsLogin").truthy());
    EXPECT_EQ(game::Cfg("cfgLanguage").str(), "en");
    EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 0.3);
    EXPECT_DOUBLE_EQ(Num("cfgSoundLevel"), 0.6);
    EXPECT_DOUBLE_EQ(Num("cfgMusicPrevious"), 0);
    EXPECT_DOUBLE_EQ(Num("cfgSoundPrevious"), 0);
    EXPECT_DOUBLE_EQ(Num("cfgLastAdTime"), 0);
    // This setting has no default, so it reads as undefined, not as false. Later tests use it to
    // see whether a refused value leaves a key without a default untouched.
    EXPECT_TRUE(game::Cfg("cfgScreenShake").isUndefined());
    EXPECT_TRUE(BadCopies(h.dataDir()).empty());
}

TEST(SaveData, EmptyObjectAndZeroLevelsAreSound) {
    {
        // An empty record is valid: each missing part takes its default and no damaged copy is
        // made.
        auto h = BootWithSave("{}");
        EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 0.3);
        EXPECT_EQ(game::config().unlocks.size(), 0u);
        // Inventories 0 and 1 are rebuilt with every slot empty.
        for (int i = 0; i < 2; ++i)
            for (const auto& slot : game::config().invSlots)
                EXPECT_EQ(game::config().inventories[i].get(slot).str(), "itemNone") << i << " " << slot;
        EXPECT_TRUE(BadCopies(h->dataDir()).empty());
    }
    {
        // Zero is a real level, the sound switched off. A load that took 0 for "not set" would
        // bring back 0.3 and 0.6.
        auto h = BootWithSave(R"({"cfg":{"cfgMusicLevel":0,"cfgSoundLevel":0}})");
        EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 0);
        EXPECT_DOUBLE_EQ(Num("cfgSoundLevel"), 0);
    }
}

// One unusable survivor.json. The name becomes part of the test's name, so gtest needs it to be
// unique and made of letters, digits and underscores.
struct BadCase {
    const char* name;
    std::string text;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of BadCase. It
// prints the short name in place of the raw content, which is 100000 characters long in one case.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class DamagedSave : public ::testing::TestWithParam<BadCase> {};

// Covers the whole life of a damaged file: defaults in play, one exact copy, a log line naming the
// copy, and a later save that replaces survivor.json but leaves the copy alone.
TEST_P(DamagedSave, DefaultsStandAndTheFileIsKeptAside) {
    const BadCase& bc = GetParam();
    auto h = BootWithSave(bc.text);
    h->step(3);
    EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 0.3);
    EXPECT_EQ(game::Cfg("cfgLanguage").str(), "en");
    const std::vector<std::string> copies = BadCopies(h->dataDir());
    // An ASSERT, because copies[0] is read next and would be out of bounds with no copy.
    ASSERT_EQ(copies.size(), 1u);
    const std::string& bad = copies[0];
    // The copy has to match byte for byte, including bytes that are not valid text, so that a
    // player's settings can still be recovered from it.
    EXPECT_EQ(test::ReadAll(bad), bc.text);
    EXPECT_TRUE(h->logHas("is damaged; a copy is kept as " + fs::path(bad).filename().string()));

    // The next save replaces the file but the copy stays.
    game::CfgSave();
    h->step(1);
    EXPECT_TRUE(Value::parse(test::ReadAll(h->dataDir() + "/survivor.json")).isRecord());
    EXPECT_EQ(test::ReadAll(bad), bc.text);
}

// The cases fail at different stages. Some do not parse; "[1,2,3]" and "-1" parse but are no
// record, and -1 is also what JsonLoad returns on failure. The nested brackets would exhaust the
// stack of a parser that recursed without a limit. The last is a proper record whose two values
// have the wrong type.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSave,
    ::testing::Values(
        BadCase{"truncated", R"({"cfg":{"cfgMusicLevel":0.1,"cfgLanguage":"de"},"stats":{"total":{"coi)"},
        BadCase{"garbage", std::string("\x01\x02\xff not json at all")},
        BadCase{"empty", ""},
        BadCase{"top_is_array", "[1,2,3]"},
        BadCase{"top_is_number", "-1"},
        BadCase{"deep_nesting", std::string(100000, '[')},
        BadCase{"cfg_wrong_types", R"({"cfg":{"cfgMusicLevel":"loud","cfgLanguage":5}})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Loading is decided key by key: a value of the wrong type is dropped and its neighbours are still
// taken. For example cfgMusicLevel "loud" leaves the default 0.3, while cfgSoundLevel beside it
// becomes 0.2.
TEST(SaveData, WrongTypedValuesAreSkippedAndTheRestIsTaken) {
    auto h = BootWithSave(R"({
        "cfg": {"cfgMusicLevel": "loud", "cfgSoundLevel": 0.2, "cfgFirstRun": false,
                "cfgLanguage": ["de"], "cfgLastAdTime": 45000.5, "cfgScreenShake": {"on": true}},
        "stats": {"total": [1, 2], "best": {"enemiesKilled": 12, "kills": "many"}},
        "inventories": [{"slotHead": 5, "slotPants": "kingsCloak"}, "nope"],
        "unlocks": {"itemHatCap": 1, "itemBad": "yes", "itemBought": 3}
    })");
    auto& c = game::config();
    EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 0.3);
    EXPECT_DOUBLE_EQ(Num("cfgSoundLevel"), 0.2);
    EXPECT_FALSE(game::Cfg("cfgFirstRun").truthy());
    EXPECT_EQ(game::Cfg("cfgLanguage").str(), "en");
    EXPECT_DOUBLE_EQ(Num("cfgLastAdTime"), 45000.5);
    EXPECT_TRUE(game::Cfg("cfgScreenShake").isUndefined());
    // The number 5 is refused as an item name, so the slot falls back to itemNone while slotPants
    // in the same inventory is kept.
    EXPECT_EQ(c.inventories[0].get("slotHead").str(), "itemNone");
    EXPECT_EQ(c.inventories[0].get("slotPants").str(), "kingsCloak");
    // Entry 1 is a string, not a record, so that whole inventory is rebuilt with empty slots.
    EXPECT_EQ(c.inventories[1].get("slotPants").str(), "itemNone");
    EXPECT_EQ(c.unlocks.get("itemHatCap").num(), 1);
    EXPECT_EQ(c.unlocks.get("itemBought").num(), 3);
    EXPECT_FALSE(c.unlocks.has("itemBad"));
    // Skipped values count as damage even though most of the file was usable, so the text is kept
    // aside once.
    EXPECT_EQ(BadCopies(h->dataDir()).size(), 1u);

    c.statsBest["enemiesKilled"] = 0;
    // A value other than 0 shows the difference between a refused entry, which leaves 4, and one
    // read as zero.
    c.statsBest["kills"] = 4;
    game::DataLoad();
    EXPECT_EQ(c.statsBest.get("enemiesKilled").num(), 12);
    EXPECT_EQ(c.statsBest.get("kills").num(), 4);  // the text value was refused
}

// A number of the right type but outside 0 to 1 is pulled to the nearest end: 7 gives 1 and -2
// gives 0. It does not fall back to the default.
TEST(SaveData, LevelsOutsideTheirRangeAreClamped) {
    auto h = BootWithSave(R"({"cfg":{"cfgMusicLevel":7,"cfgSoundLevel":-2}})");
    EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 1);
    EXPECT_DOUBLE_EQ(Num("cfgSoundLevel"), 0);
}

TEST(SaveData, CfgReadsAndWrites) {
    test::Harness h;
    // Lowers the flag first, so that a request left from start-up can't be mistaken for one made
    // by the calls below.
    game::config().saveNeeded = false;
    EXPECT_TRUE(game::Cfg("cfgNobodySetThis").isUndefined());
    // With a second argument Cfg also stores: the 0 replaces the default level and is returned.
    EXPECT_DOUBLE_EQ(game::Cfg("cfgMusicLevel", 0).num(), 0);  // zero is a defined value
    // An undefined second argument stores nothing, so the 0 from the line before is read back.
    EXPECT_DOUBLE_EQ(game::Cfg("cfgMusicLevel", Value()).num(), 0);
    EXPECT_FALSE(game::config().saveNeeded);
    // Without the third argument CfgSet changes memory only. A caller that wants the change on
    // disk has to pass true or ask for a save itself.
    game::CfgSet("cfgVsync", true);
    EXPECT_FALSE(game::config().saveNeeded);
    game::CfgSet("cfgVsync", false, true);
    EXPECT_TRUE(game::config().saveNeeded);
}

TEST(SaveData, SettingsUpdateAppliesPerformance) {
    test::Harness h;
    game::CfgSet("cfgPerformance", true);
    game::SettingsUpdate();
    EXPECT_TRUE(game::config().performance);
    // With the key gone SettingsUpdate has to switch performance off again, not leave the earlier
    // true standing.
    game::config().cfg.erase("cfgPerformance");
    game::SettingsUpdate();
    EXPECT_FALSE(game::config().performance);
}

// Names are relative to the storage folder. An empty name, data that is not text and a path
// leading out of the folder are each refused with false.
TEST(Files, RoutinesOnTheStorageFolder) {
    test::Harness h;
    EXPECT_FALSE(game::FileWrite("", "x"));
    EXPECT_FALSE(game::FileWrite("n.txt", 5));
    EXPECT_TRUE(h.logHas("FileWrite: unsupported data"));
    EXPECT_FALSE(eng::files::Exists("n.txt"));
    EXPECT_FALSE(game::FileWrite("../escape.txt", "x"));

    EXPECT_TRUE(game::FileWrite("a.txt", "line1\nline2\n"));
    EXPECT_EQ(game::FileRead("a.txt"), "line1\nline2\n");
    EXPECT_EQ(game::FileRead("missing.txt"), "");

    // JsonLoad gives -1 both for a missing file and for text that does not parse, so a caller
    // can't tell the two apart by the result.
    EXPECT_EQ(game::JsonLoad("missing.json"), Value(-1));
    EXPECT_TRUE(game::FileWrite("bad.json", "{oops"));
    EXPECT_EQ(game::JsonLoad("bad.json"), Value(-1));
    Value v = Value::record({{"a", 1}, {"list", Value::array({"x", true})}});
    EXPECT_TRUE(game::JsonSave("ok.json", v));
    EXPECT_EQ(game::JsonLoad("ok.json"), v);

    EXPECT_TRUE(game::file_ensure("new.txt", "hello"));
    // file_ensure returns true only when it creates the file. Here it finds one, returns false and
    // leaves "hello" in place.
    EXPECT_FALSE(game::file_ensure("new.txt", "other"));
    EXPECT_EQ(game::FileRead("new.txt"), "hello");
    EXPECT_TRUE(game::file_ensure("blank.txt"));
    EXPECT_EQ(game::FileRead("blank.txt"), "");

    // Text with invalid UTF-8 still saves.
    EXPECT_TRUE(game::JsonSave("utf.json", Value::record({{"name", std::string("a\xff" "b")}})));
    // Only the type is checked: JSON is UTF-8 text, so the lone 0xff byte can't be expected back
    // unchanged.
    EXPECT_TRUE(game::JsonLoad("utf.json").isRecord());
}

TEST(Files, ReadBufferStopsAtZeroAndReportsALoadFailure) {
    test::Harness h;
    // The length 5 is needed. Built from the literal alone, the string would end at the zero byte
    // and the test would write just "ab".
    EXPECT_TRUE(game::FileWrite("z.bin", std::string("ab\0cd", 5)));
    EXPECT_EQ(game::FileReadBuffer("z.bin"), "ab");
    EXPECT_EQ(game::FileRead("z.bin"), std::string("ab\0cd", 5));

    // A missing file is no load failure.
    platform::AnalyticsReset();
    EXPECT_EQ(game::FileReadBuffer("missing.bin"), "");
    EXPECT_TRUE(platform::AnalyticsEvents().empty());

    // A path that is there but cannot be loaded: one severity-5 error naming the path.
    fs::create_directories(eng::files::FullPath("folder.bin"));
    EXPECT_EQ(game::FileReadBuffer("folder.bin"), "");
    ASSERT_EQ(platform::AnalyticsEvents().size(), 1u);
    EXPECT_EQ(platform::AnalyticsEvents()[0].severity, 5);
    // The leading newline in the search means the path starts a new line within the message.
    EXPECT_NE(platform::AnalyticsEvents()[0].message.find("\nfolder.bin"), std::string::npos);
    // The event list outlives this harness, so it is emptied for the tests that follow.
    platform::AnalyticsReset();
}

}  // namespace

namespace {

using eng::Value;
namespace fs = std::filesystem;

// Writes past `bytes` fail in this process as they do on a nearly full disk.
class NearlyFullDisk {
public:
    // RLIMIT_FSIZE limits the size of a file this process may write, so it works per file and not
    // on the total. Only the soft limit is lowered; the hard one stays, which lets the destructor
    // raise it again without special rights.
    explicit NearlyFullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
        rlimit r = old_;
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    // The limit goes back up before the signal handler is restored. In the other order a write in
    // between could still kill the process.
    ~NearlyFullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = SIG_DFL;
};

std::string Junk(size_t n) {
    std::string s = "{\"cfg\":{\"cfgMusicLevel\":0.1}, broken ";
    while (s.size() < n) s += "0123456789abcdef";
    return s;
}

// What is at a path, as far as a save could change it.
std::string Picture(const std::string& path) {
    // The error_code overload reports a failed lookup through ec instead of throwing, and
    // symlink_status looks at a link itself, not at its target.
    std::error_code ec;
    auto st = fs::symlink_status(path, ec);
    if (ec) return "nothing";
    // Names and contents both go into the picture, so a folder that was replaced, emptied or added
    // to gives a different string.
    if (fs::is_directory(st)) {
        std::string out = "folder:";
        for (const auto& e : fs::directory_iterator(path))
            out += e.path().filename().string() + "=" + test::ReadAll(e.path()) + ";";
        return out;
    }
    // This must return before the stream below is opened: opening a pipe for reading blocks until
    // someone opens it for writing.
    if (fs::is_fifo(st)) return "pipe";
    const auto perms = fs::status(path).permissions();
    // Lets the test look into a file whose read permission was taken away. The old bits are put
    // back below; otherwise the game would be able to read the file and the case would test
    // nothing.
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
    std::ifstream in(path, std::ios::binary);
    // The head plus the full size is enough to notice a rewrite, without reading tens of MiB for
    // the oversized cases.
    std::string head(4096, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    // A file shorter than 4096 bytes ends the read early, so the buffer is cut to what arrived.
    head.resize(size_t(in.gcount()));
    fs::permissions(path, perms);
    return "file:" + std::to_string(fs::file_size(path)) + ":" + head;
}

struct HeldCase {
    const char* name;
    // Returns void because gtest's ASSERT macros, used in the pipe case, can only stand in a void
    // function.
    std::function<void(const std::string& file)> make;  // puts something at survivor.json
    const char* logged;                                 // why the load gave up on it
    rlim_t diskBytes = 0;                               // > 0: writes past this fail during the run
    bool permissionBits = false;                        // relies on read permission (not for root)
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

class HeldSave : public ::testing::TestWithParam<HeldCase> {};

// A save that was not loaded, and could not be kept aside, is never written
// over: not by the start-up save, a settings change, nor the end of a run.
// Play goes on with defaults and the save stays pending.
TEST_P(HeldSave, NoPathWritesOverIt) {
    const HeldCase& hc = GetParam();
    // Root could read the file despite its bits, so the save would load and the expectations below
    // would not apply.
    if (hc.permissionBits && ::geteuid() == 0)
        GTEST_SKIP() << "running as root, which reads files whatever their permission bits; the folder and pipe "
                        "cases cover a save that cannot be read";
    const std::string dir = test::TempDir("survivor-held");
    const std::string file = dir + "/survivor.json";
    hc.make(file);
    // Taken after the set-up and before the launch; each later picture has to equal this one.
    const std::string before = Picture(file);
    {
        // Filled only after make() has written its file, which may be larger than the limit. It is
        // declared before the harness, so it is destroyed after it and the limit still holds while
        // the game shuts down.
        std::optional<NearlyFullDisk> disk;
        if (hc.diskBytes) disk.emplace(hc.diskBytes);
        test::HarnessOptions opt;
        opt.dataDir = dir;
        test::Harness h(opt);
        EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 0.3);
        EXPECT_TRUE(h.logHas(hc.logged)) << hc.logged;
        EXPECT_TRUE(h.logHas("not written over"));
        h.step(120);  // the sound set-up asks for a save a few frames in
        EXPECT_EQ(Picture(file), before);
        // The setting changes in memory and a save is asked for; only the write to disk is
        // withheld.
        game::CfgSet("cfgMusicLevel", 0.9, true);
        game::IniSaveSettings();
        h.step(2);
        game::DataSave();  // the end of a run saves directly
        h.step(2);
        EXPECT_TRUE(game::config().saveNeeded) << "the save stays pending";
        EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 0.9);
        EXPECT_TRUE(h.logHas("was not loaded and stays as it is; nothing saved"));
        EXPECT_EQ(Picture(file), before);
    }
    // Looks again once the harness is gone, which also covers anything written during shutdown.
    EXPECT_EQ(Picture(file), before);
    EXPECT_TRUE(BadCopies(dir).empty());
    // A copy or save that broke off must not leave its temporary file behind either.
    for (const auto& e : fs::directory_iterator(dir)) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

// In the nearly full case the file is at least 64 << 10 = 65536 bytes and writes stop at 16 << 10
// = 16384, so a copy can't be completed.
INSTANTIATE_TEST_SUITE_P(
    Saves, HeldSave,
    ::testing::Values(
        HeldCase{"a_folder_in_its_place",
                 [](const std::string& f) {
                     // The file inside shows whether the folder was emptied or replaced, which its
                     // mere existence would not.
                     fs::create_directories(f);
                     test::WriteAll(f + "/inside.txt", "mine");
                 },
                 "survivor.json cannot be read (a folder)"},
        HeldCase{"a_pipe_in_its_place", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
                 "survivor.json cannot be read (not a regular file)"},
        HeldCase{"no_read_permission",
                 [](const std::string& f) {
                     // The content is a valid save with level 0.1, so the permission alone keeps
                     // it from loading.
                     test::WriteAll(f, R"({"cfg":{"cfgMusicLevel":0.1}})");
                     fs::permissions(f, fs::perms::none);
                 },
                 "survivor.json cannot be read (Permission denied)", 0, true},
        HeldCase{"damaged_on_a_nearly_full_disk", [](const std::string& f) { test::WriteAll(f, Junk(64 << 10)); },
                 "survivor.json is damaged and no copy could be kept", 16 << 10},
        HeldCase{"past_the_read_cap",
                 [](const std::string& f) {
                     test::WriteAll(f, Junk(100));
                     fs::resize_file(f, 65u << 20);  // sparse: no real disk use
                 },
                 "survivor.json is larger than the 8 MiB the game reads"},
        HeldCase{"just_past_the_read_cap",
                 [](const std::string& f) {
                     test::WriteAll(f, R"({"cfg":{"cfgMusicLevel":0.1}})");
                     // (8 << 20) + 1 = 8388609 bytes, one more than 8 MiB, tests the edge of the
                     // cap. The readable record at the front must not be taken.
                     fs::resize_file(f, (8u << 20) + 1);
                 },
                 "survivor.json is larger than the 8 MiB the game reads"}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the file is back in reach, the next launch loads and saves as usual.
TEST(SaveData, AHeldSaveLoadsOnceItCanBeRead) {
    const std::string dir = test::TempDir("survivor-held");
    fs::create_directories(dir + "/survivor.json");
    test::HarnessOptions opt;
    opt.dataDir = dir;
    { test::Harness h(opt); }
    // The folder must go first, since a file can't be written under a name that a folder holds.
    fs::remove_all(dir + "/survivor.json");
    test::WriteAll(dir + "/survivor.json", R"({"cfg":{"cfgMusicLevel":0.2}})");
    test::Harness h(opt);
    EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 0.2);
    // The hold belongs to one launch: after a successful load it is off and the change below
    // reaches the disk on the next frame.
    EXPECT_FALSE(game::config().saveHeld);
    game::CfgSet("cfgMusicLevel", 0.7, true);
    h.step(1);
    EXPECT_DOUBLE_EQ(Value::parse(test::ReadAll(dir + "/survivor.json")).get("cfg").get("cfgMusicLevel").num(), 0.7);
}

// Two damaged launches in a row each keep their own copy (the first one held
// the player's settings); the oldest go once five are kept.
TEST(SaveData, EachDamagedLaunchKeepsItsOwnCopyAndTheLastFiveStay) {
    const std::string dir = test::TempDir("survivor-save");
    test::HarnessOptions opt;
    opt.dataDir = dir;
    std::vector<std::string> written;
    for (int launch = 0; launch < 7; ++launch) {
        // Text after the closed record makes the file damaged, and the launch number makes each
        // text unique, so a copy can be matched to its launch.
        written.push_back(R"({"cfg":{"cfgMusicLevel":0.)" + std::to_string(launch + 1) + "}} launch " +
                          std::to_string(launch));
        test::WriteAll(dir + "/survivor.json", written.back());
        // Lives for one pass of the loop, so each game has ended before the next damaged file is
        // written.
        test::Harness h(opt);
        std::vector<std::string> kept;
        for (const auto& c : BadCopies(dir)) kept.push_back(test::ReadAll(c));
        std::sort(kept.begin(), kept.end());
        // Index of the oldest text still expected. For launch 6, seven were written and 7 - 5 = 2,
        // so texts 2 to 6 remain; up to launch 4 it is 0. Comparing first avoids turning a
        // negative number into a huge size_t.
        const size_t first = launch + 1 > 5 ? size_t(launch + 1 - 5) : 0;
        std::vector<std::string> want(written.begin() + long(first), written.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(kept, want) << "after launch " << launch;
        // The sixth launch, number 5, is the first to go over five copies and so the first to
        // remove one.
        if (launch >= 5) EXPECT_TRUE(h.logHas("removed the oldest damaged copy"));
    }
}

// One number past the double range is valid JSON; only its key is lost.
TEST(SaveData, ANumberPastTheDoubleRangeLosesOnlyItsKey) {
    // A double ends near 1.8e308, so 2e308 and 1e309 are out of range, and so is -1E+400. By
    // contrast 1e-400 is merely too small and is accepted as 0, not replaced by the default 0.6.
    auto h = BootWithSave(R"({
        "cfg": {"cfgMusicLevel": 0.1, "cfgLanguage": "de", "cfgLastAdTime": 1e309, "cfgFirstRun": -1E+400,
                "cfgScreenShake": 2e308, "cfgSoundLevel": 1e-400},
        "stats": {"best": {"shotsFired": 1e309, "enemiesKilled": 12}},
        "unlocks": {"itemHatCap": 2, "itemHuge": -9e999},
        "inventories": [{"slotHead": 1e999, "slotPants": "mummyWrap"}]
    })");
    auto& c = game::config();
    EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 0.1);
    EXPECT_EQ(game::Cfg("cfgLanguage").str(), "de");
    EXPECT_DOUBLE_EQ(Num("cfgLastAdTime"), 0);      // its default
    EXPECT_TRUE(game::Cfg("cfgFirstRun").truthy());  // its default, not "non-zero"
    EXPECT_TRUE(game::Cfg("cfgScreenShake").isUndefined());
    EXPECT_DOUBLE_EQ(Num("cfgSoundLevel"), 0);  // too small is only zero
    EXPECT_EQ(c.unlocks.get("itemHatCap").num(), 2);
    EXPECT_FALSE(c.unlocks.has("itemHuge"));
    EXPECT_EQ(c.inventories[0].get("slotHead").str(), "itemNone");
    EXPECT_EQ(c.inventories[0].get("slotPants").str(), "mummyWrap");
    // The log names the full path of each lost key, with an index for inventories, so a refusal
    // can be traced to its place in the file.
    for (const char* key : {"cfg.cfgLastAdTime", "cfg.cfgFirstRun", "cfg.cfgScreenShake", "stats.best.shotsFired",
                            "unlocks.itemHuge", "inventories[0].slotHead"})
        EXPECT_TRUE(h->logHas(std::string(key) + " is out of range")) << key;
    EXPECT_EQ(BadCopies(h->dataDir()).size(), 1u);

    c.statsBest["enemiesKilled"] = 0;
    c.statsBest["shotsFired"] = 5;
    game::DataLoad();
    EXPECT_EQ(c.statsBest.get("enemiesKilled").num(), 12);
    EXPECT_EQ(c.statsBest.get("shotsFired").num(), 5);
}

// The rescue never turns text that is not JSON into JSON.
TEST(SaveData, HugeNumbersInBrokenTextStayBroken) {
    // Each text pairs a number past the range with a syntax error: a number as key, a stray x, a
    // missing comma, an exponent without digits, an array left open. The escaped quote in the last
    // checks that the end of a string is found correctly before numbers are looked for.
    for (const char* text : {R"({1e309: 1})", R"({"cfg": {"cfgMusicLevel": 1e309x}})", R"({"cfg": 1e309 1e309})",
                             R"({"cfg": {"cfgMusicLevel": 1e}, "x": 1e309})", R"(["\"", 1e309)"}) {
        auto h = BootWithSave(text);
        EXPECT_TRUE(h->logHas("the text does not parse")) << text;
        EXPECT_DOUBLE_EQ(Num("cfgMusicLevel"), 0.3) << text;
    }
    // A lone huge number is a damaged file too.
    auto h = BootWithSave("1e309");
    // The text parses, so the message blames the range, not the syntax.
    EXPECT_TRUE(h->logHas("the top is out of range"));
}

// Temporary files of saves killed mid-write are removed at start-up; a write
// another running copy of the game may still finish, and other files, stay.
TEST(SaveData, UnfinishedTemporarySavesAreRemovedAtStart) {
    const std::string dir = test::TempDir("survivor-save");
    const std::string gone = ".survivor.json.4194999.123456.tmp";  // past any process id
    const std::string oldLive = ".survivor.json.1.99.tmp";           // process 1 lives, but long ago
    const std::string freshLive = ".mods_zun_custom.ini.1.98.tmp";  // process 1, just now
    const std::string userFile = ".notes.tmp";
    for (const auto& n : {gone, oldLive, freshLive, userFile}) test::WriteAll(dir + "/" + n, "{\"cfg\":");
    // Age decides for oldLive: its process is alive, so only the two hours since the last write
    // mark it as abandoned. freshLive has the same live process but a new time and stays.
    fs::last_write_time(dir + "/" + oldLive, fs::file_time_type::clock::now() - std::chrono::hours(2));
    test::HarnessOptions opt;
    opt.dataDir = dir;
    test::Harness h(opt);
    EXPECT_FALSE(fs::exists(dir + "/" + gone));
    EXPECT_FALSE(fs::exists(dir + "/" + oldLive));
    EXPECT_TRUE(fs::exists(dir + "/" + freshLive));
    EXPECT_TRUE(fs::exists(dir + "/" + userFile));
    EXPECT_TRUE(h.logHas("removed " + gone + ", left by a save that never finished"));
}

}  // namespace
