// The workshop outfit editor: the folder list beside the hero, the four slot
// cards under it, two display switches and the publishing actions.
#include <algorithm>
#include <filesystem>

#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/world.h"
#include "platform/services.h"
#include "platform/steam.h"
#include "ui/ui.h"
#include "ui/outfit_cells.h"
#include "ui/ui_internal.h"
#include "ui/workshop.h"
#include "view/view.h"

namespace game {

namespace d = eng::draw;
namespace fs = std::filesystem;

namespace {

constexpr const char* kGuideUrl = "https://store.steampowered.com/news/app/survivor/outfit-guide";
constexpr const char* kWorkshopUrl = "https://steamcommunity.com/app/survivor/workshop/";
// A prefix: WorkshopItemClicked appends the decimal id of the published item.
constexpr const char* kItemUrl = "https://steamcommunity.com/sharedfiles/filedetails/?id=";
// Caps both the folders WorkshopRefresh lists and the numbers WorkshopNewOutfit tries.
constexpr size_t kMaxFolders = 200;

// A slot's image as a sprite placed where the slot's items are worn, and the
// catalogue item that wears it; false when the file is no usable PNG
// (it is then left out, as if the slot were empty).
bool OutfitLoad(const std::string& dir, const char* slot, WorkshopOutfit& out) {
    const std::string rel = OutfitPath(dir, slot);
    const std::string full = rel.empty() ? std::string() : eng::files::FullPath(rel);
    int w = 0, h = 0;
    double ox = 0, oy = 0;
    // The order of the tests matters: OutfitImageCheck fills w and h, and CosmeticSlotAnchor then
    // turns them into the sprite's origin ox, oy. An empty path stops before either runs.
    if (full.empty() || !OutfitImageCheck(full, &w, &h).empty() || !CosmeticSlotAnchor(slot, w, h, ox, oy)) {
        Log("Workshop: " + rel + " is not an image the hero can wear; left out");
        return false;
    }
    const std::string id = OutfitId(dir, slot);
    const std::string sprite = "sprite_workshop_" + id;
    const eng::SpriteId s = eng::SpriteAddImage(sprite, full, w, h, ox, oy);
    // The catalogue refuses an id by returning something other than a record. `out` is filled only
    // after this succeeds, so the caller never stores an outfit without its item.
    if (!ItemCreateOutfit(id, sprite, slot).isRecord()) {
        Log("Workshop: the outfit id " + id + " is taken; left out");
        return false;
    }
    out = {dir, slot, id, s};
    return true;
}

MenuItem& EditorItem(const eng::Entity& at, const std::string& id, const std::string& text, int bg, int bgHover) {
    // Buttons made here share one handler, which tells them apart by ID; a new id needs a branch
    // in WorkshopItemClicked.
    MenuItem& b = MenuCreateItem(at, id, text, [](UiElement& e) { WorkshopItemClicked(e); });
    b.bgColor = bg;
    b.bgHovered = bgHover;
    return b;
}

// Places a free menu item at a world position, in and out of a run.
void PlaceAt(MenuItem& b, double wx, double wy) {
    // Stores the point both relative to the view's centre and relative to its corner. For a view
    // with left 100 and centre 500, wx = 300 gives cx = -200 and xOff = 200.
    const ui::View v = ui::ViewRect();
    b.cx = wx - v.centerX();
    b.cy = wy - v.centerY();
    b.xOff = wx - v.left;
    b.yOff = wy - v.top;
}

WidgetOutfitShop* EditorPanel() { return eng::W().first<WidgetOutfitShop>(); }

// The hero the cards stand under: the first player, or the view's centre.
void HeroSpot(double& hx, double& hy) {
    // The fallback is set first, 120 right of the centre to make room for the panel on the left,
    // and is overwritten as soon as a player exists.
    const ui::View v = ui::ViewRect();
    hx = v.centerX() + 120;
    hy = v.centerY();
    if (auto* p = eng::W().first<Player>()) {
        hx = p->basex;
        hy = p->basey;
    }
}

std::string WorkingFolderFull() {
    const Workshop& w = workshop();
    const std::string rel = OutfitDirPath(w.workingDir);
    // OutfitDirPath ends in "/", which is cut off because callers add their own separator. Without
    // a valid working folder the result is empty.
    return rel.empty() ? std::string() : eng::files::FullPath(rel.substr(0, rel.size() - 1));
}

}  // namespace

Workshop& workshop() {
    static Workshop w;
    return w;
}

void WorkshopRefresh() {
    Workshop& w = workshop();
    w.outfitDirs.clear();
    // The catalogue items must go before the records are cleared, since the records hold their
    // ids. Pointers obtained from OutfitInSlot and its relatives are dead after this.
    for (const WorkshopOutfit& o : w.outfits) ItemRemoveOutfit(o.ID);
    w.outfits.clear();
    const std::string root = eng::files::FullPath("workshop/outfits");
    std::error_code ec;
    // A storage folder without any outfits is normal: the lists simply stay empty.
    if (root.empty() || !fs::is_directory(root, ec)) return;
    // Errors come back through `ec` instead of as exceptions; one while opening or advancing ends
    // the scan and keeps the folders found so far.
    for (fs::directory_iterator it(root, ec), end; !ec && it != end && w.outfitDirs.size() < kMaxFolders;
         it.increment(ec)) {
        // A separate error code for the entry's own tests, so one unreadable entry is skipped
        // without ending the loop.
        std::error_code e2;
        const std::string name = it->path().filename().string();
        // A folder with a name we would not make is left alone, not opened.
        if (it->is_directory(e2) && !it->is_symlink(e2) && WorkshopNameValid(name)) w.outfitDirs.push_back(name);
    }
    // Directory iteration has no defined order; sorting keeps the panel's list the same from one
    // visit to the next. It compares text, so "Outfit 10" comes before "Outfit 2".
    std::sort(w.outfitDirs.begin(), w.outfitDirs.end());
    for (const std::string& dir : w.outfitDirs) WorkshopLoadOutfitDir(dir);
}

void WorkshopLoadOutfitDir(const std::string& dir) {
    Workshop& w = workshop();
    // Old records of this folder and their catalogue items go first; otherwise a reload would find
    // its own ids still taken and list slots twice. After WorkshopRefresh there is nothing left to
    // erase.
    std::erase_if(w.outfits, [&](const WorkshopOutfit& o) {
        if (o.dir != dir) return false;
        ItemRemoveOutfit(o.ID);
        return true;
    });
    for (const char* slot : kWorkshopSlots) {
        const std::string path = OutfitPath(dir, slot);
        // An absent slot file is normal and skipped without a log line; a file that is there but
        // unusable is logged by OutfitLoad.
        if (path.empty() || eng::files::Probe(path) != eng::files::Presence::Readable) continue;
        WorkshopOutfit o;
        if (OutfitLoad(dir, slot, o)) w.outfits.push_back(o);
    }
}

void WorkshopPrepare(const std::string& dir) {
    Workshop& w = workshop();
    w.workingDir = dir;
    // 0 means not yet published and makes WorkshopPublish create a new item. It is reset first so
    // that the previous folder's id cannot carry over.
    w.workingSteamId = 0;
    // The item id of a folder published before stands in its info file.
    if (auto text = eng::files::ReadText(OutfitInfoPath(dir))) {
        // Takes the leading digits: "12345\n" gives "12345", and a text of digits alone is taken
        // whole because substr accepts npos. The empty file written by WorkshopNewOutfit gives "",
        // so the id stays 0.
        const std::string digits = text->substr(0, text->find_first_not_of("0123456789"));
        // 20 digits is the length of the largest 64-bit number, 18446744073709551615.
        if (!digits.empty() && digits.size() <= 20) w.workingSteamId = std::strtoull(digits.c_str(), nullptr, 10);
    }
}

void WorkshopPublish() {
    Workshop& w = workshop();
    if (w.workingDir.empty()) return;
    const std::string folder = WorkingFolderFull();
    const std::string preview = folder + "/" + SlotFilename("slotHead");
    // Remembered before the id is overwritten, as the messages below depend on whether the item
    // existed before this submission.
    const bool update = w.workingSteamId != 0;
    const uint64_t id = platform::Steam().workshopSubmit(w.workingSteamId, folder, preview);
    if (id == 0) {
        PopUnlock(_s(update ? "workshop_failed_update" : "workshop_failed_create"));
        return;
    }
    w.workingSteamId = id;
    // WorkshopPrepare reads this file back, so the next publish of the folder updates the same
    // item instead of creating another.
    eng::files::WriteText(OutfitInfoPath(w.workingDir), std::to_string(id) + "\n");
    PopUnlock(_s(update ? "workshop_item_updated" : "workshop_item_created"));
}

std::string WorkshopNewOutfit() {
    for (int n = 1; n <= int(kMaxFolders); ++n) {
        const std::string name = "Outfit " + std::to_string(n);
        const std::string info = OutfitInfoPath(name);
        // The check uses the path without its closing "/". With "Outfit 1" and "Outfit 3" present,
        // n = 2 is the first to get past it.
        if (eng::files::Exists(OutfitDirPath(name).substr(0, OutfitDirPath(name).size() - 1))) continue;
        // The empty info file is what brings the folder into being and marks it as unpublished. If
        // it cannot be written the search stops, as the next number would go to the same place.
        if (eng::files::WriteText(info, "")) return name;
        return "";
    }
    return "";
}

const WorkshopOutfit* OutfitInSlot(const std::string& dir, const std::string& slot) {
    // The result points into the outfits vector and holds only until the next refresh or folder
    // reload; copy what must last longer.
    for (const WorkshopOutfit& o : workshop().outfits)
        if (o.dir == dir && o.slot == slot) return &o;
    return nullptr;
}

const WorkshopOutfit* WorkshopOutfitById(const std::string& id) {
    for (const WorkshopOutfit& o : workshop().outfits)
        if (o.ID == id) return &o;
    return nullptr;
}

std::vector<const WorkshopOutfit*> WorkshopOutfitGroup(const std::string& dir) {
    // These pointers have the same short life as those of OutfitInSlot, so the group should not be
    // kept across a reload.
    std::vector<const WorkshopOutfit*> out;
    for (const WorkshopOutfit& o : workshop().outfits)
        if (o.dir == dir) out.push_back(&o);
    return out;
}

// ---- The side panel ----

void WidgetOutfitShop::onCreate() {
    UiElement::onCreate();
    // The panel is just a background; focus and clicks belong to the widgets placed on it.
    focusable = false;
    interactive = false;
    width = 400;
    depth = -100000;  // over the field, under the late-drawn items
}

void WidgetOutfitShop::onStep() {
    // Covers a tenth of the remaining way each step: -400, -360, -324 and so on towards 0. The
    // list, switches and actions add xoff to their positions, so they slide in with the panel.
    xoff += (0 - xoff) / 10;
    const ui::View v = ui::ViewRect();
    x = v.left + xoff + width / 2;
    y = v.centerY();
    height = v.height;
    // The wheel scrolls only while the pointer is over the 400 units that the panel covers, 40 per
    // unit of wheel movement.
    if (eng::input::MouseWorldX() < v.left + 400) scrolly += 40 * eng::input::MouseWheel();
    double row = v.top + 200 + scrolly;
    for (eng::Handle h : items) {
        if (auto* b = eng::W().get<MenuItem>(h)) {
            PlaceAt(*b, v.left + xoff + width / 2, row);
            // The row advances only for items that still exist, so a destroyed one leaves no gap.
            // The switches below are placed by index and would keep their spacing.
            row += 65;
        }
    }
    for (size_t i = 0; i < settings.size(); ++i) {
        if (auto* s = eng::W().get<UiElement>(settings[i])) {
            s->x = v.left + xoff + 430 + 320 * double(i);
            s->y = v.top + 40;
        }
    }
    double hx = 0, hy = 0;
    HeroSpot(hx, hy);
    // Offsets from the hero for the four cards, 144 apart, in the order of kWorkshopSlots. The
    // loop's limit of 4 matches this array.
    const double offsets[4] = {-224, -80, 64, 208};
    for (size_t i = 0; i < slots.size() && i < 4; ++i) {
        if (auto* c = eng::W().get<OutfitItem>(slots[i])) {
            c->x = hx + offsets[i];
            c->y = hy + 200;
        }
    }
    // The action items stand at the panel's foot, the last lowest.
    const std::vector<eng::Handle>& actions = workshop().items;
    for (size_t i = 0; i < actions.size(); ++i)
        if (auto* b = eng::W().get<MenuItem>(actions[i]))
            PlaceAt(*b, v.left + xoff + width / 2, v.bottom() - 40 - 56 * double(actions.size() - 1 - i));
}

void WidgetOutfitShop::onDraw() {
    const ui::View v = ui::ViewRect();
    const double l = v.left + xoff, r = l + width;
    d::SetColor(eng::MakeColor(43, 34, 51));
    d::SetAlpha(0.92);
    d::Rect(l, v.top, r, v.bottom());
    // Alpha is drawing state that outlives the call, so it is put back before the solid stripe and
    // the text.
    d::SetAlpha(1);
    d::SetColor(eng::MakeColor(145, 111, 138));
    d::Rect(r - 8, v.top, r, v.bottom());
    d::SetColor(eng::c_white);
    ui::TextStyle t;
    t.scale = 0.55;
    t.wrap = 340 / 0.55;
    t.color = eng::MakeColor(224, 208, 224);
    ui::Text((l + r) / 2, v.top + 110, info, t);
}

void WidgetOutfitShop::onDestroy() {
    // The widgets are separate entities that the panel knows by handle; they would stay on screen
    // if it did not destroy them here.
    for (eng::Handle h : items) eng::W().destroy(h);
    for (eng::Handle h : slots) {
        // The remove button is reachable only through its card, so it has to go before the card
        // does.
        if (auto* c = eng::W().get<OutfitItem>(h)) eng::W().destroy(c->subButton);
        eng::W().destroy(h);
    }
    for (eng::Handle h : settings) eng::W().destroy(h);
    for (eng::Handle h : workshop().items) eng::W().destroy(h);
    // This list belongs to the shared Workshop state and outlives the panel; left as it is, the
    // next panel would append its actions after dead handles and place them wrongly.
    workshop().items.clear();
}

// ---- Screens ----

void ShowWorkshopButtons(Menu& menu) {
    // On other builds the menu gets neither item, which closes this way into the editor.
    if (!IsDesktop()) return;
    MenuAddItem(menu, EditorItem(menu, "outfitWorkshop", _s("label_workshop_create_outfits"), eng::RgbHex(0x404040), eng::RgbHex(0x808080)));
    MenuAddItem(menu, EditorItem(menu, "steamShop", _s("label_workshop_browse_steam"), eng::RgbHex(0x404040), eng::RgbHex(0x808080)));
}

void MenuShowOutfitWorkshop(const std::string& dir) {
    // Comes first because the list built below reads outfitDirs, and the outfits must be loaded
    // before a folder can be opened.
    WorkshopRefresh();
    eng::W().each<MenuStats>([](MenuStats& m) { eng::W().destroy(&m); });
    MenuHideAll();
    eng::W().each<MenuItem>([](MenuItem& m) { eng::W().destroy(&m); });
    eng::W().each<WidgetItems>([](WidgetItems& m) { eng::W().destroy(&m); });
    eng::W().each<WidgetXpBar>([](WidgetXpBar& m) { eng::W().destroy(&m); });
    // An earlier editor is taken down before the new one is made; EditorPanel returns the first
    // panel it finds and expects a single one.
    eng::W().each<WidgetOutfitShop>([](WidgetOutfitShop& m) { eng::W().destroy(&m); });
    MainScreenLogoHide(-250);
    if (CameraExists()) camera().zoomTo = 1.1;

    auto* shop = eng::W().create<WidgetOutfitShop>(0, 0);
    shop->info = _s("workshop_info_outfits");
    MenuItem& add = EditorItem(*shop, "newOutfit", _s("label_new_outfit"), eng::MakeColor(136, 170, 0), eng::MakeColor(160, 187, 51));
    shop->items.push_back(add.id());
    for (const std::string& folder : workshop().outfitDirs) {
        MenuItem& b = EditorItem(*shop, "editItem", folder, eng::MakeColor(145, 111, 111), eng::MakeColor(168, 133, 133));
        // MenuShowEditOutfit compares this value, not the label, to mark the open folder, and the
        // click handler passes it on as the folder name.
        b.value = folder;
        b.scale = b.scaleMax = 0.7;
        shop->items.push_back(b.id());
    }
    const struct {
        int id;
        const char* label;
        const char* key;
    } switches[] = {{SettingWidgetId::WorkWiggle, "workshop_body_wiggle", "cfgWorkWiggle"},
                    {SettingWidgetId::WorkWeapon, "workshop_draw_weapon", "cfgWorkWeapon"}};
    for (const auto& s : switches) {
        auto* c = eng::W().create<WidgetCheckbox>(0, 0);
        // The number as text is how the settings handler recognises the switch.
        c->ID = std::to_string(s.id);
        c->label = _s(s.label);
        c->labelScale = 0.6;
        // The box starts from the stored setting, and `value` is set to match, since the handler
        // called below works on the widget itself.
        c->checked = Cfg(s.key).num(0) == 1;
        c->value = c->checked ? 1 : 0;
        c->callback = [](UiElement& e) { WidgetValueChanged(e); };
        shop->settings.push_back(c->id());
        // Called once by hand so that the stored choice is applied when the screen opens, without
        // waiting for a click.
        WidgetValueChanged(*c);
    }
    const struct {
        const char* id;
        std::string text;
    } actions[] = {{"publish", _s("workshop_publish")},
                   {"viewSteam", _s("workshop_view_steam")},
                   {"template", _s("workshop_guide")},
                   {"exit", _s("label_leave")}};
    for (const auto& a : actions) {
        const bool exit = std::string_view(a.id) == "exit";
        MenuItem& b = EditorItem(*shop, a.id, a.text, exit ? eng::RgbHex(0x404040) : eng::MakeColor(18, 44, 95), exit ? eng::RgbHex(0x808080) : eng::MakeColor(20, 79, 130));
        b.scale = b.scaleMax = 0.6;
        // Listed in the shared state rather than in shop->items, which is why onStep puts them at
        // the foot and the wheel does not move them.
        workshop().items.push_back(b.id());
    }
    // Has to wait until the panel and its folder rows exist: the slot cards are attached to the
    // panel and the matching row is marked as selected.
    if (!dir.empty()) MenuShowEditOutfit(dir, false);
    WorkshopUpdateUi();
}

void MenuShowEditOutfit(const std::string& dir, bool reload) {
    if (!WorkshopNameValid(dir)) return;
    // A reload is needed after a slot file was written or removed; when merely switching folders
    // the records from the last refresh are enough.
    if (reload) WorkshopLoadOutfitDir(dir);
    const bool wiggle = Cfg("cfgWorkWiggle").num(0) == 1;
    const bool weapon = Cfg("cfgWorkWeapon").num(0) == 1;
    eng::W().each<Player>([&](Player& p) {
        // All four slots are emptied first, so a piece from the previously opened folder does not
        // stay on the hero where this one has no image.
        for (const char* slot : kWorkshopSlots) InventoryUnequipSlot(p, slot);
        p.traitsMut().bodyWiggleMax = wiggle ? 3 : 0;
        // The current value follows the new maximum at once, so switching the wiggle off stops it
        // here and not at some later update.
        p.bodyWiggle = p.traits().bodyWiggleMax;
        if (eng::Entity* wpn = eng::W().find(p.weapon)) wpn->visible = weapon;
    });
    WidgetOutfitShop* shop = EditorPanel();
    if (!shop) return;
    // The previous folder's cards go with their remove buttons, in the same order as in onDestroy.
    for (eng::Handle h : shop->slots) {
        if (auto* c = eng::W().get<OutfitItem>(h)) eng::W().destroy(c->subButton);
        eng::W().destroy(h);
    }
    shop->slots.clear();
    // The "newOutfit" button is in this list too but gets no folder value, so the string test
    // keeps it unselected.
    for (eng::Handle h : shop->items)
        if (auto* b = eng::W().get<MenuItem>(h)) b->selected = b->value.isString() && b->value.str() == dir;
    if (!IsZubrix()) WorkshopPrepare(dir);
    int count = 0;
    for (const char* slot : kWorkshopSlots) {
        // Each slot gets a card, filled or not, since clicking an empty one is how its first image
        // is chosen.
        auto* card = eng::W().create<OutfitItem>(0, 0);
        card->outfitDir = dir;
        card->outfitSlot = slot;
        card->value = OutfitId(dir, slot);
        card->slotIcon = eng::SpriteFind("sprite_item_type_icons");
        card->slotIndex = ItemGetSlotIcon(slot);
        card->callback = [](UiElement& e) { WorkshopItemClicked(e); };
        // A filled slot also gets the picture, a remove button and the matching item on the hero.
        // The pointer stays valid because nothing in this loop changes the outfits.
        if (const WorkshopOutfit* o = OutfitInSlot(dir, slot)) {
            card->sprite = o->sprite;
            auto* remove = eng::W().create<OutfitItem>(0, 0);
            remove->ID = "removeItem";
            remove->outfitDir = dir;
            remove->outfitSlot = slot;
            remove->callback = [](UiElement& e) { WorkshopItemClicked(e); };
            card->subButton = remove->id();
            if (eng::Value item = ItemGetById(o->ID); item.isRecord())
                eng::W().each<Player>([&](Player& p) { ItemEquip(p, item); });
            ++count;
        }
        shop->slots.push_back(card->id());
    }
    // The number of filled slots in the open folder, from 0 to 4.
    workshop().outfitItemCount = count;
    WorkshopUpdateUi();
}

void WorkshopItemClicked(UiElement& e) {
    // Every menu item is deselected before the enabled test, so even a click on a disabled one
    // clears the marks; "editItem" then sets its own again.
    eng::W().each<MenuItem>([](MenuItem& m) { m.selected = false; });
    if (auto* m = eng::W().get<MenuItem>(e.id()); m && !m->enabled) return;
    Log("CLICKED: " + e.ID);
    // A copy, because several branches destroy menu items, possibly the very one that `e` refers
    // to.
    const std::string id = e.ID;
    if (id == "outfitWorkshop") {
        MenuShowOutfitWorkshop();
    } else if (id == "exit") {
        // Destroying the panel also removes its rows, cards, switches and actions through
        // onDestroy.
        eng::W().each<WidgetOutfitShop>([](WidgetOutfitShop& m) { eng::W().destroy(&m); });
        MenuShowMainMenu();
    } else if (id == "editItem") {
        e.selected = true;
        if (auto* m = eng::W().get<MenuItem>(e.id())) MenuShowEditOutfit(m->value.strOr(""), false);
    } else if (id == "outfitItem") {
        auto* card = eng::W().get<OutfitItem>(e.id());
        if (!card) return;
        // Copied out of the card because the rebuild after an import destroys it.
        const std::string dir = card->outfitDir;
        const std::string path = OutfitPath(dir, card->outfitSlot);
        if (path.empty()) return;
        // The answer arrives later, so the callback captures the folder name by value and not the
        // card. Only a successful copy reloads the folder; a refusal has already shown its
        // message.
        ImageCopyToPath(path, [dir](bool copied) {
            if (copied) MenuShowEditOutfit(dir, true);
        });
    } else if (id == "removeItem") {
        auto* card = eng::W().get<OutfitItem>(e.id());
        if (!card) return;
        const std::string dir = card->outfitDir;
        const std::string path = OutfitPath(dir, card->outfitSlot);
        // The file is deleted before the reload, which then finds the slot empty: its catalogue
        // item, its record and the remove button disappear together.
        if (!path.empty() && eng::files::Exists(path)) {
            eng::files::Remove(path);
            MenuShowEditOutfit(dir, true);
        }
    } else if (id == "publish") {
        WorkshopPublish();
    } else if (id == "viewSteam") {
        // A folder that was never published has no page to open, so the click does nothing.
        if (workshop().workingSteamId != 0)
            platform::Steam().openOverlayPage(kItemUrl + std::to_string(workshop().workingSteamId));
    } else if (id == "template") {
        platform::Steam().openOverlayPage(kGuideUrl);
    } else if (id == "steamShop") {
        platform::Steam().openOverlayPage(kWorkshopUrl);
    } else if (id == "newOutfit") {
        // A fresh folder, opened at once.
        const std::string dir = WorkshopNewOutfit();
        // The whole screen is built again so that the new folder appears in the sorted list, and
        // it is then opened by name.
        if (!dir.empty()) MenuShowOutfitWorkshop(dir);
    }
    WorkshopUpdateUi();
}

void WorkshopUpdateUi() {}

}  // namespace game
