#pragma once
// Web requests (GET only). The reply is an Http async event
// {"id": the request's id, "status": 0 with the body in "result", or a
// non-zero status and no "result" when the request failed}.
//
// Nothing here reaches the internet: the offline service fails every
// request, and the fixture answers addresses from local files.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class WebService {
public:
    virtual ~WebService() = default;
    // Sends a GET request for `url`; returns the id its reply will carry.
    virtual int get(std::string_view url) = 0;
};

// Queues the reply to request `id`: status 0 carries `body`.
void PostWebReply(int id, int status, std::string_view body = {});

// No network: every request comes back with status -1.
class OfflineWeb final : public WebService {
public:
    int get(std::string_view url) override;

private:
    int nextId_ = 1;
};

// Answers each known address with the text of a local file; an unknown
// address or an unreadable file comes back with status 404.
class FixtureWeb final : public WebService {
public:
    void map(std::string url, std::string localFile) { files_[std::move(url)] = std::move(localFile); }
    int get(std::string_view url) override;
    int requests() const { return nextId_ - 1; }

private:
    std::map<std::string, std::string, std::less<>> files_;
    int nextId_ = 1;
};

// The installed web service (the offline one until something else is put in).
WebService& Web();
// Puts `service` in and hands back the one it replaced.
std::unique_ptr<WebService> InstallWeb(std::unique_ptr<WebService> service);

}  // namespace platform
