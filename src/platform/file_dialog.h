#pragma once
// The system's open-file dialog, for PNG images. The player's answer is a
// Dialog async event {"id": the request's id, "status": 1 with the chosen
// file's path in "result", or 0 with an empty "result" when cancelled}.
#include <string>
#include <string_view>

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

// No dialog on this device: every request comes back cancelled.
class OfflineFileDialog final : public FileDialogService {
public:
    int openPng(std::string_view title, std::string_view startFolder) override;

private:
    int nextId_ = 1;
};

}  // namespace platform
