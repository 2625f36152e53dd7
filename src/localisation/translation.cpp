/*
 * Turns one language's string table into the live one that the game reads its texts from. Setup
 * registers the languages in Config with an empty table, and a later load finds the record by ID,
 * sets its font, reads the English and the translated tables, merges them and re-titles the
 * catalogue from the result. Tables come from a registered builder or else from a bundled file.
 * The language list is shared with the sheet sync, which matches web replies to languages through
 * each record's request number.
 */
#include "localisation/localisation.h"

#include <cctype>
#include <cstdlib>
#include <map>

#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/files.h"

// The translation spreadsheet's document id: a build setting, empty by default.
#ifndef SURVIVOR_TRANSLATION_DOC
#define SURVIVOR_TRANSLATION_DOC ""
#endif

namespace game {

using eng::Value;

namespace {

// A table file larger than this, or a line, key or text longer than these, is
// not ours: refuse it rather than fill the table with junk.
constexpr size_t kMaxTableFile = 1 << 20;
// Counted in bytes over the whole line, key, bars and escapes included, so a text has less room
// than this.
constexpr size_t kMaxLine = 4096;
constexpr size_t kMaxKey = 128;

// The cast to unsigned char matters: toupper is undefined for negative values, which bytes above
// 0x7F are where char is signed.
std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The transparent std::less<> lets find take a string_view without building a std::string first.
const std::map<std::string, StringTableBuilder, std::less<>>& Builders() {
    static const std::map<std::string, StringTableBuilder, std::less<>> builders = {
        {"StringsEN", &StringsEN},   {"StringsPTBR", &StringsPTBR}, {"StringsESES", &StringsESES},
        {"StringsDE", &StringsDE},   {"StringsFR", &StringsFR},     {"StringsIT", &StringsIT},
        {"StringsLT", &StringsLT},
    };
    return builders;
}

std::string FallbackFile(const std::string& id) { return "strings/" + Upper(id) + ".txt"; }

// The current font for a language's font number: the game registers its fonts
// as "font0", "font1", ...; an unregistered number is taken as the font id itself.
void LanguageFontSet(int font) {
    eng::FontId f = eng::FontFind("font" + std::to_string(font));
    eng::draw::SetFont(f >= 0 ? f : font);
}

}  // namespace

Value Language(const std::string& ID, const std::string& name, const std::string& doc, int font,
               const std::string& code, bool full) {
    Value l = Value::record();
    l["ID"] = ID;
    l["name"] = name;
    l["doc"] = doc;
    // Holds -1 until a sheet request is sent; the sync then stores the request's id here, and the
    // reply carrying that id finds its language by it.
    l["request"] = -1;
    l["font"] = font;
    l["code"] = code;
    l["full"] = full;
    return l;
}

// Duplicates are not checked: a second record with the same ID is stored, but lookups by ID stop
// at the first.
void LanguageAdd(const Value& language) {
    if (!ConfigExists()) return;
    if (!config().languages.isArray()) config().languages = Value::array();
    config().languages.push(language);
}

Value LanguageById(std::string_view id) {
    if (!ConfigExists()) return Value();
    for (const Value& l : config().languages.arr()) {
        if (l.get("ID").isString() && l.get("ID").str() == id) return l;
    }
    return Value();
}

std::string LanguageGetDefault(std::string_view osCode) {
    // Only the argument is lower-cased, so a record's code must be registered in lower case to
    // match.
    const std::string code = Lower(osCode);
    if (ConfigExists()) {
        for (const Value& l : config().languages.arr()) {
            if (l.get("code").isString() && l.get("code").str() == code && l.get("ID").isString())
                return l.get("ID").str();
        }
    }
    return "en";
}

std::string LanguageGetDefault() {
    // The OS language: the first of the locale variables that is set, up to
    // its territory ("pt_BR.UTF-8" gives "pt").
    std::string code;
    // A variable that is set but empty is passed over. With none usable the code stays empty,
    // matches no language of the setup and ends as "en"; so does the plain "C" locale.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) {
            code = v;
            break;
        }
    }
    size_t cut = code.find_first_of("_.@-");
    if (cut != std::string::npos) code.resize(cut);
    return LanguageGetDefault(code);
}

void TranslationSetup() {
    if (!ConfigExists()) return;
    Config& c = config();
    // Both the table and the list are emptied first, so running the setup again does not double
    // the languages. No text is available until a load.
    c.strings.clear();
    c.languages = Value::array();
    c.language = "en";
    const std::string doc = SURVIVOR_TRANSLATION_DOC;
    LanguageAdd(Language("en", "English", doc, 0, "en", true));
    LanguageAdd(Language("ptbr", "Portuguese", doc, 0, "pt", true));
    LanguageAdd(Language("eses", "Spanish", doc, 0, "es", true));
    LanguageAdd(Language("de", "German", doc, 0, "de", true));
    LanguageAdd(Language("fr", "French", doc, 0, "fr", true));
    LanguageAdd(Language("it", "Italian", doc, 0, "it", true));
    LanguageAdd(Language("lt", "Lithuanian", doc, 0, "lt"));
}

StringTableBuilder TranslationFindBuilder(std::string_view name) {
    const auto& b = Builders();
    auto it = b.find(name);
    return it == b.end() ? nullptr : it->second;
}

StringTable TranslationParseTable(std::string_view text) {
    StringTable out;
    if (text.size() > kMaxTableFile) {
        Log("String table file too large, ignored");
        return out;
    }
    // A UTF-8 byte order mark would otherwise become part of the first key, which no lookup would
    // then match.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    while (!text.empty()) {
        size_t end = text.find('\n');
        // On a last line without a line feed, end is npos and substr takes all that is left.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() > kMaxLine) continue;
        // Key before the first bar, text up to the next bar that is not
        // escaped ("\|" and "\\" stand for a bar and a backslash); the rest is ignored.
        size_t bar = line.find('|');
        if (bar == std::string_view::npos) continue;
        std::string_view key = line.substr(0, bar);
        if (key.size() > kMaxKey) continue;
        std::string value;
        // For the line a|x\|y|z the key is "a" and the text "x|y"; the z is dropped. A backslash
        // before any other character, or at the line's end, stays in the text. Without a closing
        // bar the text runs to the end of the line.
        for (size_t i = bar + 1; i < line.size() && line[i] != '|'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '|' || line[i + 1] == '\\')) ++i;
            value += line[i];
        }
        // When a key is repeated, its last line wins.
        out[std::string(key)] = std::move(value);
    }
    return out;
}

StringTable TranslationReadStrings(const std::string& id) {
    // A registered builder comes first: "ptbr" becomes "StringsPTBR". The file is read directly
    // only for an ID that has no builder.
    if (StringTableBuilder b = TranslationFindBuilder("Strings" + Upper(id))) return b();
    const std::string path = FallbackFile(id);
    Log(path, true);
    std::optional<std::string> text = eng::files::ReadBundled(path);
    if (!text) return {};
    return TranslationParseTable(*text);
}

bool TranslationLoad(const std::string& id) {
    Log("TRANSLATION LOAD");
    Log(id, true);
    if (!ConfigExists()) return false;
    Config& c = config();
    // An unknown id changes nothing: the game keeps the texts it has.
    Value record = LanguageById(id);
    // This check has to stay ahead of the clear below, or a mistyped ID would leave the game
    // without texts.
    if (!record.isRecord()) return false;

    c.strings.clear();
    c.language = id;
    LanguageFontSet(record.get("font").integer(0));

    const StringTable english = TranslationReadStrings("en");
    StringTable translated;
    if (id != "en") translated = TranslationReadStrings(id);

    c.strings.reserve(english.size());
    // English decides which keys exist: a key found only in the translation is dropped, and an
    // empty translation counts as missing. For "en" the translated table stays empty, so every
    // text is the English one.
    for (const auto& [key, en] : english) {
        auto it = translated.find(key);
        std::string text = (it != translated.end() && !it->second.empty()) ? it->second : en;
        // Done after the choice, so "#" means a line break in either language and cannot appear as
        // itself in a live text.
        for (char& ch : text)
            if (ch == '#') ch = '\n';
        c.strings[key] = std::move(text);
    }

    // Has to follow the merge, since the titles are looked up in the table just filled.
    TranslateContent(false);
    return true;
}

void TranslateContent(bool logMissing) {
    if (!ConfigExists()) return;
    Config& c = config();
    // The title is looked up afresh with the record's ID as the key, and the ID itself is left
    // alone, so this can run again after every language change.
    auto retitle = [](Value& list, const char* idKey, const char* titleKey, bool logIt) {
        if (!list.isArray()) return;
        for (Value& r : list.arr()) {
            if (!r.isRecord() || !r.has(idKey)) continue;
            std::string title = _s(StrArg(r.get(idKey)).text());
            // A title containing "(!)" is taken as one without a text, and the ID is logged; only
            // items are ever checked this way.
            if (logIt && title.find("(!)") != std::string::npos) Log(StrArg(r.get(idKey)).text());
            r[titleKey] = std::move(title);
        }
    };
    retitle(c.items, ItemKey::Id, ItemKey::Title, logMissing);
    retitle(c.skills, "ID", "name", false);
    retitle(c.features, ItemKey::Id, ItemKey::Title, false);
    retitle(c.enemies, "enemyID", "enemyName", false);
    // The window shows the title in the player's language.
    if (auto it = c.strings.find("game_title"); it != c.strings.end()) eng::WindowSetTitle(it->second);
}

// ---- Web replies ----

void TranslationOnHttp(const eng::Value& data) {
    const eng::Value& status = data.get("status");
    const eng::Value& result = data.get("result");
    // Only a reply with status 0 and a string body goes further; anything else is dropped
    // silently.
    if (!status.isNumber() || status.num() != 0 || !result.isString()) return;
    double id = data.get("id").num();
    // The key list has its own request id in Config. Any other id goes to the language sheets,
    // where one that no language holds has no effect.
    if (id == config().reqStringKeys) {
        TranslationParseKeyData(result.str());
        return;
    }
    TranslationParse(id, result.str());
}

}  // namespace game
