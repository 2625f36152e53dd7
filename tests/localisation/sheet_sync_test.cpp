// The developers' sheet sync: sheets come from a web fixture (local CSV
// files), and what it writes must load back as the same texts.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/core.h"
#include "engine/files.h"
#include "localisation/localisation.h"
#include "platform/web.h"
#include "support/harness.h"

namespace {

constexpr const char* kBase = "https://sheets.test";
constexpr const char* kDoc = "SECRETDOC123";

std::string Sheet(const char* name) { return std::string(SURVIVOR_SOURCE_DIR) + "/tests/localisation/sheets/" + name; }

class SheetSync : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<test::Harness>();
        ASSERT_TRUE(game::ConfigExists());
        auto web = std::make_unique<platform::FixtureWeb>();
        fixture = web.get();
        fixture->map(game::TranslationSheetUrl(kBase, kDoc, "de"), Sheet("de.csv"));
        fixture->map(game::TranslationSheetUrl(kBase, kDoc, "en"), Sheet("en.csv"));
        previous = platform::InstallWeb(std::move(web));
        game::SheetSyncConfigure({kBase, "sync"});
    }
    void TearDown() override {
        platform::InstallWeb(std::move(previous));
        game::SheetSyncConfigure({"", "sheet_sync"});
    }
    // Sends the sheet request of one language as the sync does and lets its reply arrive.
    void Fetch(const std::string& id) {
        for (eng::Value& l : game::config().languages.arr())
            if (l.get("ID").str() == id) l["request"] = game::TranslationRequestSheet(kDoc, id);
        h->step(1);
    }
    std::string Written(const std::string& name) { return eng::files::ReadText("sync/strings/" + name).value_or("<none>"); }

    std::unique_ptr<test::Harness> h;
    platform::FixtureWeb* fixture = nullptr;
    std::unique_ptr<platform::WebService> previous;
};

TEST_F(SheetSync, LanguageSheetIsEscapedCheckedAndLoadsBack) {
    Fetch("de");
    // Line 4 has too few fields and line 6 a key that is no name: both leave
    // an empty slot; the last line (after the final line feed) leaves none.
    EXPECT_EQ(Written("DE.txt"),
              "label_plain|Schlicht|\n"
              "label_pipe|A \\| B \\\\ C|\n"
              "label_quote|Er sagte Hallo|\n"
              "label_break|Zwei#Zeilen|\n");
    EXPECT_TRUE(h->logHas("NOT A NARRAY 0"));
    EXPECT_TRUE(h->logHas("key refused on line 6"));
    EXPECT_FALSE(h->logHas(kDoc));

    const game::StringTable back = game::TranslationParseTable(Written("DE.txt"));
    EXPECT_EQ(back.size(), 4u);
    EXPECT_EQ(back.at("label_pipe"), "A | B \\ C");
    EXPECT_EQ(back.at("label_quote"), "Er sagte Hallo");
    EXPECT_EQ(back.count("too_short"), 0u);
}

TEST_F(SheetSync, EnglishSheetTakesTheSecondColumn) {
    Fetch("en");
    EXPECT_EQ(Written("EN.txt"), "label_plain|Plain|\nlabel_pipe|A \\| B|\n");
}

TEST_F(SheetSync, RepliesThatAnswerNoRequestWriteNothing) {
    // A request nobody marked, and an address the fixture does not know.
    platform::Web().get(game::TranslationSheetUrl(kBase, kDoc, "de"));
    for (eng::Value& l : game::config().languages.arr())
        if (l.get("ID").str() == "fr") l["request"] = game::TranslationRequestSheet(kDoc, "fr");
    h->step(1);
    EXPECT_FALSE(eng::files::Exists("sync/strings/DE.txt"));
    EXPECT_FALSE(eng::files::Exists("sync/strings/FR.txt"));
}

TEST_F(SheetSync, OnlyADeveloperBuildSyncs) {
    const int before = fixture->requests();
    game::TranslationsSync();
    EXPECT_EQ(fixture->requests() - before, game::DeveloperBuild() ? 7 : 0);
}

TEST_F(SheetSync, KeySheetListsCheckedKeysLastFirst) {
    std::ifstream in(Sheet("keys.csv"), std::ios::binary);
    ASSERT_TRUE(in);
    std::ostringstream csv;
    csv << in.rdbuf();
    game::TranslationParseKeyData(csv.str());
    EXPECT_EQ(Written("KEYS.txt"), "label_c|third \\| with bar|\nlabel_b|second|\nlabel_a|first|\n");
}

TEST(SheetText, EscapesEveryCharacterThatWouldBreakALine) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain", "plain"},       {"a|b", "a\\|b"},     {"back\\slash", "back\\\\slash"},
        {"two\nlines", "two#lines"}, {"tab\there", "tab here"}, {"bell\a", "bell "},
        {"\\|", "\\\\\\|"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::TableEscape(c.in), c.out) << c.in;
        // What the writer escapes, the reader gives back (line breaks as "#").
        const game::StringTable t = game::TranslationParseTable(std::string("k|") + game::TableEscape(c.in) + "|\n");
        if (std::string(c.in).find_first_of("\n\t\a") == std::string::npos) EXPECT_EQ(t.at("k"), c.in);
    }
}

TEST(SheetText, KeysAreNamesOnly) {
    const struct {
        std::string key;
        bool ok;
    } cases[] = {
        {"label_x", true}, {"Label9", true},   {"_", true},          {"", false},
        {"a-b", false},    {"a b", false},     {"../x", false},      {"#REF!", false},
        {"a|b", false},    {"\xC3\xBC", false}, {std::string(128, 'k'), true}, {std::string(129, 'k'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(game::SheetKeyValid(c.key), c.ok) << c.key;
}

}  // namespace
