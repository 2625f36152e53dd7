// The developers' sheet sync: fetches each language's sheet of the shared
// translation spreadsheet as CSV and writes it as a table data file that the
// loader reads. Sheets are outside input: keys are checked, every text is
// escaped, and only data files are written, never source code.
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "core/core.h"
#include "engine/files.h"
#include "localisation/localisation.h"
#include "platform/web.h"

// The spreadsheet service's scheme and host: a build setting, empty by default.
#ifndef SURVIVOR_SHEET_BASE
#define SURVIVOR_SHEET_BASE ""
#endif

namespace game {

namespace {

constexpr size_t kMaxSheetKey = 128;
constexpr size_t kMaxSheetText = 4096;

SheetSyncSettings& Settings() {
    static SheetSyncSettings s{SURVIVOR_SHEET_BASE, "sheet_sync"};
    return s;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string_view> SplitAt(std::string_view line, std::string_view sep) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t at = line.find(sep, start);
        if (at == std::string_view::npos) {
            pieces.push_back(line.substr(start));
            break;
        }
        pieces.push_back(line.substr(start, at - start));
        start = at + sep.size();
    }
    return pieces;
}

std::string WithoutQuotes(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '"') out += c;
    return out;
}

// One "key|text|" line; empty when the row is not written.
std::string TableLine(const SheetRow& row) {
    if (row.key.empty() || row.text.empty()) return {};
    return row.key + "|" + TableEscape(row.text) + "|\n";
}

std::string StringsFolder() { return Settings().outputDir + "/strings/"; }

}  // namespace

void SheetSyncConfigure(SheetSyncSettings settings) { Settings() = std::move(settings); }
const SheetSyncSettings& SheetSyncCurrent() { return Settings(); }

std::string string_strip(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

bool SheetKeyValid(std::string_view key) {
    if (key.empty() || key.size() > kMaxSheetKey) return false;
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

std::string TableEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\') out += "\\\\";
        else if (c == '|') out += "\\|";
        // A line break inside a text is the table's "#"; other control
        // characters would break the line format, so they become blanks.
        else if (c == '\n') out += '#';
        else if (u < 0x20 || u == 0x7F) out += ' ';
        else out += c;
    }
    return out;
}

std::string TranslationSheetUrl(std::string_view base, std::string_view doc, std::string_view id) {
    return std::string(base) + "/spreadsheets/d/" + std::string(doc) + "/gviz/tq?tqx=out:csv&sheet=" + Upper(id);
}

int TranslationRequestSheet(const std::string& doc, const std::string& id) {
    // The document id stays out of the log.
    Log("Requesting sheet " + Upper(id), true);
    return platform::Web().get(TranslationSheetUrl(Settings().baseAddress, doc, id));
}

void TranslationsSync() {
    if (!DeveloperBuild() || !ConfigExists()) return;
    if (Settings().baseAddress.empty()) {
        Log("Sheet sync: no spreadsheet address is set");
        return;
    }
    for (eng::Value& l : config().languages.arr()) {
        if (!l.get("ID").isString() || l.get("ID").str() == "ar") continue;
        const std::string doc = l.get("doc").isString() ? l.get("doc").str() : "";
        l["request"] = TranslationRequestSheet(doc, l.get("ID").str());
    }
}

SheetSlots TranslationParseRows(const std::string& id, std::string_view csv) {
    const size_t column = id == "en" ? 1 : 2;
    SheetSlots slots;
    const std::vector<std::string_view> lines = SplitLines(csv);
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> pieces = SplitAt(lines[i], ",\"");
        if (pieces.size() <= column) continue;
        SheetRow row{string_strip(WithoutQuotes(pieces[0])), string_strip(WithoutQuotes(pieces[column]))};
        // A key is a name the game looks up: anything else in that column
        // (a formula's error, a stray note) is not taken.
        if (!row.key.empty() && !SheetKeyValid(row.key)) {
            Log("Sheet " + Upper(id) + ": key refused on line " + std::to_string(i + 1));
            continue;
        }
        if (row.text.size() > kMaxSheetText) {
            Log("Sheet " + Upper(id) + ": text too long on line " + std::to_string(i + 1));
            continue;
        }
        if (slots.size() < i) slots.resize(i);
        slots[i - 1] = std::move(row);
    }
    return slots;
}

void TranslationParse(double requestId, const std::string& result) {
    if (!ConfigExists()) return;
    for (const eng::Value& l : config().languages.arr()) {
        if (!l.get("ID").isString() || !l.get("request").isNumber()) continue;
        if (l.get("request").num() != requestId) continue;
        const std::string id = l.get("ID").str();
        TranslationSave(id, TranslationParseRows(id, result));
    }
}

std::string TranslationTableText(const SheetSlots& slots) {
    std::string text;
    for (const std::optional<SheetRow>& row : slots) {
        if (!row) {
            Log("NOT A NARRAY 0");
            continue;
        }
        text += TableLine(*row);
    }
    return text;
}

void TranslationSave(const std::string& id, const SheetSlots& slots) {
    const std::string path = StringsFolder() + Upper(id) + ".txt";
    Log("Saving translation to: " + path);
    if (!eng::files::WriteText(path, TranslationTableText(slots))) Log("Sheet sync: could not write " + path);
}

void TranslationParseKeyData(const std::string& result) {
    const std::vector<std::string_view> lines = SplitLines(result);
    Log("ParseKeyData " + std::to_string(lines.size()), true);
    std::vector<std::string> keys, texts;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> pieces = SplitAt(lines[i], "\",\"");
        if (pieces.size() < 2) continue;
        std::string key = string_strip(WithoutQuotes(pieces[0]));
        if (!SheetKeyValid(key)) continue;  // "#REF!" and every other non-name
        keys.push_back(std::move(key));
        texts.push_back(string_strip(WithoutQuotes(pieces[1])));
    }
    if (!keys.empty()) TranslationWriteKeys(keys, texts);
}

void TranslationWriteKeys(const std::vector<std::string>& keys, const std::vector<std::string>& texts) {
    Log("TranslationWriteKeys");
    const std::string path = StringsFolder() + "KEYS.txt";
    Log(path, true);
    // The key list in the table format, its note beside each key; the last
    // key of the sheet first, as the sheet is appended at its end.
    std::string text;
    for (size_t i = keys.size(); i-- > 0;) {
        const std::string note = i < texts.size() ? texts[i] : std::string();
        text += keys[i] + "|" + TableEscape(note) + "|\n";
    }
    if (!eng::files::WriteText(path, text)) Log("Sheet sync: could not write " + path);
}

}  // namespace game
