#pragma once
// The sandboxed storage folder. Every path is relative to it; names with
// "..", absolute paths or backslashes are refused. Writes go through a
// temporary file and a rename so a crash never leaves a half-written file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::files {

void SetStorageDir(std::string dir);  // creates it when missing
bool ValidName(std::string_view name);
std::string FullPath(std::string_view name);  // empty when the name is not valid

bool Exists(std::string_view name);
// Whether a name is missing, a regular file that opens for reading, or there
// but unreadable (a folder, a device, a pipe, no permission); `why` says which.
enum class Presence { Missing, Readable, Unreadable };
Presence Probe(std::string_view name, std::string* why = nullptr);
std::optional<std::string> ReadText(std::string_view name);
bool WriteText(std::string_view name, std::string_view text);  // atomic
bool Remove(std::string_view name);
bool Copy(std::string_view from, std::string_view to);
std::vector<std::string> List(std::string_view dir = "");
// Removes the temporary files of writes that never finished (the writer was
// killed) from the storage folder; the names removed.
std::vector<std::string> RemoveStaleTemps();

// Files shipped with the game (read-only), e.g. fallback string tables.
void SetBundleDir(std::string dir);
std::optional<std::string> ReadBundled(std::string_view name);

}  // namespace eng::files
