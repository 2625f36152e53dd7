/*
 * Reads, writes, lists and deletes files by name under one storage folder, and reads shipped files
 * from a second folder. Storage names become paths in FullPath, which gives an empty string for a
 * refused name or when no folder is set, and callers take that as failure. So SetStorageDir has to
 * run before storage calls can succeed, while the bundle folder is found on first use. Failures
 * come back as false, nullopt or an empty list.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace eng::files {

namespace {

// Save files are small; anything past this is not ours.
constexpr uintmax_t kMaxReadBytes = 64u << 20;

std::string g_storage;
std::string g_bundle;
// Kept apart from g_bundle so that a folder deliberately set to an empty string still counts as
// set and is not replaced by the default.
bool g_bundleSet = false;

// An empty file gives an empty string, so only nullopt means failure. A file of exactly
// kMaxReadBytes is still accepted.
std::optional<std::string> ReadWhole(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    auto size = fs::file_size(p, ec);
    if (ec || size > kMaxReadBytes) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::string s;
    s.resize(size_t(size));
    in.read(s.data(), std::streamsize(size));
    // The file may have shrunk since its size was taken; cutting to the count really read drops
    // the zero bytes resize put in.
    s.resize(size_t(in.gcount()));
    if (in.bad()) return std::nullopt;
    return s;
}

bool WriteAll(int fd, std::string_view text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        // A write may take only part of the buffer, so the loop goes on from where it stopped; a
        // signal that interrupts it before any byte is written just means another try.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    return true;
}

// A rename is recorded in the folder, so the folder needs its own fsync for the new name to
// survive a power cut. Best effort: by now the file is already in place.
void SyncDir(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool IsTempName(const std::string& n) {
    return n.size() > 5 && n[0] == '.' && n.compare(n.size() - 4, 4, ".tmp") == 0;
}

bool AllDigits(std::string_view s) {
    if (s.empty() || s.size() > 20) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The writer's process id of a temporary name WriteText makes
// (".NAME.PID.RANDOM.tmp"); 0 when the name is not one of ours.
long TempWriter(const std::string& n) {
    if (!IsTempName(n)) return 0;
    std::string_view s(n);
    // Worked from the right, because NAME may hold dots itself: ".a.dat.4321.987.tmp" loses
    // ".tmp", then 987 is checked as the random part and 4321 is returned. A dot at place 0 means
    // the NAME part is absent, so ".4321.987.tmp" gives 0.
    s.remove_suffix(4);
    size_t dot = s.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || !AllDigits(s.substr(dot + 1))) return 0;
    s = s.substr(0, dot);
    dot = s.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || !AllDigits(s.substr(dot + 1))) return 0;
    long pid = std::strtol(std::string(s.substr(dot + 1)).c_str(), nullptr, 10);
    return pid > 0 ? pid : 0;
}

std::string DefaultBundleDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path d = exe.parent_path() / "data";
        if (fs::is_directory(d, ec)) return d.string();
    }
#ifdef SURVIVOR_SOURCE_DIR
    return std::string(SURVIVOR_SOURCE_DIR) + "/data";
#else
    return "data";
#endif
}

}  // namespace

void SetStorageDir(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    g_storage = std::move(dir);
    std::error_code ec;
    // An error here is dropped; it shows up later as failed reads and writes.
    if (!g_storage.empty()) fs::create_directories(g_storage, ec);
}


bool ValidName(std::string_view name) {
    if (name.empty() || name.size() > 1024) return false;
    if (name.front() == '/') return false;
    for (char c : name)
        if (c == '\\' || c == '\0' || c == ':') return false;
    // No component may climb out.
    size_t start = 0;
    // Only a whole component equal to ".." is refused: "a/../b" fails, "a..b" passes. The <= lets
    // a trailing slash yield one last empty component, which is allowed.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string FullPath(std::string_view name) {
    if (!ValidName(name) || g_storage.empty()) return "";
    return g_storage + "/" + std::string(name);
}

bool Exists(std::string_view name) {
    std::string p = FullPath(name);
    std::error_code ec;
    return !p.empty() && fs::exists(p, ec);
}

Presence Probe(std::string_view name, std::string* why) {
    auto say = [why](std::string w) {
        if (why) *why = std::move(w);
    };
    std::string p = FullPath(name);
    if (p.empty()) {
        say("not a name in the storage folder");
        return Presence::Missing;
    }
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) {
        // ENOTDIR means a parent in the path is a plain file, so nothing can exist under that
        // name.
        if (errno == ENOENT || errno == ENOTDIR) {
            say("missing");
            return Presence::Missing;
        }
        say(std::strerror(errno));
        return Presence::Unreadable;
    }
    if (S_ISDIR(st.st_mode)) {
        say("a folder");
        return Presence::Unreadable;
    }
    if (!S_ISREG(st.st_mode)) {
        say("not a regular file");
        return Presence::Unreadable;
    }
    // Non-blocking: the name may have turned into a pipe since the stat.
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        say(std::strerror(errno));
        return Presence::Unreadable;
    }
    ::close(fd);
    say("readable");
    return Presence::Readable;
}

std::optional<std::string> ReadText(std::string_view name) {
    std::string p = FullPath(name);
    if (p.empty()) return std::nullopt;
    return ReadWhole(p);
}

bool WriteText(std::string_view name, std::string_view text) {
    std::string p = FullPath(name);
    if (p.empty()) return false;
    fs::path target(p);
    fs::path dir = target.parent_path();
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A rename cannot put a file over a folder, so this gives up before a temporary file is made.
    if (fs::is_directory(target, ec)) return false;

    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    // It lies in the target's own folder, so the rename stays within one file system.
    // RemoveStaleTemps reads the process id back through TempWriter, so the two must agree on this
    // layout.
    std::string tmpName = "." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                          std::to_string(rd() ^ counter.fetch_add(1)) + ".tmp";
    fs::path tmp = dir / tmpName;
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // empty or partial file.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed write, and its own error also counts
    // as failure.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    SyncDir(dir);
    return true;
}

bool Remove(std::string_view name) {
    std::string p = FullPath(name);
    if (p.empty()) return false;
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return false;
    return fs::remove(p, ec);
}

bool Copy(std::string_view from, std::string_view to) {
    auto text = ReadText(from);
    return text && WriteText(to, *text);
}

// Gives bare file names without the folder, does not go into subfolders, and sorts because
// directory order is unspecified. A folder that cannot be opened gives an empty list.
std::vector<std::string> List(std::string_view dir) {
    std::vector<std::string> out;
    if (g_storage.empty()) return out;
    std::string p = g_storage;
    if (!dir.empty()) {
        std::string_view d = dir;
        while (!d.empty() && d.back() == '/') d.remove_suffix(1);
        if (d.empty() || !ValidName(d)) return out;
        p += "/" + std::string(d);
    }
    std::error_code ec;
    for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        std::string n = it->path().filename().string();
        if (!IsTempName(n)) out.push_back(std::move(n));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> RemoveStaleTemps() {
    // A write finishes in well under this; an older temporary file is left
    // over even when its process id now belongs to someone else.
    constexpr auto kStaleAge = std::chrono::minutes(10);
    std::vector<std::string> removed;
    if (g_storage.empty()) return removed;
    const auto now = fs::file_time_type::clock::now();
    std::error_code ec;
    for (fs::directory_iterator it(g_storage, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        std::string n = it->path().filename().string();
        long pid = TempWriter(n);
        if (pid == 0 || pid == long(::getpid())) continue;
        // Signal 0 delivers nothing and only asks whether the process exists. Just ESRCH proves it
        // gone; EPERM means it is alive under another user.
        bool writerGone = ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
        auto written = it->last_write_time(ec2);
        // If the time cannot be read, the file counts as recent and stays unless its writer is
        // gone.
        bool old = !ec2 && now - written > kStaleAge;
        if (!writerGone && !old) continue;  // another copy of the game may be writing it now
        if (fs::remove(it->path(), ec2)) removed.push_back(std::move(n));
    }
    std::sort(removed.begin(), removed.end());
    return removed;
}

void SetBundleDir(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    g_bundle = std::move(dir);
    g_bundleSet = true;
}

std::optional<std::string> ReadBundled(std::string_view name) {
    if (!ValidName(name)) return std::nullopt;
    // The default is looked up once and then kept; a later SetBundleDir still replaces it.
    if (!g_bundleSet) SetBundleDir(DefaultBundleDir());
    return ReadWhole(fs::path(g_bundle) / std::string(name));
}

}  // namespace eng::files
