// Outfit folders and the import of a slot image. Names and files come from
// outside (the player, the file dialog), so every name is one checked path
// component and a file is taken only when it is a whole PNG within limits.
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/core.h"
#include "engine/files.h"
#include "engine/world.h"
#include "platform/file_dialog.h"
#include "platform/services.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "ui/workshop.h"
#include "view/view.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// The limit counts bytes, so a name of 48 passes WorkshopNameValid and one of 49 fails.
constexpr size_t kMaxNameLength = 48;

// Reads the big-endian order that PNG uses for its numbers: the bytes 00 00 01 00 give 256. The
// casts come before the shifts because a plain byte promotes to int, where a first byte of 0x80 or
// more would not fit after a shift by 24. The caller must make sure that four bytes are there.
uint32_t Be32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

uint32_t Crc32(const unsigned char* p, size_t n) {
    // Built once, on the first call: entry i is the CRC remainder of the single byte i, so the
    // loop below handles a byte per lookup instead of eight single-bit steps.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Starting from all ones and inverting the result at the end both belong to the CRC-32 that
    // PNG stores; without either, the comparison with a chunk's stored value would fail.
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) c = table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The refusal's message key for `bytes`, "" for a PNG within the limits.
std::string CheckPngBytes(const std::string& bytes, int* width, int* height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Unsigned bytes are needed for the comparison with the signature and for Be32; a signed char
    // would turn 0x89 into a negative number.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    // Signature, the IHDR chunk (length 13, CRC) and the IEND chunk at the end.
    if (bytes.size() < 8 + 25 + 12 || !std::equal(kSignature, kSignature + 8, p)) return "info_image_not_png";
    // Offsets from here on count from the file's start: the 8-byte signature, the chunk length at
    // 8, its type at 12, 13 data bytes from 16, and the checksum at 29. The size test above has to
    // come first, as it makes these reads stay inside the buffer.
    if (Be32(p + 8) != 13 || std::string_view(bytes).substr(12, 4) != "IHDR") return "info_image_not_png";
    // A PNG checksum covers the type and the data but not the length field, hence 4 + 13 = 17
    // bytes from offset 12.
    if (Crc32(p + 12, 17) != Be32(p + 29)) return "info_image_not_png";
    // A closing chunk without data is 12 bytes long: length, type, checksum. Its type therefore
    // starts 8 bytes before the end, and a file cut short or with bytes appended fails here.
    if (std::string_view(bytes).substr(bytes.size() - 8, 4) != "IEND") return "info_image_not_png";
    const uint32_t w = Be32(p + 16), h = Be32(p + 20);
    if (w == 0 || h == 0) return "info_image_not_png";
    // The size is handed out before the limit is tested, so a caller also learns the size of an
    // image refused as too large. Clamping to INT32_MAX keeps a header value above the int range
    // from turning negative.
    if (width) *width = int(std::min<uint32_t>(w, INT32_MAX));
    if (height) *height = int(std::min<uint32_t>(h, INT32_MAX));
    if (w > uint32_t(kOutfitImageMaxSide) || h > uint32_t(kOutfitImageMaxSide)) return "info_image_too_large_x";
    return "";
}

// Reads a regular file of at most the byte limit; the refusal key otherwise.
std::string ReadCandidate(const std::string& fullPath, std::string& bytes) {
    std::error_code ec;
    // The error_code overloads turn a missing or unreadable path into a refusal instead of an
    // exception. Directories, pipes and devices are turned away before anything is opened.
    const fs::file_status st = fs::status(fullPath, ec);
    if (ec || !fs::is_regular_file(st)) return "info_image_not_png";
    const uintmax_t size = fs::file_size(fullPath, ec);
    if (ec) return "info_image_not_png";
    if (size > kOutfitImageMaxBytes) return "info_image_file_too_big_x";
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return "info_image_not_png";
    // One byte more than the measured size is asked for, so growth shows up: a file measured at
    // exactly 1048576 bytes that has since grown yields 1048577 and is refused below. A file that
    // shrank is cut to what was really read.
    bytes.assign(size_t(size) + 1, '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    bytes.resize(size_t(in.gcount()));
    // The file grew between the size check and the read.
    if (bytes.size() > kOutfitImageMaxBytes) return "info_image_file_too_big_x";
    return "";
}

// Two of the messages take numbers: the pixel limit twice (256 and 256) and the byte limit in KiB
// (1048576 / 1024 = 1024). Other keys are looked up without arguments, so a new refusal message
// with placeholders needs its own branch here.
std::string RefusalText(const std::string& key) {
    if (key == "info_image_too_large_x") return _s(key, kOutfitImageMaxSide, kOutfitImageMaxSide);
    if (key == "info_image_file_too_big_x") return _s(key, int(kOutfitImageMaxBytes / 1024));
    return _s(key);
}

// A pending image request: waits for the dialog's answer of its id.
class ImageRequest : public eng::Entity {
    SURVIVOR_KIND(ImageRequest, eng::Entity)
public:
    // Pairs the request with its answer. ImageDialogAnswer replaces it when the in-game picker
    // takes over, so it may change once while the request is pending.
    int requestId = -1;
    std::string path;
    std::function<void(bool)> done;

    void finish(bool copied) {
        // The callback is moved out before the entity is destroyed, so running it no longer
        // depends on this object. It may rebuild the whole editor screen.
        auto cb = std::move(done);
        eng::W().destroy(this);
        if (cb) cb(copied);
    }
    void onAsync(const eng::AsyncEvent& e) override {
        // Dialog events reach every pending request, so answers with another id are passed over
        // here.
        if (e.type != eng::AsyncEvent::Type::Dialog || !e.data.isRecord()) return;
        if (e.data.get("id").num(-1) != requestId) return;
        ImageDialogAnswer(e.data);
    }
    void onDraw() override {}
};

// The in-game picker: one menu item per file, and a close item.
class ImagePicker : public UiElement {
    SURVIVOR_KIND(ImagePicker, UiElement)
public:
    int requestId = 0;
    std::vector<eng::Handle> rows;
    std::string title;
    void answer(const std::string& path) {
        // The answer goes out before the rows are destroyed, because `path` refers to the string
        // held by the pressed row's own callback.
        platform::PostDialogAnswer(requestId, path);
        for (eng::Handle h : rows) eng::W().destroy(h);
        eng::W().destroy(this);
    }
    void onCreate() override {
        UiElement::onCreate();
        focusable = false;
        interactive = false;
    }
    void onEndStep() override {
        const ui::View v = ui::ViewRect();
        x = v.centerX();
        y = v.centerY();
        // Rows are 68 apart and the stack is centred on y. With three rows and y = 300, top0 is
        // 198 and the rows stand at 232, 300 and 368.
        const double top0 = y - 34 * double(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            if (auto* b = eng::W().get<MenuItem>(rows[i])) {
                // The same point is given twice, measured from the view's centre (cx, cy) and from
                // its top left corner (xOff, yOff). It is set again every step, so the rows follow
                // a moving view.
                b->cx = 0;
                b->cy = top0 + 68 * double(i) + 34 - v.centerY();
                b->xOff = x - v.left;
                b->yOff = top0 + 68 * double(i) + 34 - v.top;
            }
        }
        UiElement::onEndStep();
    }
    void onDraw() override {}
    void onDrawLate() override {
        const ui::View v = ui::ViewRect();
        eng::draw::SetColor(eng::c_black);
        eng::draw::SetAlpha(0.6);
        eng::draw::Rect(v.left, v.top, v.right(), v.bottom());
        eng::draw::SetAlpha(1);
        eng::draw::SetColor(eng::c_white);
        ui::TextStyle t;
        t.scale = 0.8;
        // The title stands 50 above the upper edge of the first row's band; with three rows and y
        // = 300 that is 148.
        ui::Text(x, y - 34 * double(rows.size()) - 50, title, t);
    }
};

}  // namespace

std::vector<std::string> ImagePickerFolders() {
    std::vector<std::string> out;
    if (std::string own = eng::files::FullPath("workshop/import"); !own.empty()) out.push_back(own);
    // HOME is used only when it is an absolute path; unset, empty or relative, it adds no folder
    // and the list may even be empty.
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        out.push_back(std::string(home) + "/Pictures");
        out.push_back(home);
    }
    return out;
}

int ImagePickerOpen() {
    static int nextId = 1 << 20;  // apart from the desktop dialog's ids
    auto* p = eng::W().create<ImagePicker>(0, 0);
    p->requestId = nextId++;
    p->title = _s("label_select_image");
    // The row callbacks hold the picker's handle rather than its pointer, so a press after the
    // picker is gone finds nothing and does nothing.
    eng::Handle self = p->id();
    constexpr size_t kMaxFiles = 8;
    std::vector<std::string> files;
    for (const std::string& folder : ImagePickerFolders()) {
        // The eight places are shared by the folders in order. If the first yields 5 files and the
        // second 2, the second was asked for 3 and the third is asked for 1.
        for (std::string& f : platform::PngFilesIn(folder, kMaxFiles - files.size())) files.push_back(std::move(f));
        if (files.size() >= kMaxFiles) break;
    }
    auto add = [&](const std::string& text, const std::string& path) {
        MenuItem& b = MenuCreateItem(*p, "btnPickImage", text, [self, path](UiElement&) {
            if (auto* picker = eng::W().get<ImagePicker>(self)) picker->answer(path);
        });
        b.hookedPos = true;
        b.scale = 0.7;
        p->rows.push_back(b.id());
    };
    for (const std::string& f : files) add(fs::path(f).filename().string(), f);
    // Closing answers with an empty path, which ImageDialogAnswer treats as no file chosen, so the
    // waiting request still finishes. This row is there even when no PNG was found.
    add(_s("label_close"), "");
    return p->requestId;
}

bool WorkshopNameValid(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    if (name.front() == ' ' || name.back() == ' ') return false;
    // Dots and slashes are not in the accepted set, so "..", "a/b" and "head.png" all fail. The
    // cast matters because isalnum is undefined for negative char values.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != ' ') return false;
    return true;
}

bool WorkshopSlotValid(std::string_view slot) {
    for (const char* s : kWorkshopSlots)
        if (slot == s) return true;
    return false;
}

std::string SlotFilename(std::string_view slot) {
    if (slot == "slotHead") return "head.png";
    if (slot == "slotPants") return "pants.png";
    if (slot == "slotNeck") return "neck.png";
    if (slot == "slotGlasses") return "glasses.png";
    return "";
}

// The slot names contain no "-", so the last dash separates the two parts and different folder and
// slot pairs give different ids, even for a folder named "a-b".
std::string OutfitId(const std::string& dir, const std::string& slot) { return dir + "-" + slot; }

std::string OutfitDirPath(const std::string& dir) {
    if (!WorkshopNameValid(dir)) return "";
    return "workshop/outfits/" + dir + "/";
}

std::string OutfitPath(const std::string& dir, const std::string& slot) {
    const std::string base = OutfitDirPath(dir);
    const std::string file = SlotFilename(slot);
    // Both parts must be valid: an unknown slot would otherwise yield the folder's own path in
    // place of a file. "Outfit 1" with "slotHead" gives "workshop/outfits/Outfit 1/head.png".
    if (base.empty() || file.empty()) return "";
    return base + file;
}

std::string OutfitInfoPath(const std::string& dir) {
    const std::string base = OutfitDirPath(dir);
    return base.empty() ? "" : base + "info.txt";
}

std::string OutfitImageCheck(const std::string& fullPath, int* width, int* height) {
    std::string bytes;
    std::string why = ReadCandidate(fullPath, bytes);
    if (!why.empty()) return why;
    return CheckPngBytes(bytes, width, height);
}

std::string OutfitImageImport(const std::string& fullPath, const std::string& storagePath) {
    // Only the slot files of an outfit folder are written here.
    if (storagePath.rfind("workshop/outfits/", 0) != 0 || !eng::files::ValidName(storagePath))
        return "info_image_not_png";
    // The checked bytes are the ones written: the file may change meanwhile.
    std::string bytes;
    // OutfitImageCheck runs the same two steps but drops the bytes, so they are repeated here to
    // keep the buffer for writing.
    std::string why = ReadCandidate(fullPath, bytes);
    if (why.empty()) why = CheckPngBytes(bytes, nullptr, nullptr);
    if (!why.empty()) return why;
    if (!eng::files::WriteText(storagePath, bytes)) return "info_image_copy_failed";
    return "";
}

void ImageCopyToPath(const std::string& path, std::function<void(bool)> done) {
    auto* r = eng::W().create<ImageRequest>(0, 0);
    r->visible = false;
    r->path = path;
    r->done = std::move(done);
    // The request exists before the dialog is opened and receives its id last; the answer is
    // matched to it later through onAsync.
    r->requestId = platform::FileDialog().openPng(_s("label_select_image"), "/");
}

void ImageDialogAnswer(const eng::Value& data) {
    ImageRequest* r = nullptr;
    eng::W().each<ImageRequest>([&](ImageRequest& q) {
        if (!r && q.requestId == data.get("id").num(-1)) r = &q;
    });
    if (!r) return;
    const double status = data.get("status").num(0);
    const std::string chosen = data.get("result").strOr("");
    if (status == platform::kDialogUnavailable) {
        // No desktop dialog here: the game's own picker answers instead.
        r->requestId = ImagePickerOpen();
        return;
    }
    // A cancelled dialog and the picker's close row both end here. Each branch from here on calls
    // finish once, so the caller's callback hears about failure as well as success.
    if (status != 1 || chosen.empty()) {
        PopUnlock(_s("info_no_file_selected"));
        r->finish(false);
        return;
    }
    // The target path must be read before finish, which destroys the request holding it.
    const std::string why = OutfitImageImport(chosen, r->path);
    if (!why.empty()) {
        PopUnlock(RefusalText(why));
        Log("Image refused: " + why);
        r->finish(false);
        return;
    }
    r->finish(true);
}

}  // namespace game
