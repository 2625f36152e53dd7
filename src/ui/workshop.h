#pragma once
// The Steam flavour's desktop screens: the leaderboard view and the workshop
// outfit editor with its image import.
//
// Outfit folders live in the storage folder under "workshop/outfits/". A
// folder or slot name is outside input (a folder the player made, a name
// from the back-end), so each becomes exactly one checked path component;
// every path is built from those alone and stays under the storage folder.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/value.h"
#include "ui/element.h"
#include "ui/menus.h"

namespace game {

// ---- Steam statistics ----

// The registry of Steam statistics: key -> {"itemId": key, "external": name without its first "STAT_"}.
std::map<std::string, eng::Value>& SteamStats();
void SteamStatCreate(const std::string& key, const std::string& steamName);
int SteamStatByKey(const std::string& key);
void SteamStatKey();

// ---- Leaderboard ----

// One leaderboard row record: rank, name ("???" when empty), points, user,
// isPlayer. The player's row is the one with the signed-in user's id: two
// players may well share a name.
eng::Value Score(double rank, const std::string& name, double points, uint64_t user = 0);
// Config.steamScores and steamName from the Steam client (empty and "N/A" without one).
void LeaderboardLoad(std::string_view board = "survival");
// The text without white space (codes 9 to 13 and 32) at either end.
std::string string_trim(std::string_view text);

// One shown row: neither focusable nor interactive; slides out once hidden.
class ScoreItem : public UiElement {
    SURVIVOR_KIND(ScoreItem, UiElement)
public:
    std::string name;
    double rank = 0, points = 0;
    bool isPlayer = false;
    // The drawn line, made once.
    std::string line;
    double lineScale = 0.6;
    void onCreate() override;
    void onStep() override;
    void onDraw() override {}
    void onDrawLate() override;
};

class WidgetLeaderboard : public UiElement {
    SURVIVOR_KIND(WidgetLeaderboard, UiElement)
public:
    eng::Value scores = eng::Value::array();
    std::vector<eng::Handle> items;
    int page = 0, pageCount = 0;
    int perPage = 10;
    double itemHeight = 40, itemSpacing = 6;
    std::string pageText;
    int pageTextOf = 0;
    void onCreate() override;
    void onEndStep() override;
    void onDraw() override {}
    void onDrawLate() override;
};

WidgetLeaderboard* LeaderboardShow();
void LeaderSetScores(WidgetLeaderboard& w, const eng::Value& scores);
void LeaderShowScores(WidgetLeaderboard& w, int page);

// ---- Workshop outfit files ----

// One path component of the storage folder: 1 to 48 letters, digits, "_",
// "-" or blanks (not at either end), and neither "." nor "..".
bool WorkshopNameValid(std::string_view name);
// The four cosmetic slots an outfit folder holds, in card order.
inline constexpr const char* kWorkshopSlots[] = {"slotHead", "slotPants", "slotNeck", "slotGlasses"};
bool WorkshopSlotValid(std::string_view slot);
// The image file of a slot ("head.png", ...); empty for any other slot.
std::string SlotFilename(std::string_view slot);
std::string OutfitId(const std::string& dir, const std::string& slot);
// Storage-relative paths; empty when a name is not valid.
std::string OutfitDirPath(const std::string& dir);
std::string OutfitPath(const std::string& dir, const std::string& slot);
std::string OutfitInfoPath(const std::string& dir);

// The largest slot image, in pixels a side, and in bytes.
inline constexpr int kOutfitImageMaxSide = 256;
inline constexpr uintmax_t kOutfitImageMaxBytes = 1 << 20;
// Why an image is refused: "" when it is a PNG within the limits.
// `width` and `height` receive its size when the header could be read.
std::string OutfitImageCheck(const std::string& fullPath, int* width = nullptr, int* height = nullptr);
// Copies a checked PNG into the storage path through a temporary file; the
// message key of the refusal, or "" when copied.
std::string OutfitImageImport(const std::string& fullPath, const std::string& storagePath);

// Asks the player for a PNG and copies it to `path` (storage-relative) when
// it is within the limits. The answer comes later (the dialog is a desktop
// tool or the in-game picker), so `done` runs with whether it was copied.
void ImageCopyToPath(const std::string& path, std::function<void(bool)> done = {});
// The file dialog's answer to a pending request.
void ImageDialogAnswer(const eng::Value& data);
// The game's own picker, for a machine without a desktop dialog: the PNG
// files of the storage folder's "workshop/import", ~/Pictures and ~. Its
// answer is a Dialog event like the desktop's; returns its request id.
int ImagePickerOpen();
// The folders the picker lists, in order.
std::vector<std::string> ImagePickerFolders();

// ---- Workshop editor ----

struct WorkshopOutfit {
    std::string dir, slot, ID;
    eng::SpriteId sprite = -1;
};

// The editor's back-end: the outfit folders and their slot images.
struct Workshop {
    std::vector<std::string> outfitDirs;
    std::vector<WorkshopOutfit> outfits;
    std::vector<eng::Handle> items;
    uint64_t workingSteamId = 0;
    std::string workingDir;
    int outfitItemCount = 0;
};
Workshop& workshop();
void WorkshopRefresh();
void WorkshopLoadOutfitDir(const std::string& dir);
void WorkshopPrepare(const std::string& dir);
void WorkshopPublish();
// A new folder "Outfit N" (the first free N); its name, or "" when none could be made.
std::string WorkshopNewOutfit();
const WorkshopOutfit* OutfitInSlot(const std::string& dir, const std::string& slot);
const WorkshopOutfit* WorkshopOutfitById(const std::string& id);
std::vector<const WorkshopOutfit*> WorkshopOutfitGroup(const std::string& dir);

class WidgetOutfitShop : public UiElement {
    SURVIVOR_KIND(WidgetOutfitShop, UiElement)
public:
    std::vector<eng::Handle> items, slots, settings;
    double xoff = -400;
    double scrolly = 0;
    std::string info;  // the hint over the folder list
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void onDrawLate() override {}
    void onDestroy() override;
};

// The main menu's two workshop items ("outfitWorkshop", "steamShop") on a desktop
// build; nothing in the phone release's menus makes them.
void ShowWorkshopButtons(Menu& menu);
void MenuShowOutfitWorkshop(const std::string& dir = {});
void MenuShowEditOutfit(const std::string& dir, bool reload);
void WorkshopItemClicked(UiElement& element);
void WorkshopUpdateUi();

}  // namespace game
