// The in-run shop stand: it drops in where a shop zone was paid, lands with a
// blast, opens after two seconds in view and sends the hero to the wardrobe.
// Its offer cells (laid out by the walk-to-target controls) sell catalogue
// items at a rolled level; offers are copies, so pricing never touches the
// catalogue.
#include <algorithm>
#include <cmath>

#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/world.h"
#include "ui/ui.h"
#include "view/view.h"

namespace game {

namespace {

// Gives null both before a game exists and when the stored handle no longer leads to a player, so
// callers test the result before use.
Player* FirstPlayer() {
    if (!GameExists()) return nullptr;
    Game& g = game();
    return g.player.empty() ? nullptr : eng::W().get<Player>(g.player[0]);
}

bool StandInView(const Shop& s) {
    // Without a camera the stand counts as in view, so its opening countdown can still run.
    if (!CameraExists()) return true;
    const eng::ViewSpace& v = camera().camera;
    const double p = s.viewPadd;
    return s.x > v.x - p && s.x < v.x + v.w + p && s.y > v.y - p && s.y < v.y + v.h + p;
}

eng::SpriteId StandSprite() {
    static const eng::SpriteId id = eng::SpriteFind("sprite_payzone_shop");
    return id;
}

// Draws a round panel; the stand and its cells have no sheet of their own.
void Disc(double x, double y, double r, int fill, int rim) {
    // The rim is a disc 4 wider, painted first so that only its edge shows round the fill. The
    // colour goes back to white for whatever draws next.
    eng::draw::SetColor(rim);
    eng::draw::Circle(x, y, r + 4);
    eng::draw::SetColor(fill);
    eng::draw::Circle(x, y, r);
    eng::draw::SetColor(eng::c_white);
}

}  // namespace

// ---- Choosing and pricing the offers ----

std::string ShopPoolForSlot(const eng::Value& pool, const std::string& slot) {
    // Picks at random among the pool's items for one slot by shuffling their ids and taking the
    // first. The result "itemNone" tells the caller that the slot has no candidate.
    std::vector<std::string> ids;
    for (size_t i = 0; i < pool.size(); ++i) {
        const eng::Value& it = pool.at(i);
        if (it.get(ItemKey::Slot).str() == slot) ids.push_back(it.get(ItemKey::Id).str());
    }
    if (ids.empty()) return "itemNone";
    eng::GlobalRng().shuffle(ids);
    return ids.front();
}

// Fills the bag with at most one offer per equipment slot, the weakest slot first. That order
// matters because ShopActivate shows just the first three. Without a player or a config the bag
// gains nothing.
void ShopSmartItemList(eng::Value& bag) {
    if (!bag.isArray()) bag = eng::Value::array();
    Player* p = FirstPlayer();
    if (!p || !ConfigExists()) return;
    const double level = std::floor(p->xpLevel);
    LevelControl* lc = levelControl();
    const std::string biome = lc ? lc->biome : "levelAll";
    struct Need {
        std::string slot;
        double value;
    };
    // The level worn in each slot is its need: the lower the level, the sooner the slot is served.
    std::vector<Need> queue;
    for (const char* s : {"slotWeapon", "slotGlasses", "slotHead", "slotNeck", "slotPants"})
        queue.push_back({s, ItemLevelAtSlot(p->inventory, s)});

    eng::Value& last = game().lastShopItems;
    std::vector<eng::Value> poolv;
    const eng::Value& items = config().items;
    for (size_t i = 0; i < items.size(); ++i) {
        const eng::Value& it = items.at(i);
        if (!it.isRecord()) continue;
        // Both level limits are inclusive, and the hero's level was floored above, so level 4.9 is
        // tested as 4.
        if (it.get(ItemKey::MinLevel).num() > level || level > it.get(ItemKey::MaxLevel).num()) continue;
        if (it.get(ItemKey::Locked).truthy()) continue;
        const std::string& b = it.get(ItemKey::Biome).str();
        if (b != biome && b != "levelAll") continue;
        // Items on show at the previous opening are left out, so the same offer does not come up
        // twice running.
        if (last.isRecord() && last.has(it.get(ItemKey::Id).str())) continue;
        poolv.push_back(it);
    }
    // Emptied only after the filter above has read it. ShopActivate then writes in the ids it
    // really shows, so an item sits out one opening and can return at the next.
    last = eng::Value::record();
    eng::GlobalRng().shuffle(poolv);
    eng::Value pool = eng::Value::array();
    for (eng::Value& v : poolv) pool.push(v);

    for (int round = 0; round < 5 && !queue.empty(); ++round) {
        // Among equal levels min_element takes the first, so ties go in the order of the list
        // above, weapon first.
        auto need = std::min_element(queue.begin(), queue.end(),
                                     [](const Need& a, const Need& b) { return a.value < b.value; });
        const std::string id = ShopPoolForSlot(pool, need->slot);
        if (id != "itemNone") {
            // A copy: the rolled level belongs to this offer, not to the catalogue.
            eng::Value rec = ItemGetById(id).clone();
            // The offer beats the worn item by at least one level and is not below the hero's.
            // Hero level 4, worn level 2 and boost 2 roll between 4 and 6; with level 6 worn, the
            // low end is 7 and lifts the high end to 7 as well.
            const double lo = std::max(level, need->value + 1);
            const double hi = std::max(lo, level + rec.get(ItemKey::LevelBoost).num());
            const double roll = double(eng::GlobalRng().integerRange(int64_t(lo), int64_t(hi)));
            rec[ItemKey::Level] = std::max(1.0, roll);
            bag.push(rec);
        }
        // The slot leaves the queue whether or not an item was found, so each round serves a
        // different slot and an empty one cannot block the rest.
        queue.erase(need);
    }
}

// The price is the level plus a share for each buff that grows with the level. At level 10 a buff
// priced 20 adds 20 * (1 + 0.1 * 10) = 40, for 50 in all; with noScale set it adds 30, for 40 in
// all.
double ItemPrice(const eng::Value& item, double level) {
    double price = level;
    const eng::Value& buffs = item.get(ItemKey::Buffs);
    for (size_t i = 0; i < buffs.size(); ++i) {
        bool noScale = false;
        const double p = ItemBuffPriceOf(buffs.at(i).get(ItemKey::Prop).str(), noScale);
        // A negative price marks a buff that does not count towards the sum.
        if (p < 0) continue;
        price += p * (1 + (noScale ? 0.05 : 0.1) * level);
    }
    return price;
}

// Takes the discount off as a percentage and rounds up to whole coins: 50 at a discount of 15 is
// 42.5, so 43 is charged.
double ShopOfferPrice(const Character& player, const eng::Value& item) {
    const double d = BuffValue(player, "propDiscount");
    return std::ceil(ItemPrice(item, item.get(ItemKey::Level).num()) * (100 - d) / 100);
}

namespace {

// Whole numbers print without decimals; the 1e15 limit keeps the cast to int64_t in range. Others
// lose their trailing zeros, so 2.500000 becomes 2.5.
std::string NumText(double v) {
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(int64_t(v));
    std::string t = std::to_string(v);
    while (!t.empty() && t.back() == '0') t.pop_back();
    // A value such as 2.0000001 prints as 2.000000 and is left with a bare point once its zeros
    // are gone.
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
}

}  // namespace

// Compares two items buff by buff: first the offer's buffs against the worn ones, then the worn
// buffs the offer lacks. The first character of each line matters, since ShopItem::onDraw picks
// the line's colour by it.
std::vector<std::string> ShopCompareLines(const eng::Value& offer, const eng::Value& worn) {
    std::vector<std::string> lines;
    const eng::Value& ob = offer.get(ItemKey::Buffs);
    const double ol = offer.get(ItemKey::Level).num();
    const bool hasWorn = worn.isRecord();
    static const eng::Value none;
    // With nothing worn, an empty value takes the place of the worn buffs, and each buff of the
    // offer is listed as new.
    const eng::Value& wb = hasWorn ? worn.get(ItemKey::Buffs) : none;
    const double wl = hasWorn ? worn.get(ItemKey::Level).num() : 0;
    auto findIn = [](const eng::Value& buffs, const std::string& prop) -> const eng::Value* {
        for (size_t i = 0; i < buffs.size(); ++i)
            if (buffs.at(i).get(ItemKey::Prop).str() == prop) return &buffs.at(i);
        return nullptr;
    };
    for (size_t i = 0; i < ob.size(); ++i) {
        const eng::Value& b = ob.at(i);
        const std::string prop = b.get(ItemKey::Prop).str();
        const std::string text = Str(prop);
        const double v = ItemBuffValue(b, ol);
        if (const eng::Value* w = findIn(wb, prop)) {
            // Each value is worked out at its own item's level, so the same buff can still differ.
            // An offer of 12 against a worn 9 gives "+3"; 9 against 12 gives "-3", the minus
            // coming from NumText.
            const double wv = ItemBuffValue(*w, wl), d = v - wv;
            if (d == 0) lines.push_back(wv == 0 ? text : "= " + text);
            else lines.push_back((d > 0 ? "+" : "") + NumText(d) + " " + text);
        } else {
            // A buff whose value is 0 is shown by its text alone after the sign, without a number.
            lines.push_back(v == 0 ? "+ " + text : "+" + NumText(v) + " " + text);
        }
    }
    for (size_t i = 0; i < wb.size(); ++i) {
        const eng::Value& b = wb.at(i);
        const std::string prop = b.get(ItemKey::Prop).str();
        // Buffs found on both items were compared in the first loop; only those that would be lost
        // are listed here.
        if (findIn(ob, prop)) continue;
        const double wv = ItemBuffValue(b, wl);
        lines.push_back(wv == 0 ? "- " + Str(prop) : "-" + NumText(wv) + " " + Str(prop));
    }
    // A single empty line means there is nothing to compare. ShopItem::onStep looks for exactly
    // this and then shows no bubble.
    if (lines.empty()) lines.push_back("");
    return lines;
}

// ---- The stand ----

void ShopStandCreate(double x, double y) { eng::W().create<Shop>(x, y); }

// basey keeps the landing point while y starts 1024 above it, so the stand falls into place.
void Shop::onCreate() {
    basex = x;
    basey = y;
    y = basey - 1024;
    sprite = StandSprite();
    depth = -99999;
}

// Runs the stand's life: fall, landing, countdown to opening, and shrinking away once hide is set.
void Shop::onStep() {
    if (!hide) {
        scale = std::min(1.0, scale + 0.1);
        inView = StandInView(*this);
    } else {
        scale = std::max(0.0, scale - 0.15);
        if (scale <= 0) {
            eng::W().destroy(this);
            // The stand has been destroyed, so the rest of the step must not run on it.
            return;
        }
    }
    if (ready) {
        // The countdown moves only while the stand is in view. The test for openIn > 0 makes it
        // fire once, until ShopWardrobeClosed sets a new count.
        if (inView && openIn > 0 && --openIn == 0) active = true;
        // Once landed, the stand sorts by its foot among the field's actors; during the fall it is
        // drawn in front of them.
        depth = -10000 - basey + 35;
        bounce = active ? 0.05 * misc().sin01 : 0;
        squish = std::max(0.0, squish - 0.05);
    } else {
        depth = -99999;
        y += ySpeed;
        ySpeed += 0.4;
        // The fall can overshoot in its last step, so y is set back to the landing point before
        // the blast and the dust are placed there.
        if (y > basey) {
            y = basey;
            squish = 0.6;
            ready = true;
            PlaySoundAtGain("snd_punch", 0.3);
            ExplosionBlastCreate(x, y, 1);
            CameraShake(20);
            const ParticleTable& pt = Parts();
            PartCircle(pt.psBack, x, y, pt.cloudParticle, 5);
        }
    }
    // Squish and bounce widen the stall as they flatten it: at full scale the landing squish of
    // 0.6 gives 1.6 across and 0.4 up, and wears off in 12 steps.
    imageXscale = scale - bounce + squish;
    imageYscale = scale + bounce - squish;
}

void Shop::onDraw() {
    // An awning stall: striped roof over a counter, the shop icon on its sign.
    namespace d = eng::draw;
    const double sx = imageXscale, sy = imageYscale;
    // Offsets are scaled about the foot at (x, y), so the stall keeps standing on the ground while
    // it squashes.
    auto X = [&](double dx) { return x + dx * sx; };
    auto Y = [&](double dy) { return y + dy * sy; };
    d::SetColor(eng::MakeColor(46, 34, 44));
    d::Rect(X(-86), Y(-150), X(86), Y(4));
    d::SetColor(eng::MakeColor(150, 100, 60));
    d::Rect(X(-80), Y(-96), X(80), Y(0));
    d::SetColor(eng::MakeColor(112, 74, 44));
    d::Rect(X(-80), Y(-52), X(80), Y(-44));
    // Six stripes of 28.667 fill the roof's width of 172, from -86 to 86.
    for (int i = 0; i < 6; ++i) {
        d::SetColor(i % 2 ? eng::MakeColor(250, 238, 206) : eng::MakeColor(222, 74, 62));
        d::Rect(X(-86 + i * 28.667), Y(-146), X(-86 + (i + 1) * 28.667), Y(-100));
    }
    if (sprite >= 0) d::SpriteExt(sprite, 0, x, Y(-150), 0.55 * sx, 0.55 * sy, 0, eng::c_white, 1);
    d::SetColor(eng::c_white);
}

void ShopStandsUpdate() {
    Player* p = FirstPlayer();
    if (!p) return;
    eng::W().each<Shop>([&](Shop& s) {
        if (!s.active || s.used) return;
        if (std::hypot(p->x - s.x, p->y - (s.y + s.zyOff)) > s.zRadius) return;
        // Marked before the wardrobe is asked to open, and taken back if it refuses, so that a
        // later update can try again.
        s.used = true;
        // The wardrobe counts the visit and hands the stand back when it closes.
        Character* c = p;
        if (!WidgetShowClothingSelect(s.id(), c)) s.used = false;
    });
}

// Closing the wardrobe shuts the stand for another 600 steps in view, counted down in
// Shop::onStep. Otherwise a hero still standing in the ring could be sent straight back in.
void ShopWardrobeClosed(Shop& stand) {
    stand.active = false;
    stand.openIn = 600;
}

void DrawShopStands() {
    static const eng::SpriteId shadow = eng::SpriteFind("sprite_char_shadow");
    eng::W().each<Shop>([&](Shop& s) {
        // The shadow uses basey, not y, so it marks the landing place while the stand is still in
        // the air.
        if (shadow >= 0) eng::draw::SpriteExt(shadow, 0, s.x, s.basey + 4, 3, 2.4, 0, eng::c_white, 0.8);
        if (s.active || s.used) {
            eng::draw::SetColor(s.used ? eng::MakeColor(150, 150, 150) : eng::MakeColor(250, 200, 50));
            eng::draw::SetAlpha(0.5);
            eng::draw::Ellipse(s.x - s.zRadius, s.basey + s.zyOff - 40, s.x + s.zRadius, s.basey + s.zyOff + 40, true);
            eng::draw::SetAlpha(1);
            eng::draw::SetColor(eng::c_white);
        }
    });
}

// ---- The offers ----

void ShopActivate(Shop& stand) {
    PlaySoundAtGain("snd_whoosh", 1);
    eng::Value bag = eng::Value::array();
    ShopSmartItemList(bag);
    Player* p = FirstPlayer();
    const int n = int(std::min<size_t>(3, bag.size()));
    // Cells stand 128 apart, centred on the stand: three sit at -128, 0 and 128, two at -64 and
    // 64. The outer ones of three hang 64 lower, which makes an arch.
    const double left = stand.x - 64.0 * n + 64;
    eng::World& w = eng::W();
    eng::Value& last = game().lastShopItems;
    // ShopSmartItemList can return before it resets this value, so it is made a record here before
    // ids are written into it.
    if (!last.isRecord()) last = eng::Value::record();
    stand.items.clear();
    for (int i = 0; i < n; ++i) {
        const double cx = left + 128.0 * i;
        ShopItem* c = w.create<ShopItem>(cx, stand.y - 272 + std::fabs(stand.x - cx) / 2);
        c->item = bag.at(size_t(i));
        c->price = p ? ShopOfferPrice(*p, c->item) : ItemPrice(c->item, c->item.get(ItemKey::Level).num());
        // The wallet the purchase is charged to.
        c->available = CanAfford(c->price);
        c->index = i;
        c->owner = stand.id();
        stand.items.push_back(c->id());
        last[c->item.get(ItemKey::Id).str()] = true;
    }
    ShopItem* close = w.create<ShopItem>(stand.x, stand.y + 64);
    close->owner = stand.id();
    close->close = true;
    close->scale = 0.6;
    close->holdMax = 30;
    // The close cell comes last, at index n, so tapping through the cells reaches it after the
    // offers.
    close->index = n;
    stand.items.push_back(close->id());
    stand.itemsDisplayed = true;
    // The stand's selection outlives its cells and may point past a shorter new list, hence the
    // range check.
    if (stand.selected >= 0 && size_t(stand.selected) < stand.items.size())
        if (ShopItem* s = w.get<ShopItem>(stand.items[size_t(stand.selected)])) s->selected = 1;
}

// Drawn over the field's actors (their depths run to -10000 - y).
void ShopItem::onCreate() { depth = -199999; }

void ShopItem::onStep() {
    // Filled on the first step rather than in onCreate, because ShopActivate sets the item and its
    // price only after the cell has been created.
    if (!filled) {
        filled = true;
        if (item.isRecord()) {
            icon = item.get(ItemKey::Icon).integer();
            level = item.get(ItemKey::Level).num();
            slot = item.get(ItemKey::Slot).str();
            title = item.get(ItemKey::Title).str();
            iconSprite = eng::SpriteFind(item.get(ItemKey::IconSet).strOr("sprite_item_icons"));
            typeIcon = ItemGetSlotIcon(slot);
            if (typeIcon < 0) typeIcon = 0;
            // The background is 0 for an offer within the wallet, 1 for one beyond it and 2 for a
            // cell without an item, such as the close cell.
            bg = available ? 0 : 1;
            popup = true;
            if (Player* p = FirstPlayer()) {
                strings = ShopCompareLines(item, p->inventory.get(slot));
                popup = !(strings.size() == 1 && strings[0].empty());  // nothing to compare
                levelChange = level - ItemLevelAtSlot(p->inventory, slot);
                // The bubble is 0 when the offer's level is higher than the worn one, 1 when equal
                // and 2 when lower.
                levelBubble = levelChange > 0 ? 0 : levelChange == 0 ? 1 : 2;
            }
        } else {
            icon = 0;
            bg = 2;
        }
    }
    if (!active || type != "shopButton") return;
    // The release is handled before the holds are cleared, since ShopButtonRelease tells a tap
    // from a long press by the hold count.
    if (eng::input::MouseReleased()) {
        if (selected && hold != 0) ShopButtonRelease(*this);
        eng::W().each<ShopItem>([](ShopItem& c) { c.hold = 0; });
    }
    // The reach follows the cell's scale: the close cell at 0.6 answers within 38.4.
    if (eng::input::MouseHeld() && std::hypot(eng::input::MouseWorldX() - x, eng::input::MouseWorldY() - y) < 64 * scale) {
        if (!selected) {
            // Only cells of the same stand are deselected, and the stand remembers the index for
            // taps and for its next opening.
            eng::W().each<ShopItem>([&](ShopItem& c) {
                if (c.owner == owner) c.selected = 0;
            });
            selected = 1;
            if (Shop* s = eng::W().get<Shop>(owner)) s->selected = index;
        }
        ShopButtonHold(*this);
    }
}

// Called for each step the press lasts. A cell acts once hold passes holdMax, so the close cell,
// with 30, acts on the 31st step.
void ShopButtonHold(ShopItem& c) {
    if (!c.selected || !c.active) return;
    if (c.ignore > 0) return;
    if (c.close || c.available) {
        ++c.hold;
        // A click every fifth step, each louder than the last: 0.3 at step 5, 0.4 at step 10.
        if (c.hold % 5 == 0) PlaySoundAtGain("snd_click", 0.2 + std::min(0.1 * (c.hold / 5), 0.9));
        if (c.hold > c.holdMax) {
            if (c.close) ShopClose(c);
            else ShopBuyItem(c);
        }
    } else {
        PlaySoundAtGain("snd_buzz", 0.3);
        c.hold = 1;
        // Keeps a press on a cell beyond the wallet from buzzing at every step; onDraw counts
        // ignore down. Hold stays at 1, so the shake is drawn instead of the jitter of a growing
        // hold.
        c.ignore = 30;
        c.shake = 10;
    }
}

void ShopButtonRelease(ShopItem& c) {
    if (!c.selected || c.hold == 0) return;
    // Under 10 steps counts as a tap and moves the selection on, wrapping round: with four cells,
    // index 3 goes to 0. A longer press given up early only resets its hold.
    if (c.hold < 10) {
        if (Shop* s = eng::W().get<Shop>(c.owner); s && !s->items.empty()) {
            s->selected = (s->selected + 1) % int(s->items.size());
            for (size_t i = 0; i < s->items.size(); ++i)
                if (ShopItem* o = eng::W().get<ShopItem>(s->items[i])) o->selected = int(i) == s->selected;
            Log("SELECTING INDEX : " + std::to_string(s->selected));
        }
    }
    c.hold = 0;
}

// Sells the offer, equips it and closes the cells. It returns false, with nothing charged, for a
// close cell, a cell without an item or a wallet that is too small.
bool ShopBuyItem(ShopItem& c) {
    if (c.close || !c.item.isRecord()) return false;
    const double price = std::max(0.0, c.price);
    // One wallet is tested and charged, and it never goes below zero.
    if (!CanAfford(price)) {
        // The funds are tested again because available was worked out when the cell was made. The
        // cell turns grey and from now on buzzes when held.
        c.available = false;
        c.bg = 1;
        c.hold = 0;
        return false;
    }
    const ParticleTable& pt = Parts();
    PartCircle(pt.psBack, c.x, c.y, pt.coinParticle, 12);
    // The run's own coins may be fewer than the price, so they drop only to zero while the total
    // pays in full: a price of 50 with 30 from this run takes 30 and 50.
    StatRunChange("coins", -std::min(price, std::max(0.0, StatRun("coins"))));
    StatTotalChange("coins", -price, true);
    StatInc("itemsBought");
    StatChange("coinsSpent", price);
    PlaySoundAtGain("snd_kaching", 0.5);
    // Owned for good, as a coin purchase from the shop screen is.
    const std::string id = c.item.get(ItemKey::Id).str();
    // An item that is owned already can still be bought here for its rolled level, but it is not
    // unlocked or counted as an outfit a second time.
    if (!ItemIsUnlockedById(id)) {
        if (SlotIsClothing(c.item.get(ItemKey::Slot).str()) && ConfigExists()) {
            eng::Value& info = config().itemInfo;
            info["outfitsUnlocked"] = info.get("outfitsUnlocked").num() + 1;
        }
        ItemMarkUnlock(id, 3);
        ItemsCheckUnlocks();
    }
    c.item[ItemKey::Owned] = true;
    // Equips this cell's copy, which carries the rolled level, not the catalogue's record.
    if (Player* p = FirstPlayer()) ItemEquip(*p, c.item);
    if (GameExists()) game().coinStr = std::to_string(int64_t(StatTotal("coins")));
    StatUpdateStrings();
    ShopClose(c);
    return true;
}

void ShopClose(ShopItem& c) {
    eng::World& w = eng::W();
    if (Shop* s = w.get<Shop>(c.owner)) {
        s->active = false;
        s->itemsDisplayed = false;
    }
    // The cell that was used swells first, so it outlasts the others as they shrink. Its cleared
    // hold keeps the coming release from counting as a tap.
    c.scale += 0.8;
    c.hold = 0;
    // Cells are only switched off here; each one shrinks and destroys itself in onDraw.
    w.each<ShopItem>([](ShopItem& o) {
        if (o.type == "shopButton") o.active = false;
    });
    if (Player* p = FirstPlayer()) {
        p->state = 0;
        p->pursuitMut().target = {};
    }
}

void ShopItem::onDraw() {
    namespace d = eng::draw;
    // The counts for ignore, shake, shrinking and the bubble move here, once per draw, and not in
    // onStep.
    if (ignore > 0) --ignore;
    if (!active) {
        scale -= 0.1;
        if (scale < 0.1) {
            const ParticleTable& pt = Parts();
            PartCircle(pt.psFront, x, y, pt.pWhiteRectTiny, 8);
            eng::W().destroy(this);
            return;
        }
    }
    eng::Rng& r = eng::GlobalRng();
    jx = jy = 0;
    if (hold > 1) {
        // The longer the hold, the faster the icon spins and the wider the cell jitters: a hold of
        // 20 shakes it by up to 4 each way, one under 5 not at all. Only the drawing moves; the
        // pointer test in onStep uses x and y.
        turn += std::min(10.0, 0.1 * hold);
        const int j = int(0.2 * hold);
        jx = double(r.integerRange(-j, j));
        jy = double(r.integerRange(-j, j));
    } else if (shake > 0) {
        jx = double(r.integerRange(-shake, shake));
        jy = double(r.integerRange(-shake, shake));
        --shake;
    }
    double f = scale + std::min(0.2, 0.05 * hold);
    if ((available || close) && selected) f += 0.2;
    // The selected cell comes one step nearer, so its larger disc and its bubble lie over its
    // neighbours.
    if (active) depth = selected ? -200000 : -199999;
    if (popup && active) {
        if (selected) {
            if (popupScale <= 0.9) popupScale += 0.1;
        } else if (popupScale >= 0.1) {
            popupScale -= 0.1;
        }
        if (popupScale > 0.1) {
            // The comparison bubble below the cell, one line per buff.
            const double ps = popupScale, top = y + 96 * ps;
            // The height allows 22 per line plus 28 for the margins, so three lines at full size
            // take 94.
            const double h = std::floor(22 * double(strings.size())) * ps + 28;
            d::SetColor(eng::MakeColor(46, 34, 44));
            d::Rect(x - 120 * ps - 3, top - 13, x + 120 * ps + 3, top + h + 3);
            d::SetColor(eng::c_white);
            d::Rect(x - 120 * ps, top - 10, x + 120 * ps, top + h);
            d::Triangle(x - 10, top - 10, x + 10, top - 10, x, top - 22);
            const Config* cfg = ConfigExists() ? &config() : nullptr;
            for (size_t i = 0; i < strings.size(); ++i) {
                const std::string& ln = strings[i];
                // A line with neither sign in front, such as an unchanged buff, keeps this colour;
                // without a config every line is white.
                int col = cfg ? cfg->colorDarkerPink : eng::c_white;
                if (cfg && !ln.empty() && ln[0] == '+') col = cfg->colorGreen;
                if (cfg && !ln.empty() && ln[0] == '-') col = cfg->colorRed;
                d::TextExt(x - 110 * ps, top + 20 * double(i), ln, 1.4 * ps, 1.4 * ps, 0, col, 1);
            }
        }
    }
    const int fill = bg == 2 ? eng::MakeColor(222, 74, 62) : bg == 1 ? eng::MakeColor(120, 120, 130)
                                                                       : eng::MakeColor(250, 238, 206);
    Disc(x + jx, y + jy, 56 * f, fill, selected ? eng::MakeColor(250, 200, 50) : eng::MakeColor(46, 34, 44));
    if (close) {
        d::SetColor(eng::c_white);
        d::Line(x + jx - 20 * f, y + jy - 20 * f, x + jx + 20 * f, y + jy + 20 * f, 8 * f);
        d::Line(x + jx + 20 * f, y + jy - 20 * f, x + jx - 20 * f, y + jy + 20 * f, 8 * f);
    } else if (item.isRecord()) {
        if (iconSprite >= 0) d::SpriteExt(iconSprite, icon, x + jx, y + jy, f * 0.8, f * 0.8, turn, eng::c_white, 1);
        d::SetColor(eng::MakeColor(250, 200, 50));
        // The price on a dark tab under the icon.
        const std::string txt = std::to_string(int64_t(price));
        // The tab's width is reckoned at 13 per digit, so a price of 120 takes 39 and the margins
        // of 8 on each side make it 55, all times f.
        const double tw = 13 * f * double(txt.size());
        d::SetColor(eng::MakeColor(46, 34, 44));
        d::Rect(x + jx - tw / 2 - 8 * f, y + jy + 34 * f, x + jx + tw / 2 + 8 * f, y + jy + 62 * f);
        d::TextExt(x + jx - tw / 2, y + jy + 36 * f, txt, 2 * f, 2 * f, 0, eng::MakeColor(250, 200, 50), 1);
        d::SetColor(eng::c_white);
    }
}

}  // namespace game
