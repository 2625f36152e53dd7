/*
 * Answers web requests without a network: each get takes a new id and queues a reply under it
 * through PostWebReply. One static slot holds the active service, which Web reads and InstallWeb
 * swaps.
 */
#include "platform/web.h"

#include <fstream>
#include <sstream>

#include "engine/value.h"
#include "platform/services.h"

namespace platform {

namespace {
// A sheet is a few hundred kilobytes; anything far larger is not ours.
constexpr std::streamoff kMaxFixture = 8 << 20;

// Built on first use and never empty, so Web() can dereference it unchecked.
std::unique_ptr<WebService>& Slot() {
    static std::unique_ptr<WebService> s = std::make_unique<OfflineWeb>();
    return s;
}
}  // namespace

void PostWebReply(int id, int status, std::string_view body) {
    eng::Value v = eng::Value::record();
    v["id"] = id;
    v["status"] = status;
    if (status == 0) v["result"] = std::string(body);
    Post(eng::AsyncEvent::Type::Http, std::move(v));
}

int OfflineWeb::get(std::string_view) {
    const int id = nextId_++;
    PostWebReply(id, -1);
    return id;
}

int FixtureWeb::get(std::string_view url) {
    const int id = nextId_++;
    auto it = files_.find(url);
    if (it == files_.end()) {
        PostWebReply(id, 404);
        return id;
    }
    std::ifstream in(it->second, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so tellg gives its size before anything is read.
    if (!in || in.tellg() > kMaxFixture) {
        PostWebReply(id, 404);
        return id;
    }
    in.seekg(0);
    std::ostringstream text;
    text << in.rdbuf();
    PostWebReply(id, 0, text.str());
    return id;
}

WebService& Web() { return *Slot(); }

std::unique_ptr<WebService> InstallWeb(std::unique_ptr<WebService> service) {
    // Null brings the offline service back, which keeps the slot filled.
    if (!service) service = std::make_unique<OfflineWeb>();
    std::swap(Slot(), service);
    return service;
}

}  // namespace platform
