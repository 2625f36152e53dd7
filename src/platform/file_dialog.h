#pragma once
// The system's open-file dialog, for PNG images. The player's answer is a
// Dialog async event {"id": the request's id, "status": 1 with the chosen
// file's path in "result", or 0 with an empty "result" when cancelled}.
#include <string>
#include <string_view>
#include <vector>

#include "engine/value.h"

namespace platform {

// The filter the dialog shows: one entry, "Images", matching "*.png".
inline constexpr const char* kPngFilter = "Images|*.png";

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // Opens the dialog titled `title` in `startFolder`; returns the request id.
    virtual int openPng(std::string_view title, std::string_view startFolder) = 0;
};

// Queues the answer to request `id`; an empty path is a cancelled dialog.
void PostDialogAnswer(int id, std::string_view path);
// The "status" of an answer when this machine has no dialog to show: the
// game then lets the player pick with its own picker.
inline constexpr int kDialogUnavailable = -1;
void PostDialogUnavailable(int id);

// No dialog on this device: every request comes back cancelled.
class OfflineFileDialog final : public FileDialogService {
public:
    int openPng(std::string_view title, std::string_view startFolder) override;

private:
    int nextId_ = 1;
};

// The desktop's own dialog: the first of zenity and kdialog found on PATH,
// started with an argument vector (never through a shell). The game waits
// for the dialog the way a system open-file call does. Without either tool
// every request answers kDialogUnavailable.
class DesktopFileDialog final : public FileDialogService {
public:
    int openPng(std::string_view title, std::string_view startFolder) override;
    // The tool in use; empty when none was found.
    const std::string& tool() const;

private:
    int nextId_ = 1;
    mutable bool looked_ = false;
    mutable std::string tool_;
};

// The full path of an executable `name` on PATH; empty when there is none.
std::string FindProgram(std::string_view name);
// The argument vector that asks `tool` ("zenity" or "kdialog", a full path)
// for one PNG file.
std::vector<std::string> DialogArguments(const std::string& tool, std::string_view title, std::string_view startFolder);
// Regular files ending in ".png" (any case) directly in `folder`, sorted, at most `max`.
std::vector<std::string> PngFilesIn(const std::string& folder, size_t max);

}  // namespace platform
