#include "platform/file_dialog.h"

#include "platform/services.h"

namespace platform {

void PostDialogAnswer(int id, std::string_view path) {
    Post(eng::AsyncEvent::Type::Dialog,
         eng::Value::record({{"id", id}, {"status", path.empty() ? 0 : 1}, {"result", path}}));
}

int OfflineFileDialog::openPng(std::string_view, std::string_view) {
    int id = nextId_++;
    PostDialogAnswer(id, "");
    return id;
}

}  // namespace platform
