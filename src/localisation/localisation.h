#pragma once
// Localisation's public face: the languages of the string tables and the
// loading of one of them into the live table (Config.strings), with English
// standing in for every missing text, and the re-titling of content.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"
#include "engine/value.h"

namespace game {

// A table builder: a new map of one language's rows on every call.
using StringTableBuilder = StringTable (*)();

// The record of one language: ID, name, doc, request (-1), font, code, full.
eng::Value Language(const std::string& ID, const std::string& name, const std::string& doc, int font,
                    const std::string& code, bool full = false);
void LanguageAdd(const eng::Value& language);
// The first registered record whose ID equals `id` exactly; undefined when none.
eng::Value LanguageById(std::string_view id);
// The ID of the first record whose code equals the OS language code (lower-cased); "en" when none.
std::string LanguageGetDefault();
std::string LanguageGetDefault(std::string_view osCode);

// Creates the empty live table and registers the seven languages. Once, while Config is created.
void TranslationSetup();

// One language's table from its builder ("Strings" + upper-case id) or from its
// fallback file "strings/" + upper-case id + ".txt"; empty when neither exists.
StringTable TranslationReadStrings(const std::string& id);
// The builder registered under `name`, or null.
StringTableBuilder TranslationFindBuilder(std::string_view name);
// Parses the text of a table file: one "key|text|" entry a line.
StringTable TranslationParseTable(std::string_view fileText);

// Loads the language into the live table (English under it); false when the id is unknown.
bool TranslationLoad(const std::string& languageId);
// Re-titles catalogue content (items, skills, enemies) in the live language.
void TranslateContent(bool logMissing = false);

// The developer sheet sync: a web reply with a sheet of one language, or the key list.
void TranslationParse(double requestId, const std::string& result);
void TranslationParseKeyData(const std::string& result);
// A web reply as Config routes it: the key list or a language sheet.
void TranslationOnHttp(const eng::Value& data);

// Where the sheet sync reads from and writes to: the spreadsheet service's
// scheme and host, and the storage sub-folder its table files go into
// (outputDir + "/strings/" + upper-case id + ".txt", and "KEYS.txt").
struct SheetSyncSettings {
    std::string baseAddress;
    std::string outputDir;
};
void SheetSyncConfigure(SheetSyncSettings settings);
const SheetSyncSettings& SheetSyncCurrent();

// One parsed sheet row; a line that gave no row leaves its slot empty.
struct SheetRow {
    std::string key, text;
};
using SheetSlots = std::vector<std::optional<SheetRow>>;

// Sends one sheet request per language (developer builds only).
void TranslationsSync();
// The sheet's address and its request; returns the request id.
std::string TranslationSheetUrl(std::string_view base, std::string_view doc, std::string_view id);
int TranslationRequestSheet(const std::string& doc, const std::string& id);
// A language sheet's rows: key in column 0, text in column 1 ("en") or 2.
SheetSlots TranslationParseRows(const std::string& id, std::string_view csv);
// The table file's text of the rows, and its writing for language `id`.
std::string TranslationTableText(const SheetSlots& slots);
void TranslationSave(const std::string& id, const SheetSlots& slots);
void TranslationWriteKeys(const std::vector<std::string>& keys, const std::vector<std::string>& texts);
// Keys are names: letters, digits and underscores, at most 128 of them.
bool SheetKeyValid(std::string_view key);
// A text made safe for one table line: "\\" and "\|" for a backslash and a
// bar, "#" for a line break, a blank for any other control character.
std::string TableEscape(std::string_view text);
// The text without carriage returns and line feeds.
std::string string_strip(std::string_view text);

// The builders, found by name by the loader.
StringTable StringsEN();
StringTable StringsPTBR();
StringTable StringsESES();
StringTable StringsDE();
StringTable StringsFR();
StringTable StringsIT();
StringTable StringsLT();

}  // namespace game
