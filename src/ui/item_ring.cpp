/*
 * Dresses the player from a ring of four slot buttons; activating one opens a paged grid of item
 * cells beside the character. ItemSelectUI builds the ring, and button callbacks lead to
 * ItemSelectActivated, which opens a grid through ItemSelectSlot or equips, previews or buys
 * through ItemSelect and the shop. The buttons carry the shared state: price 0 stands for owned or
 * free, confirmed for a purchase already asked about, and userAction for a real activation as
 * opposed to keys merely passing over a cell. ItemSelectBack closes the grid and hands the focus
 * back to the slot button that opened it.
 */
#include "ui/item_ring.h"

#include <cmath>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "online/online.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "view/view.h"

namespace game {

namespace d = eng::draw;

// The fours assume four columns and sixteen cells to a page. With that size, k = 21 gives page 1,
// column 1 and overall row 5, which becomes row 1, so the cell stands at bx + 128, by + 128.
RingCell ItemSelectCellAt(int k, double bx, double by) {
    const int page = k / kRingCellsPerPage, col = k % 4, rowAll = k / 4;
    // Every page fills the same square: rows of later pages move up by four.
    return {page, col, rowAll - 4 * page, bx + 128.0 * col, by + 128.0 * (rowAll - 4 * page)};
}

// Rounds up, so a partly filled last page counts: at sixteen cells a page, 16 cells make one page
// and 17 make two.
int ItemSelectPageCount(int cells) { return cells <= 0 ? 0 : (cells + kRingCellsPerPage - 1) / kRingCellsPerPage; }

// Wraps at both ends: with three pages, 3 becomes 0 and -1 becomes 2. Without a pager the number
// is used as given, which suits a single-page grid opened on page 0. Slot buttons are not paged,
// so their visibility stays untouched.
bool ItemChangePage(int page) {
    ChatHide();
    ItemSelectPager* p = eng::W().first<ItemSelectPager>();
    if (p) {
        if (page >= p->pageCount) page = 0;
        if (page < 0) page = p->pageCount - 1;
        p->page = page;
        p->pageStr = std::to_string(page + 1) + "/" + std::to_string(p->pageCount);
    }
    eng::W().each<ItemSelectButton>([&](ItemSelectButton& b) {
        if (b.paged) b.visible = b.page == page;
    });
    return true;
}

// Focusing a cell of a hidden page turns to that page.
void ItemChangePage(UiElement& e) { ItemChangePage(e.page); }

// A clicked arrow jumps to double size and shrinks by 0.05 a frame, back to normal in about 20
// frames. The left and right halves of the hit box turn the page back and forward; a click exactly
// on the middle line belongs to neither and is dropped.
void ItemSelectPager::onBeginStep() {
    for (double& s : btnScale)
        if (s > 1) s -= 0.05;
    using namespace eng::input;
    if (!MousePressed(eng::MouseButton::Left)) return;
    const double mx = MouseWorldX(), my = MouseWorldY();
    if (mx < x - 144 || mx > x + 144 || my < y - 48 || my > y + 64 || mx == x) return;
    const int side = mx < x ? 0 : 1;
    ItemChangePage(page + (side == 0 ? -1 : 1));
    btnScale[side] = 2;
    PlaySound("snd_click", 1);
    PlaySound("snd_whoosh", 0.7);
}

void ItemSelectPager::onDrawLate() {
    d::SetAlpha(1);
    d::SetColor(eng::c_white);
    for (int side = 0; side < 2; ++side) {
        const double s = btnScale[side], ax = x + (side ? 64 : -64), dir = side ? 1 : -1;
        d::SetColor(eng::RgbHex(0x404040));
        d::Circle(ax, y, 30 * s);
        d::SetColor(eng::c_white);
        // dir mirrors the triangle, so the tip points away from the page number on both sides.
        d::Triangle(ax + dir * 16 * s, y, ax - dir * 10 * s, y - 16 * s, ax - dir * 10 * s, y + 16 * s);
    }
    ui::TextStyle t;
    t.scale = 0.8;
    t.outline = 0;
    ui::Text(x, y, pageStr, t);
}

// ---------------------------------------------------------------- the ring

namespace {

const char* const kSlots[4] = {"slotPants", "slotHead", "slotGlasses", "slotNeck"};
// Degrees, paired by index with kSlots, so both arrays must change together. Zero points right and
// angles grow counterclockwise: 170 is left of the player and slightly up, 10 is right and
// slightly up.
const double kSlotAngles[4] = {170, 115, 65, 10};

bool IsWeaponSlot(const std::string& slot) { return slot == "slotWeapon" || slot == "invSlotWeaponAlt"; }
bool IsNoneItem(const eng::Value& v) { return v.isString() && v.str() == "itemNone"; }
bool IsGridCell(const ItemSelectButton& b) { return b.type == "btnTypeItemSelect"; }

// The result indexes kTypeMarks in onDrawLate, whose order differs from kSlots. An unknown slot
// shares 0 with the pants.
int TypeIconOf(const std::string& slot) {
    if (slot == "slotPants") return 0;
    if (slot == "slotHead") return 1;
    if (slot == "slotNeck") return 2;
    if (slot == "slotGlasses") return 3;
    if (IsWeaponSlot(slot)) return 4;
    return 0;
}

// The callback keeps a handle rather than the pointer, so a button destroyed in the meantime is
// simply not found. It sets userAction, which lets ItemSelectActivated close the grid after an
// item is taken.
ItemSelectButton* MakeButton(double x, double y, const std::string& id, const std::string& type) {
    auto* b = eng::W().create<ItemSelectButton>(x, y);
    b->ID = id;
    b->type = type;
    const eng::Handle h = b->id();
    b->callback = [h](UiElement&) {
        if (auto* me = eng::W().get<ItemSelectButton>(h)) {
            me->userAction = true;
            ItemSelectActivated(*me);
        }
    };
    return b;
}

// Walking the grid with keys or the pad tries each cell on; a pointer press
// focuses first and then activates, which must count as one activation.
void TryOnFocus(ItemSelectButton& b) {
    const eng::Handle h = b.id();
    b.onFocus = [h] {
        if (config().lastInput == UiInputKind::Pointer) return;
        if (auto* me = eng::W().get<ItemSelectButton>(h)) {
            // With userAction false the same activation code runs but leaves the grid open, so the
            // player can keep walking through the cells.
            me->userAction = false;
            ItemSelectActivated(*me);
        }
    };
}

Character* OwnerOf(const ItemSelectButton& b) { return eng::W().get<Character>(b.owner); }

void ReequipPlayers() {
    eng::W().each<Player>([](Player& p) { ItemsUpdate(p); });
}

// Run after a purchase, since fewer coins may put other cells out of reach: with 100 coins left, a
// cell priced 150 turns unavailable. The ad button is skipped because its price is not something
// to be paid.
void UpdateAvailability() {
    const double coins = StatTotal("coins");
    eng::W().each<ItemSelectButton>([&](ItemSelectButton& b) {
        if (b.ID == "btnAdRewardVideo") return;
        b.available = b.price == 0 || b.price <= coins;
        if (!b.available) b.bg = 1;
    });
}

}  // namespace

// Derives the look from the item. Something already in the stash gets price 0, which the
// activation code reads as owned; anything else must be confirmed before it is bought. An empty
// slot button ends in the last branch with background 2.
void ItemSelectButton::refreshLook() {
    typeIcon = TypeIconOf(slot);
    if (item.isRecord()) {
        icon = int(item.get(ItemKey::Icon).num());
        level = int(item.get(ItemKey::Level).num());
        slot = item.get(ItemKey::Slot).strOr(slot);
        title = item.get(ItemKey::Title).strOr("");
        price = item.get(ItemKey::Price).num();
        bg = 0;
        const Config& c = config();
        if (GlobalShopItemInStash(item) || c.rec || c.unlockAll) {
            price = 0;
        } else {
            confirm = true;
            confirmed = false;
            locked = item.get(ItemKey::Locked).truthy();
            available = price <= StatTotal("coins") && !locked;
            if (!available) bg = 1;
        }
        // Worked out again because the record may just have changed the slot.
        typeIcon = TypeIconOf(slot);
    } else if (IsNoneItem(item) && ID == "itemNone") {
        icon = -1;
        bg = 0;
    } else {
        icon = 0;
        bg = 2;
    }
}

// A one-shot countdown: setting lookIn to 1 after changing the item refreshes the look on the next
// step.
void ItemSelectButton::onStep() {
    if (lookIn > 0 && --lookIn == 0) refreshLook();
}

void ItemSelectButton::onDrawLate() {
    // The ad button has type btnTypeNpc and leaves here, so the shrinking, the ignore countdown
    // and the drawing below do not apply to it.
    if (type != "btnTypeItemSlot" && type != "btnTypeItemSelect" && type != "btnTypeControl") return;
    if (ignore > 0) --ignore;
    // Closing is animated: an inactive button loses 0.1 of scale a frame and then destroys itself.
    // This stands before the visibility test so that cells on hidden pages disappear too.
    if (!active) {
        scale -= 0.1;
        if (scale < 0.1) {
            eng::W().destroy(this);
            return;
        }
    } else if (scale < scaleMax) {
        scale = std::min(scaleMax, scale + 0.1);
    }
    if (!visible) return;
    double dx = 0, dy = 0;
    if (shake > 0) {
        dx = ui::Jitter(shake);
        dy = ui::Jitter(shake);
        --shake;
    }
    double s = scale;
    // A full-size selected cell grows to about 1.2, some 154 px against a spacing of 128, so it
    // overlaps its neighbours and gets a depth of its own.
    if (available && selected) s += 0.2 + 0.025 * misc().sin01;
    width = height = 128 * s;
    depth = selected ? -1000 : -999;
    const double cx = x + dx, cy = y + dy;
    if (focused) ui::RoundBox(cx - 70 * s, cy - 70 * s, cx + 70 * s, cy + 70 * s, -1, eng::c_white, s);
    d::SpriteExt(UiShopItemBackgrounds(), bg, cx, cy, s, s, 0, eng::c_white, 1);
    // The icon number is only a gate here: -1 draws nothing, and other values allow the back arrow
    // or the item's title.
    if (icon >= 0) {
        ui::TextStyle t;
        t.scale = ui::FitScale(title.empty() ? ID : title, 0.35 * s, 110 * s);
        t.outline = 0;
        if (IsNoneItem(item) && ID == "btnBack") {
            d::SetColor(eng::c_white);
            d::Triangle(cx - 26 * s, cy, cx + 10 * s, cy - 26 * s, cx + 10 * s, cy + 26 * s);
        } else if (item.isRecord()) {
            ui::Text(cx, cy, title, t);
        }
    }
    if (locked) ui::RoundBox(cx - 14 * s, cy - 12 * s, cx + 14 * s, cy + 16 * s, eng::RgbHex(0x404040), eng::c_white, 0.4 * s);
    if (type == "btnTypeItemSlot") {
        const double bx = cx + 48 * s, by = cy - 48 * s;
        d::SetColor(eng::RgbHex(0xFF9B00));
        d::Circle(bx, by, 22 * 0.6 / 0.8 * s);
        ui::TextStyle t;
        static const char* const kTypeMarks[5] = {"P", "H", "N", "G", "W"};
        t.scale = 0.4 * s;
        ui::Text(bx, by, kTypeMarks[typeIcon % 5], t);
        d::SetColor(eng::c_white);
    }
    if (price > 0) {
        ui::TextStyle t;
        t.scale = 0.5 * s * (selected ? 1.2 : 1);
        t.outline = eng::RgbHex(0xFF9B00);
        ui::Text(cx, cy + 40 * s, std::to_string(int(price)), t);
    }
}

void ItemSelectUI::onCreate() { MainScreenLogoHide(); }

void ItemSelectUI::onStep() {
    // The build happens once, when the countdown reaches zero. If there is no PlayerFighter at
    // that moment the ring stays without slot buttons, as buildIn is not set again.
    if (buildIn > 0 && --buildIn == 0) {
        PlayerFighter* p = eng::W().first<PlayerFighter>();
        if (!p) return;
        // The player serves itself: its slot buttons dress it.
        for (int i = 0; i < 4; ++i) {
            const double a = kSlotAngles[i] * M_PI / 180;
            // The sine is subtracted because y grows downwards.
            ItemSelectButton* b =
                MakeButton(p->basex + 164 * std::cos(a), p->basey - 164 * std::sin(a), kSlots[i], "btnTypeItemSlot");
            b->slot = kSlots[i];
            b->owner = p->id();
            b->available = true;
            const eng::Value worn = ItemInSlot(*p, kSlots[i]);
            b->item = worn.isRecord() ? worn : eng::Value::null();
            b->lookIn = 1;
            if (i == 0) UiFocusItem(b);
        }
    }
    // Hiding takes several frames: the buttons are told to shrink on each step, and the ring goes
    // only once a pass finds none left.
    if (!hide) return;
    bool any = false;
    eng::W().each<ItemSelectButton>([&](ItemSelectButton& b) {
        b.active = false;
        any = true;
    });
    if (!any) eng::W().destroy(this);
}

void ItemSelectUI::onDestroy() {
    eng::W().each<ItemSelectPager>([](ItemSelectPager& p) { eng::W().destroy(&p); });
    ReequipPlayers();
}

// A preview changes the character but not the slot button. The "itemNone" path unequips and saves
// whatever the preview flag says.
void ItemSelect(Character& c, const std::string& itemId, const std::string& slot, bool preview) {
    eng::Value record;
    if (itemId == "itemNone") {
        InventoryUnequipSlot(c, slot);
        InvSaveItem(c.index, slot, "itemNone");
        InventorySave(c.index);
    } else {
        record = ItemById(itemId);
        ItemEquip(c, record, preview);
    }
    if (preview) return;
    eng::W().each<ItemSelectButton>([&](ItemSelectButton& b) {
        if (b.type != "btnTypeItemSlot" || b.ID != slot) return;
        // A slot button's ID is its slot name, which is how it is matched here. Null makes
        // refreshLook draw it as empty.
        b.item = record.isRecord() ? record : eng::Value::null();
        b.lookIn = 1;
    });
}

void ItemSelectBack() {
    eng::W().each<ItemSelectButton>([](ItemSelectButton& b) {
        if (IsGridCell(b) || b.ID == "btnAdRewardVideo") b.active = false;
    });
    ItemSelectButton* first = nullptr;
    eng::W().each<ItemSelectButton>([&](ItemSelectButton& b) {
        if (!first && b.type == "btnTypeItemSlot" && b.selected) first = &b;
    });
    // Clearing selected is what allows the slot to be opened again, as ItemSelectActivated skips a
    // selected slot button. The ignore count keeps the pointer from hovering it for five frames,
    // so the press that closed the grid cannot reopen it.
    if (first) {
        first->ignore = 5;
        first->selected = false;
        UiFocusItem(first);
    }
    ReequipPlayers();
    eng::W().each<ItemSelectPager>([](ItemSelectPager& p) { eng::W().destroy(&p); });
}

// Replaces any open grid with one for this slot. Cells are numbered in the order they are placed:
// back, none, ad, then the items.
void ItemSelectSlot(Character& c, const std::string& slot) {
    if (slot.empty() || slot == "-1") return;
    std::vector<eng::Value> items;
    const eng::Value& all = config().items;
    for (size_t i = 0; i < all.size(); ++i) {
        const eng::Value& it = all.at(i);
        if (it.get(ItemKey::Slot).strOr("") == slot && it.get(ItemKey::Biome).strOr("") != "none") items.push_back(it);
    }
    if (auto* p = dynamic_cast<Player*>(&c)) ItemsUpdate(*p);
    // Old cells are destroyed at once instead of shrinking, so they do not overlap the new grid.
    eng::W().each<ItemSelectButton>([](ItemSelectButton& b) {
        if (IsGridCell(b) || b.ID == "btnAdRewardVideo") eng::W().destroy(&b);
    });
    const double bx = c.basex + 320, by = ui::ViewRect().centerY() - 256;
    int k = 0, startPage = 0;
    auto place = [&](ItemSelectButton* b) {
        const RingCell cell = ItemSelectCellAt(k++, bx, by);
        b->x = cell.x;
        b->y = cell.y;
        b->navGrid = true;
        b->navCol = cell.col;
        // Rows count on across pages, so the first row of page 1 is row 4. Keys can therefore walk
        // off the bottom of one page onto the next.
        b->navRow = cell.row + 4 * cell.page;
        b->group = 1;
        b->paged = true;
        b->page = cell.page;
        b->owner = c.id();
        b->slot = slot;
    };
    ItemSelectButton* focus = nullptr;
    if (!IsMobile()) {
        ItemSelectButton* b = MakeButton(0, 0, "btnBack", "btnTypeItemSelect");
        place(b);
        // The string, not being a record, sends this button to the branch of ItemSelectActivated
        // that handles back and none.
        b->item = "itemNone";
        b->icon = 0;
        b->price = 0;
        b->available = true;
    }
    eng::Handle adButton{};
    // Weapon slots offer neither the none cell nor the ad.
    if (!IsWeaponSlot(slot)) {
        ItemSelectButton* b = MakeButton(0, 0, "itemNone", "btnTypeItemSelect");
        place(b);
        b->item = "itemNone";
        b->icon = 1;
        b->price = 0;
        b->available = true;
        TryOnFocus(*b);
        focus = b;
        if (AdsHasRewardedVideo() || config().rec) {
            ItemSelectButton* ad = MakeButton(0, 0, "btnAdRewardVideo", "btnTypeNpc");
            place(ad);
            ad->price = 50;
            ad->scaleMax = 0.9;
            ad->bounce = true;
            ad->selectable = false;
            ad->callback = {};  // the dispatcher's rewarded-video case runs for its ID
            adButton = ad->id();
        }
    }
    const eng::Value worn = ItemInSlot(c, slot);
    const std::string wornId = worn.isRecord() ? worn.get(ItemKey::Id).strOr("") : "";
    for (const eng::Value& it : items) {
        ItemSelectButton* b = MakeButton(0, 0, it.get(ItemKey::Id).strOr(""), "btnTypeItemSelect");
        place(b);
        b->item = it;
        b->lookIn = 1;
        // Called directly as well, so price, title and background are already set before the next
        // step.
        b->refreshLook();
        TryOnFocus(*b);
        if (!wornId.empty() && b->ID == wornId) {
            b->selected = true;
            focus = b;
            startPage = b->page;
        }
    }
    eng::W().each<ItemSelectPager>([](ItemSelectPager& p) { eng::W().destroy(&p); });
    const int pages = ItemSelectPageCount(k);
    // Column centres run from bx to bx + 384, so bx + 192 is the middle of the grid. The pager
    // must exist, with its count set, before ItemChangePage below fills in its page text.
    if (pages > 1) eng::W().create<ItemSelectPager>(bx + 192, by + 536)->pageCount = pages;
    eng::W().each<ItemSelectButton>([&](ItemSelectButton& b) {
        // ItemSelectBack later finds the slot to return to by this mark.
        if (b.type == "btnTypeItemSlot") b.selected = b.ID == slot;
    });
    ItemChangePage(startPage);
    // Each NPC talking while the ring lists a slot gives the ad hint once; it
    // comes after the page change, which hides the bubbles that stood before.
    if (eng::W().find(adButton)) {
        bool hint = false;
        eng::W().each<Npc>([&](Npc& n) { hint = hint || (n.fight().engaged && n.testValue == 0); });
        if (hint) {
            Chat(adButton, _s("info_earn_coins_ad", 50), 90);
            eng::W().each<Npc>([](Npc& n) {
                if (n.fight().engaged) n.testValue += 1;
            });
        }
    }
    if (focus) {
        const int lastInput = config().lastInput;
        config().lastInput = UiInputKind::Pointer;  // taking the focus here tries nothing on
        UiFocusItem(focus);
        config().lastInput = lastInput;
    }
}

// Handles slot buttons, the none and back cells, and item cells in turn. A priced cell takes two
// activations: the first asks, the second buys. Focusing it with keys counts as the first, so
// Enter then buys.
void ItemSelectActivated(UiElement& e) {
    auto* bp = dynamic_cast<ItemSelectButton*>(&e);
    if (!bp) return;
    ItemSelectButton& b = *bp;
    const eng::Handle self = b.id();
    if (b.type == "btnTypeItemSlot") {
        Character* o = OwnerOf(b);
        Character* t = o;
        // A selected slot already has its grid open, so activating it again does not rebuild it.
        if (!b.selected && t) {
            ItemSelectSlot(*t, b.ID);
            t->bdir = t->basex < b.x ? 1 : -1;
            RigJump(*t, -3, 0);
            WeaponDoStrike(*t, 0);
        }
    } else if (b.type == "btnTypeItemSelect" && !b.item.isRecord()) {
        PlaySound("snd_whoosh");
        if (b.ID == "itemNone") {
            eng::W().each<ItemSelectButton>([&](ItemSelectButton& o) {
                if (&o == &b || !IsGridCell(o)) return;
                o.selected = false;
                o.confirmed = false;
            });
            b.selected = true;
            // This is no preview: reaching the none cell with keys also unequips the slot and
            // saves that.
            if (Character* c = OwnerOf(b)) ItemSelect(*c, "itemNone", b.slot, false);
            ChatHide();
            if (b.userAction) ItemSelectBack();
        } else if (b.ID == "btnBack") {
            ItemSelectBack();
        }
    } else if (b.type == "btnTypeItemSelect") {
        bool keepOthers = false;
        if (b.locked) {
            Chat(self, string_upper(b.item.get(ItemKey::LockString).strOr("")));
            keepOthers = true;
        } else if (b.price > 0 && !b.available) {
            Chat(self, _s("info_collect_more_coins"));
            keepOthers = true;
        } else if (b.price > 0 && b.confirm && !b.confirmed) {
            b.confirmed = true;
            b.selected = true;
            Chat(self, _s("info_unlock_this_item_for_x_coins", int(b.price)), -1);
        } else if (b.price > 0) {
            if (GlobalShopBuyItem(b.item)) {
                b.price = 0;
                UpdateAvailability();
            }
        }
        if (Character* c = OwnerOf(b)) {
            // Evaluated after the purchase, which sets price to 0, so an item just bought is
            // equipped for real in the same activation. Locked, unaffordable and unconfirmed items
            // are only tried on.
            const bool owned = b.price == 0 && b.available;
            ItemSelect(*c, b.ID, b.slot, !owned);
        }
        if (b.price == 0 && b.available) {
            b.selected = true;
            eng::W().each<ItemSelectButton>([&](ItemSelectButton& o) {
                if (&o != &b && IsGridCell(o)) o.selected = false;
            });
            ChatHide();
            PlaySound("snd_whoosh");
            if (b.userAction) ItemSelectBack();
        }
        // Moving to another cell withdraws a pending purchase question. Owned cells keep their
        // mark when this one was locked or too expensive, so the earlier choice still shows.
        eng::W().each<ItemSelectButton>([&](ItemSelectButton& o) {
            if (&o == &b || !IsGridCell(o)) return;
            if (o.confirm) {
                o.confirmed = false;
                o.selected = false;
            } else if (!keepOthers) {
                o.selected = false;
            }
        });
    }
    if (auto* me = eng::W().get<ItemSelectButton>(self)) {
        me->userAction = false;
        me->shake = 10;
    }
}

void ItemSelectShow() {
    if (!eng::W().first<ItemSelectUI>()) eng::W().create<ItemSelectUI>(0, 0);
}

// Removes everything immediately, without the shrinking that the hide flag brings.
void ItemSelectHideAll() {
    eng::W().each<ItemSelectUI>([](ItemSelectUI& u) { eng::W().destroy(&u); });
    eng::W().each<ItemSelectButton>([](ItemSelectButton& b) { eng::W().destroy(&b); });
    eng::W().each<ItemSelectPager>([](ItemSelectPager& p) { eng::W().destroy(&p); });
}

}  // namespace game
