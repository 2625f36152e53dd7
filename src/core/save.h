#pragma once
// Save data, settings and the file routines. Every path is relative to the
// storage folder (eng::files); every write is atomic.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value.h"

namespace game {

// --- Settings (Config.cfg) ---

// A setting; undefined when nobody has set it.
const eng::Value& Cfg(std::string_view key);
// With a defined value: sets it without a save. Either way gives the key's value.
const eng::Value& Cfg(std::string_view key, const eng::Value& value);
// Sets a setting; with `save`, requests a save.
void CfgSet(std::string_view key, eng::Value value, bool save = false);
// Requests a save (written once at Config's next begin-frame update).
void CfgSave();
void IniSaveSettings();
// Applies the settings: blood drops, performance mode, language.
void SettingsUpdate();

// --- Save data ("survivor.json") ---

// The eight settings defaults, then the enemy table.
void DefaultsInit();
// Reads the save into the settings, statistics, inventories and unlocks, then
// applies the settings and tests the unlocks. A damaged file is copied to
// "survivor.json.YYYYMMDD-HHMMSS.NN.bad" (the last five copies stay) and
// whatever in it is sound is still taken. A file that cannot be read, or a
// damaged one no copy could be made of, is held: DataSave never writes over
// it and saves stay pending. Unfinished temporary saves are removed first.
void DataLoad();
// Writes the save, unless the file on disk is held (see DataLoad).
void DataSave();
// The record DataSave writes (for tests and the state dump).
eng::Value SaveDataRecord();

// --- Files ---

// Keeps a damaged file beside the original as file + ".YYYYMMDD-HHMMSS.NN.bad"
// (the next write cannot lose it; the newest five stay) and logs why, each
// line led by `who`: the first ten problems.
void FileKeepBadCopy(const std::string& file, const std::vector<std::string>& problems, std::string_view who);

// Empty path: nothing. A value that is not text is refused with a log line.
bool FileWrite(std::string_view path, const eng::Value& text);
// The whole text; "" when the file cannot be opened (or is unreasonably large).
std::string FileRead(std::string_view path);
// The text up to the first zero byte.
std::string FileReadBuffer(std::string_view path);
std::string StringFromFile(std::string_view path);
// The parsed file, or the number -1 when it is missing, too large, too deeply
// nested or does not parse.
eng::Value JsonLoad(std::string_view path);
bool JsonSave(std::string_view path, const eng::Value& value);
// JSON text to a value; undefined when it does not parse or nests too deeply.
eng::Value JsonParseBounded(std::string_view text);
// Creates a missing file (with `text` when given) and gives true; an existing
// file is left alone and gives false.
bool file_ensure(std::string_view path, std::optional<std::string_view> text = std::nullopt);

// Bounds on what the game reads back.
inline constexpr size_t kMaxFileBytes = 8u << 20;
inline constexpr int kMaxJsonDepth = 64;

}  // namespace game
