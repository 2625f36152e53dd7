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
// applies the settings and tests the unlocks. The file is a player's file
// (PlayerFileLoad): whatever in a damaged one is sound is still taken, and
// while it is held DataSave never writes over it and saves stay pending.
// Unfinished temporary saves are removed first.
void DataLoad();
// Writes the save, unless the file on disk is held (see DataLoad).
void DataSave();
// The record DataSave writes (for tests and the state dump).
eng::Value SaveDataRecord();

// --- Files ---

// A player's file: the save and its side files ("items.json",
// "missions.json") are loaded under the same rules. One out of reach (no
// permission, a folder or a pipe in its place) or past kMaxFileBytes is held;
// a damaged one is copied aside as file + ".YYYYMMDD-HHMMSS.NN.bad" (the
// newest five stay) before anything replaces it, and is held when no copy can
// be made. A held file is not written over for the rest of the launch:
// FileWrite refuses it. Log lines are led by `who`.
struct PlayerFile {
    enum class State { Missing, Held, Read } state = State::Missing;
    bool unreadable = false;  // held because it could not be opened
    std::string text;         // the whole file when Read
};
PlayerFile PlayerFileLoad(const std::string& file, std::string_view who);
// The file read was damaged: keeps the copy and logs why (the first ten
// problems), or holds the file when no copy could be made. True when the file
// may now be replaced.
bool PlayerFileDamaged(const std::string& file, const std::vector<std::string>& problems, std::string_view who);
bool FileHeld(std::string_view path);

// Empty path: nothing. A value that is not text, or a held file, is refused
// with a log line.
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
