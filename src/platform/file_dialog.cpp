/*
 * Asks the player for a PNG by running a desktop dialog program as a child process and posting its
 * answer as a Dialog event. DesktopFileDialog looks for the tool once, builds its arguments,
 * blocks until the child exits and checks the printed path before posting it. Each request takes a
 * fresh id and gets one answer, posted before openPng returns that id. PngFilesIn works apart from
 * this and lists a folder directly.
 */
#include "platform/file_dialog.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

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

// ---- The desktop's dialog ----


namespace platform {

namespace {
// A path longer than this is not an answer of the dialog.
constexpr size_t kMaxAnswer = 4096;

std::string BaseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Runs argv[0] with its stdout on a pipe and returns what it printed, up to
// kMaxAnswer + 1 bytes; empty when it could not start or failed.
std::string RunForAnswer(const std::vector<std::string>& args) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return {};
    // These pointers borrow from args, which outlives the fork and exec; execv needs the closing
    // null.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {};
    }
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    // The parent has closed its own write end, without which read would never report end of file.
    // Reads add up to 512 bytes at a time, so out can reach 4096 + 512 = 4608 bytes before the
    // loop stops.
    std::string out;
    char buf[512];
    while (out.size() <= kMaxAnswer) {
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        out.append(buf, size_t(n));
    }
    ::close(fds[0]);
    // The read end is closed before waiting, so a child that is still printing cannot block on a
    // full pipe while the parent waits for it.
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A killed child or a non-zero exit, which is how a cancelled dialog ends, reads as no answer.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return out;
}
}  // namespace

void PostDialogUnavailable(int id) {
    Post(eng::AsyncEvent::Type::Dialog,
         eng::Value::record({{"id", id}, {"status", kDialogUnavailable}, {"result", ""}}));
}

std::string FindProgram(std::string_view name) {
    const char* path = std::getenv("PATH");
    if (!path || name.empty() || name.find('/') != std::string_view::npos) return {};
    std::string_view rest(path);
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        std::string_view dir = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (dir.empty() || dir.front() != '/') continue;  // relative entries are not trusted
        std::string full = std::string(dir) + "/" + std::string(name);
        if (::access(full.c_str(), X_OK) == 0 && std::filesystem::is_regular_file(full)) return full;
    }
    return {};
}

std::vector<std::string> DialogArguments(const std::string& tool, std::string_view title, std::string_view startFolder) {
    std::string start(startFolder);
    // An empty folder becomes "/". The trailing slash marks the value as a folder to open, not a
    // file name to preselect.
    if (start.empty() || start.back() != '/') start += '/';
    if (BaseName(tool) == "kdialog")
        return {tool, "--title", std::string(title), "--getopenfilename", start, "Images (*.png)"};
    return {tool, "--file-selection", "--title=" + std::string(title), "--filename=" + start,
            "--file-filter=Images | *.png *.PNG"};
}

const std::string& DesktopFileDialog::tool() const {
    if (!looked_) {
        // Set before the search, so a failed search is remembered too and PATH is not walked again
        // for this object.
        looked_ = true;
        for (const char* name : {"zenity", "kdialog"}) {
            tool_ = FindProgram(name);
            if (!tool_.empty()) break;
        }
    }
    return tool_;
}

int DesktopFileDialog::openPng(std::string_view title, std::string_view startFolder) {
    const int id = nextId_++;
    if (tool().empty()) {
        PostDialogUnavailable(id);
        return id;
    }
    std::string answer = RunForAnswer(DialogArguments(tool(), title, startFolder));
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
    // One absolute path, or nothing.
    if (answer.size() > kMaxAnswer || answer.find('\n') != std::string::npos || answer.find('\0') != std::string::npos ||
        (!answer.empty() && answer.front() != '/'))
        answer.clear();
    // Cancelled, failed and rejected answers all arrive here empty and go out as status 0.
    PostDialogAnswer(id, answer);
    return id;
}

std::vector<std::string> PngFilesIn(const std::string& folder, size_t max) {
    std::vector<std::string> out;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end && out.size() < 4096; it.increment(ec)) {
        const std::filesystem::path& p = it->path();
        std::string ext = p.extension().string();
        for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
        // Kept apart from ec: a failed check skips this one entry, while an error in ec ends the
        // walk.
        std::error_code e2;
        if (ext == ".png" && it->is_regular_file(e2)) out.push_back(p.string());
    }
    // Sorting before the trim makes max keep the lowest names. Collection itself stops at 4096
    // matches, taken in directory order.
    std::sort(out.begin(), out.end());
    if (out.size() > max) out.resize(max);
    return out;
}

}  // namespace platform
