// Languages, loading a language over English, fallback files and re-titling.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "core/strings.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "localisation/localisation.h"
#include "support/harness.h"

namespace {

using game::StringTable;

// Two layers are tested here: the raw tables, where # stands for a line break and translations
// have a "Key" header row, and the live table in config().strings. TranslationLoad builds the live
// table from the English keys, puts the language's own texts over them and re-titles content and
// window. The fixture chooses the data folder before it makes the harness, then sets up the
// languages, and tests read the result through live().
const char* const kTranslated[] = {"ptbr", "eses", "de", "fr", "it", "lt"};
// Leaves out lt, which has only 49 texts of its own and shows English for the rest.
const char* const kFull[] = {"ptbr", "eses", "de", "fr", "it"};

std::set<std::string> Keys(const StringTable& t) {
    std::set<std::string> out;
    for (const auto& [k, v] : t) out.insert(k);
    return out;
}

// The shipped tables as they stand in the source tree (the copy beside the
// executables is refreshed only when the game is linked).
void UseSourceData() { eng::files::SetBundleDir(std::string(SURVIVOR_SOURCE_DIR) + "/data"); }

// Counts every % sign, so "+%%" counts as two although one value fills only the first.
size_t Percents(const std::string& s) { return size_t(std::count(s.begin(), s.end(), '%')); }

class Translation : public ::testing::Test {
protected:
    void SetUp() override {
        UseSourceData();
        h = std::make_unique<test::Harness>();
        ASSERT_TRUE(game::ConfigExists());
        game::TranslationSetup();
    }
    void TearDown() override {
        // One test points the bundle folder at a temporary one, so it is set back here for
        // whatever runs next.
        UseSourceData();
        h.reset();
    }
    StringTable& live() { return game::config().strings; }
    std::unique_ptr<test::Harness> h;
};

TEST(EnglishTable, EveryKeyHasATextAndOnlyTheWaveTextBreaks) {
    const StringTable en = game::StringsEN();
    EXPECT_GT(en.size(), 600u);
    // The English table has no header row, unlike the translated ones; that is why a full
    // translation has one entry more than English.
    EXPECT_FALSE(en.count("Key"));
    size_t withPlaceholder = 0;
    for (const auto& [k, v] : en) {
        EXPECT_FALSE(v.empty()) << k;
        EXPECT_EQ(v.find_first_of("|\"\\\n"), std::string::npos) << k;
        if (k != "label_wave_x_cleared") EXPECT_EQ(v.find('#'), std::string::npos) << k;
        if (v.find('%') != std::string::npos) ++withPlaceholder;
    }
    // An exact count: adding or removing an English text with a % means changing this number too.
    EXPECT_EQ(withPlaceholder, 28u);
}

// A literal key looked up anywhere in the game must have an English text,
// or the player sees it with a " (!)".
TEST(EnglishTable, EveryKeyTheCodeLooksUpExists) {
    const StringTable en = game::StringsEN();
    // Sees only a string literal as the first argument. A key held in a variable or put together
    // at run time isn't checked by this test.
    const std::regex call(R"re(\b(?:_s|Str|StringByKey)\(\s*"([A-Za-z0-9_]+)")re");
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(SURVIVOR_SOURCE_DIR) + "/src")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m)
            EXPECT_TRUE(en.count((*m)[1].str())) << (*m)[1].str() << " in " << entry.path().filename();
    }
}

TEST(TranslatedTables, KeepTheEnglishPlaceholdersAndForm) {
    UseSourceData();
    const StringTable en = game::StringsEN();
    for (const char* id : kTranslated) {
        SCOPED_TRACE(id);
        const StringTable t = game::TranslationReadStrings(id);
        ASSERT_FALSE(t.empty());
        ASSERT_TRUE(t.count("Key"));
        EXPECT_EQ(t.at("Key"), "Translation");
        for (const auto& [k, v] : t) {
            if (k == "Key") continue;
            ASSERT_TRUE(en.count(k)) << "key English lacks: " << k;
            EXPECT_FALSE(v.empty()) << k;
            EXPECT_EQ(v.find_first_of("|\"\\\n\r"), std::string::npos) << k;
            // Values are filled in by position, so a translation with fewer % signs would silently
            // drop a value and one with more would show a bare %.
            EXPECT_EQ(Percents(v), Percents(en.at(k))) << k << ": " << v;
            EXPECT_EQ(v.find('#') != std::string::npos, en.at(k).find('#') != std::string::npos) << k;
        }
    }
    // A full translation has every English key (and its header row).
    for (const char* id : kFull) EXPECT_EQ(game::TranslationReadStrings(id).size(), en.size() + 1) << id;
    // 49 texts and the header row.
    EXPECT_EQ(game::TranslationReadStrings("lt").size(), 50u);
}

TEST_F(Translation, EnglishLoadCopiesEveryTextWithLineBreaks) {
    ASSERT_TRUE(game::TranslationLoad("en"));
    EXPECT_EQ(game::config().language, "en");
    EXPECT_EQ(Keys(live()), Keys(game::StringsEN()));
    EXPECT_EQ(live().at("label_wave_x_cleared"), "Wave \n% cleared!");
    EXPECT_EQ(game::_s("label_wave_x_cleared", 4), "Wave \n4 cleared!");
    EXPECT_EQ(game::_s("boost_x_dodge_chance", 5), "+5% chance to dodge");
    // The English text has two placeholders; with one value the second stays visible.
    EXPECT_EQ(game::_s("label_unlocked_progress", 3), "3/% unlocked");
    EXPECT_EQ(game::_s("game_title"), "Vormhold");
}

TEST_F(Translation, EveryLanguageHoldsExactlyTheEnglishKeys) {
    const auto english = Keys(game::StringsEN());
    for (const char* id : kTranslated) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(game::TranslationLoad(id));
        EXPECT_EQ(Keys(live()), english);
        // Loading turns each # into a line break, so none may be left in the live table.
        for (const auto& [k, v] : live()) EXPECT_EQ(v.find('#'), std::string::npos) << k;
        const bool full = std::string(id) != "lt";
        EXPECT_EQ(live().at("label_wave_x_cleared").find('\n') != std::string::npos, true);
        if (full) EXPECT_NE(live().at("label_back"), "Back");
    }
}

TEST_F(Translation, MissingTextsFallBackToEnglish) {
    ASSERT_TRUE(game::TranslationLoad("lt"));
    const StringTable en = game::StringsEN();
    const StringTable lt = game::TranslationReadStrings("lt");
    size_t own = 0;
    for (const auto& [k, v] : live()) {
        if (lt.count(k)) {
            // The raw text can be compared without replacing # because lt has no text for the wave
            // key, the only one that may hold a #.
            EXPECT_EQ(v, lt.at(k)) << k;
            ++own;
        } else {
            std::string want = en.at(k);
            std::replace(want.begin(), want.end(), '#', '\n');
            EXPECT_EQ(v, want) << k;
        }
    }
    // The 50 rows less the header, which isn't an English key and so never reaches the live table.
    EXPECT_EQ(own, 49u);
    EXPECT_EQ(live().at("game_title"), "Vormhold");
    EXPECT_EQ(live().at("label_wave_x_cleared"), "Wave \n% cleared!");
}

// The game's title stays "Vormhold" in every language, and the window (when
// there is one, or opens later) carries the title of the language loaded.
TEST_F(Translation, TheTitleIsVormholdEverywhereAndNamesTheWindow) {
    EXPECT_EQ(eng::WindowTitle(), "Vormhold");
    for (const char* id : kFull) {
        SCOPED_TRACE(id);
        EXPECT_EQ(game::TranslationReadStrings(id).at("game_title"), "Vormhold");
        ASSERT_TRUE(game::TranslationLoad(id));
        EXPECT_EQ(eng::WindowTitle(), "Vormhold");
    }
    // live() is a reference to the table in the config, so re-titling sees this change without
    // another load.
    live()["game_title"] = "Other";
    game::TranslateContent(false);
    EXPECT_EQ(eng::WindowTitle(), "Other");
}

TEST_F(Translation, BadIdKeepsTheTextsItHas) {
    ASSERT_TRUE(game::TranslationLoad("de"));
    const StringTable before = live();
    // Ids are matched by exact case. A refused load must leave both the texts and the language id
    // alone, or the two would disagree.
    for (const char* bad : {"ar", "EN", "", "De"}) {
        EXPECT_FALSE(game::TranslationLoad(bad)) << bad;
        EXPECT_EQ(live(), before) << bad;
        EXPECT_EQ(game::config().language, "de") << bad;
    }
    // Loading the same language again rebuilds the same table.
    ASSERT_TRUE(game::TranslationLoad("de"));
    EXPECT_EQ(live(), before);
}

TEST_F(Translation, LanguagesAndDefaults) {
    ASSERT_EQ(game::config().languages.size(), 7u);
    EXPECT_EQ(game::config().languages.at(5).get("ID").str(), "it");
    EXPECT_EQ(game::LanguageById("it").get("name").str(), "Italian");
    EXPECT_EQ(game::LanguageById("it").get("request").num(), -1);
    EXPECT_TRUE(game::LanguageById("IT").isUndefined());
    EXPECT_FALSE(game::LanguageById("lt").get("full").truthy());
    EXPECT_TRUE(game::LanguageById("fr").get("full").truthy());
    // The system's code is matched in either case, unlike LanguageById above. An unknown or empty
    // code gives English.
    const std::pair<const char*, const char*> defaults[] = {
        {"pt", "ptbr"}, {"PT", "ptbr"}, {"es", "eses"}, {"lt", "lt"}, {"ja", "en"}, {"", "en"}, {"de", "de"}};
    for (const auto& [os, want] : defaults) EXPECT_EQ(game::LanguageGetDefault(os), want) << os;
    for (const char* name : {"StringsEN", "StringsPTBR", "StringsESES", "StringsDE", "StringsFR", "StringsIT",
                             "StringsLT"})
        EXPECT_NE(game::TranslationFindBuilder(name), nullptr) << name;
    EXPECT_EQ(game::TranslationFindBuilder("StringsXX"), nullptr);
}

TEST(TableFile, ParsesKeyBarTextBar) {
    const StringTable t = game::TranslationParseTable(
        "\xEF\xBB\xBF"
        "Key|Translation|\n"
        "label_back|Zur\xC3\xBC" "ck|\n"
        "label_exit|Ex|tra|\n"
        "no bar here\n"
        "label_close||\r\n"
        "|orphan|\n"
        "label_play|first|\n"
        "label_play|second|\n"
        "label_open|no closing bar");
    // The byte order mark before the first key must be skipped, or this lookup would miss.
    EXPECT_EQ(t.at("Key"), "Translation");
    EXPECT_EQ(t.at("label_back"), "Zur\xC3\xBC" "ck");
    // The text ends at the next bar, so "tra" is dropped.
    EXPECT_EQ(t.at("label_exit"), "Ex");
    EXPECT_EQ(t.at("label_close"), "");
    EXPECT_EQ(t.at(""), "orphan");
    EXPECT_EQ(t.at("label_play"), "second");
    EXPECT_EQ(t.at("label_open"), "no closing bar");
    // Key, back, exit, close, the empty key, play and open. The line without a bar adds nothing,
    // and the second label_play replaces the first.
    EXPECT_EQ(t.size(), 7u);
    // 2 << 20 is 2097152 characters without a single bar; the result is an empty table, not an
    // error.
    EXPECT_TRUE(game::TranslationParseTable(std::string(2 << 20, 'x')).empty());
}

TEST_F(Translation, LanguageWithoutBuilderReadsItsFallbackFile) {
    const std::string dir = test::TempDir("strings");
    std::filesystem::create_directories(dir + "/strings");
    std::ofstream(dir + "/strings/XX.txt") << "Key|Translation|\nlabel_back|Backwards|\nlabel_close||\n"
                                           << "|orphan|\nlabel_play|Pl#ay|\n";
    // Moved only after SetUp, so the harness started with the source data; from here the fallback
    // file is looked up in the temporary folder.
    eng::files::SetBundleDir(dir);
    game::LanguageAdd(game::Language("xx", "Test", "", 0, "xx"));
    ASSERT_TRUE(game::TranslationLoad("xx"));
    // The orphan row has an empty key that English lacks, so it must not get into the live table.
    EXPECT_EQ(Keys(live()), Keys(game::StringsEN()));
    EXPECT_EQ(live().at("label_back"), "Backwards");
    // An empty text in the file counts as missing and the English one is shown.
    EXPECT_EQ(live().at("label_close"), "Close");
    EXPECT_EQ(live().at("label_play"), "Pl\nay");
    EXPECT_TRUE(h->logHas("strings/XX.txt"));

    // A language whose file is missing shows English throughout.
    game::LanguageAdd(game::Language("yy", "None", "", 0, "yy"));
    // A missing file isn't a failed load: the language is known, so the call still succeeds.
    ASSERT_TRUE(game::TranslationLoad("yy"));
    EXPECT_EQ(live().at("label_back"), "Back");
}

TEST_F(Translation, ContentIsRetitled) {
    using eng::Value;
    game::Config& c = game::config();
    Value pistol = Value::record({{"itemId", "weaponPistol"}});
    Value unknown = Value::record({{"itemId", "noSuchItem"}});
    Value skill = Value::record({{"ID", "sawRoll"}, {"name", "sawRoll"}});
    Value feature = Value::record({{"itemId", "featSpells"}});
    Value enemy = Value::record({{"enemyID", "enemyZombieBomber"}});
    // The pushed Values share their records with the locals, so the titles written by
    // TranslateContent can be read through pistol, skill and the others.
    c.items.push(pistol);
    c.items.push(unknown);
    c.skills.push(skill);
    c.features.push(feature);
    c.enemies.push(enemy);

    // With no texts at all, each title becomes its key with the mark.
    c.strings.clear();
    game::TranslateContent(true);
    EXPECT_EQ(pistol.get("itemTitle").str(), "weaponPistol (!)");
    EXPECT_TRUE(h->logHas("noSuchItem"));

    ASSERT_TRUE(game::TranslationLoad("en"));
    // No TranslateContent call is needed here, as loading a language re-titles the content itself.
    EXPECT_EQ(pistol.get("itemTitle").str(), "Pistol");
    EXPECT_EQ(unknown.get("itemTitle").str(), "noSuchItem (!)");
    EXPECT_EQ(skill.get("name").str(), "Saw Roll");
    EXPECT_EQ(feature.get("itemTitle").str(), "Spells");
    EXPECT_EQ(enemy.get("enemyName").str(), "Bombie");

    ASSERT_TRUE(game::TranslationLoad("de"));
    // Compared with the live table and not a literal, so rewording the translation doesn't break
    // the test.
    EXPECT_EQ(pistol.get("itemTitle").str(), c.strings.at("weaponPistol"));
    EXPECT_EQ(skill.get("name").str(), c.strings.at("sawRoll"));
}

}  // namespace
