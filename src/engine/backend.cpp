#include "engine/backend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio.h"
#include "engine/sdl/platform.h"
#include "engine/sdl/render_api.h"

namespace eng::backend {

namespace {
bool g_headless = true;
bool g_frameDrawn = false;
std::string g_error;

std::chrono::steady_clock::time_point Start() {
    static const auto t0 = std::chrono::steady_clock::now();
    return t0;
}
}  // namespace

bool Init(const Options& opt) {
    Start();
    if (platform::Active()) platform::Shutdown();
    g_headless = opt.headless;
    g_frameDrawn = false;
    platform::SetHeadlessSize(opt.width, opt.height);
    if (opt.headless && !opt.renderHeadless) {
        // Nothing to open: draws go nowhere, the mixer keeps time by Tick.
        gfx::SetRenderer(nullptr);
        audio::detail::SetDeviceDriven(false);
        return true;
    }
    return platform::Init(opt);
}

void Shutdown() {
    platform::Shutdown();
    // Headless runs measure text too, so fonts can be open without a renderer.
    gfx::ShutdownFonts();
    g_frameDrawn = false;
}

bool IsHeadless() { return g_headless; }

bool ShowMessage(const std::string& title, const std::string& text) {
    return !g_headless && platform::ShowMessage(title, text);
}

bool PumpEvents() { return platform::PumpEvents(); }

void BeginFrame(bool render) {
    bool on = render && platform::Active();
    gfx::SetRendering(on);
    if (on) platform::BeginFrame();
    gfx::FrameStart();
    g_frameDrawn = on;
}

void BeginWorldSpace() { gfx::UseSpace(gfx::Space::World); }

void BeginOverlaySpace() { gfx::UseSpace(gfx::Space::Overlay); }

void EndFrame() {
    gfx::Flush();
    if (g_frameDrawn) platform::EndFrame();
    gfx::SetRendering(false);
}

namespace {

bool WriteFd(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Writes a picture where the player asked. A regular file (or a new one) is
// written beside itself under a temporary name and renamed into place, so a
// failed write leaves what was there. Something else there (a device, a
// pipe) cannot be replaced by a rename: it is written as it is, and every
// write and the close are checked.
bool WritePicture(const std::string& path, const std::string& bytes, std::string& error) {
    auto fail = [&error](const std::string& what) {
        error = what + ": " + std::strerror(errno);
        return false;
    };
    std::string target = path;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return errno = EISDIR, fail("cannot write there");
        if (!S_ISREG(st.st_mode)) {
            int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
            if (fd < 0) return fail("cannot open it");
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            const bool wrote = WriteFd(fd, bytes);
            const int writeErr = errno;
            if (::close(fd) != 0 && wrote) return fail("cannot close it");
            if (!wrote) return errno = writeErr, fail("cannot write it");
            return true;
        }
        // Through a link, the file it names is the one replaced.
        char real[PATH_MAX];
        if (::realpath(path.c_str(), real)) target = real;
    }
    const size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::string tmp = dir + "." + base + "." + std::to_string(::getpid()) + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create " + tmp);
    bool ok = WriteFd(fd, bytes) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) ok = false, err = errno;
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) ok = false, err = errno;
    if (!ok) {
        ::unlink(tmp.c_str());
        errno = err;
        return fail("cannot write it");
    }
    return true;
}

}  // namespace

bool SaveScreenshot(const std::string& pngPath) {
    if (!g_frameDrawn) {
        g_error = "the frame was not rendered";
        return false;
    }
    std::string bytes;
    if (!platform::EncodePng(bytes)) {
        g_error = platform::LastError();
        if (g_error.empty()) g_error = "the picture could not be made";
        return false;
    }
    return WritePicture(pngPath, bytes, g_error);
}

const std::string& LastError() { return g_error; }

bool ReadPixel(int x, int y, int& color) { return g_frameDrawn && platform::ReadPixel(x, y, color); }

double TicksMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start()).count();
}

void SleepMs(double ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

}  // namespace eng::backend
