/*
 * Gathers a snapshot of the running game into one nested Value record. DumpState builds the record
 * and hands it to a row of helpers, and each helper writes under top-level names of its own;
 * DumpFighting, DumpMove and DumpProgressLine instead fill one entry for the helper that calls
 * them. Data comes from walks over the world's entities and from global state such as config(),
 * game(), camera() and shadows(), which is read only after a matching Exists test. Something
 * absent shows up in one of three ways, depending on the section: as a missing key, as null, or as
 * an empty list or record. Handles are looked up through the world, and a lookup that finds
 * nothing is handled on the spot.
 */
#include "flow/flow.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "online/online.h"
#include "platform/analytics.h"
#include "ui/ui.h"
#include "view/view.h"

namespace game {

using eng::Value;

namespace {

// The arena: the enemies on the field by kind (the run controller dumps itself).
void DumpArena(eng::World& w, eng::Value& out) {
    // Both maps are keyed by the enemy's ID and start a new key at zero, so the first enemy of a
    // kind needs no special case.
    std::map<std::string, int> alive, dead;
    int total = 0, deadTotal = 0, buried = 0;
    w.each<Enemy>([&](Enemy& e) {
        // A dead enemy leaves the callback here, so "alive", "byKind" and "static" count the
        // living alone. Five enemies with two dead, and one of the living static, give alive 3,
        // corpses 2 and static 1.
        if (e.dead) {
            dead[e.ID]++;
            ++deadTotal;
            return;
        }
        alive[e.ID]++;
        ++total;
        if (e.isStatic) ++buried;
    });
    eng::Value ev = eng::Value::record();
    ev["alive"] = total;
    ev["corpses"] = deadTotal;
    ev["static"] = buried;
    eng::Value byKind = eng::Value::record();
    // A kind with no living enemy gets no key at all, so a reader has to take a missing kind as
    // zero.
    for (auto& [k, n] : alive) byKind[k] = n;
    ev["byKind"] = byKind;
    eng::Value deadKind = eng::Value::record();
    for (auto& [k, n] : dead) deadKind[k] = n;
    ev["corpsesByKind"] = deadKind;
    out["enemies"] = ev;
}

// Weapons and shots in play.
void DumpCombat(eng::World& world, Value& out) {
    out["weapons"] = world.count<Weapon>();
    out["projectiles"] = world.count<Projectile>();
}

// The wallet, what the player owns (id to its unlock mark, 0 for a free
// item; enemy-only weapons left out), and the crates on the field.
void DumpEconomy(Value& out) {
    Value coins = Value::record();
    coins["total"] = StatTotal("coins");
    coins["run"] = StatRun("coins");
    out["coins"] = coins;
    Value owned = Value::record();
    // Without a config "owned" is still written, as an empty record, so an empty result does not
    // by itself mean that the player owns nothing.
    if (ConfigExists())
        for (const Value& item : config().items.arr())
            if (item.get(ItemKey::Biome).str() != "none" && ItemIsOwned(item))
                owned[item.get(ItemKey::Id).str()] = ItemUnlockMark(item.get(ItemKey::Id).str());
    out["owned"] = owned;
    Value crates = Value::array();
    for (const CrateView& c : CratesOnField()) {
        Value v = Value::record();
        v["kind"] = c.kind;
        v["x"] = c.x;
        v["y"] = c.y;
        // The tests run from the latest stage to the earliest, because the flags can overlap: a
        // crate that has landed and was then opened reads "opened", not "landed". "falling" is
        // what remains when none of the three flags is set.
        v["state"] = c.opened ? "opened" : c.vanishing ? "vanishing" : c.landed ? "landed" : "falling";
        v["point"] = c.point;
        v["timeout"] = c.timeout;
        crates.push(v);
    }
    out["crates"] = crates;
}

// A fighter's ammunition and block: the counter, whether it blocks now, and
// its weapon's strike and block state.
void DumpFighting(eng::World& w, const Character& c, Value& v) {
    // These keys go straight into the caller's record, unlike DumpMove, which returns a record of
    // its own. The caller must not use "ammo", "blocking" or "melee" for anything else.
    v["ammo"] = c.armoury().ammo;
    v["blocking"] = c.armoury().blocking;
    // The weapon is found through the world, and the lookup may give nothing. "melee" is then
    // null, while the two keys above are already written and stay.
    const Weapon* wp = w.get<Weapon>(c.weapon);
    if (!wp) {
        v["melee"] = Value::null();
        return;
    }
    Value m = Value::record();
    m["state"] = wp->state;
    m["strikeID"] = wp->strikeID;
    m["blockIndex"] = wp->blockIndex;
    m["blockCount"] = wp->blockCount;
    m["blockExpire"] = wp->blockExpire;
    v["melee"] = m;
}

// What a fighter is doing: the running move of its weapon, the brawler's
// codes and gesture state, and its spell timers.
Value DumpMove(eng::World& w, const Character& c) {
    // Serves both the player list and the side-view list, so a key added here shows up in both
    // places.
    Value v = Value::record();
    // With no weapon found, "weaponState" is null and the other four weapon keys are missing, so
    // test "weaponState" before reading "strikeType", "comboMove", "comboIndex" or "rangedShots".
    if (const Weapon* wpn = w.get<Weapon>(c.weapon)) {
        v["weaponState"] = wpn->state;
        v["strikeType"] = wpn->strikeType;
        v["comboMove"] = wpn->lastStrike;
        v["comboIndex"] = wpn->comboIndex;
        v["rangedShots"] = wpn->rangedShots;
    } else {
        v["weaponState"] = Value::null();
    }
    v["roll"] = c.roll;
    v["rolling"] = c.rolling;
    v["jumpCount"] = c.jumpCount;
    v["onGround"] = c.onGround;
    v["god"] = c.god;
    // The type test has to come before the static_cast, which checks nothing itself. Other
    // characters get none of the input, skill and spell keys below.
    if (c.is<Player>()) {
        const Player& p = static_cast<const Player&>(c);
        v["input"] = p.books().input;
        v["inputAct"] = p.inputAct;
        v["lastInputAct"] = p.lastInputAct;
        v["touchTime"] = p.touchTime;
        v["longTouchUsed"] = p.longTouchUsed;
        v["keyToCheck"] = p.keyToCheck;
        v["controlDelay"] = p.books().controlDelay;
        v["skillCoolDown"] = p.skillCoolDown;
        v["skillDownFwd"] = p.skillDownFwd;
        v["lastDashTime"] = p.lastDashTime;
        // The spell timers sit in a record of their own, which keeps short names such as "charge"
        // and "cooldown" apart from the move's other keys.
        Value spell = Value::record();
        spell["style"] = p.spell().spellControl;
        spell["charge"] = p.spell().powerCharge;
        spell["cooldown"] = p.spell().powerCooldown;
        spell["grace"] = p.spell().powerGrace;
        spell["holdKey"] = p.spell().spellHoldKey;
        v["spell"] = spell;
    }
    return v;
}

// The NPCs: what each offers, how far its talk has gone and its buttons.
void DumpNpcs(eng::World& w, Value& out) {
    Value list = Value::array();
    w.each<Npc>([&](Npc& n) {
        Value v = Value::record();
        v["ID"] = n.ID;
        // Cloned rather than assigned, so that the snapshot keeps its own copy of a value the NPC
        // goes on using. The action values below are treated the same way.
        v["SID"] = n.books().SID.clone();
        v["x"] = n.x;
        // One word is picked by priority, so a flag further down the chain can be hidden: an NPC
        // that is both waiting and engaged reads "waiting". The separate flags written below keep
        // the full picture.
        const char* state = !n.active ? "leaving" : n.waiting ? "waiting" : n.fight().engaged ? "engaged"
                                                    : n.showIcon ? "offering" : "idle";
        v["state"] = state;
        v["engaged"] = n.fight().engaged;
        v["active"] = n.active;
        v["waiting"] = n.waiting;
        v["showIcon"] = n.showIcon;
        v["trigger"] = n.trigger;
        v["talkDelay"] = n.talkDelay;
        v["distToTarget"] = n.fight().distToTarget;
        v["icon"] = n.icon;
        v["showTypeIcon"] = n.showTypeIcon;
        v["hasQuest"] = n.hasQuest;
        v["wasUsed"] = n.wasUsed;
        v["actIndex"] = n.actIndex;
        Value acts = Value::array();
        for (const NpcAction& a : n.actions)
            acts.push(Value::record({{"kind", a.kind}, {"target", a.target}, {"value", a.value.clone()}}));
        v["actions"] = acts;
        // What the talk has still to offer, in order.
        Value offered = Value::array();
        // The clamp matters because a negative actIndex turned into size_t would be huge, and the
        // loop would offer nothing. With four actions, actIndex 3 leaves just the last one, -1
        // leaves all four, and 4 or more leaves an empty list.
        for (size_t i = size_t(std::max(0, n.actIndex)); i < n.actions.size(); ++i) offered.push(n.actions[i].kind);
        v["offered"] = offered;
        Value buttons = Value::array();
        // Buttons are separate entities that point at their NPC through hookTo. The whole set is
        // therefore walked once per NPC, and those hooked to another one are passed over.
        w.each<NPCButton>([&](NPCButton& b) {
            if (b.hookTo != n.id()) return;
            Value r = Value::record();
            r["ID"] = b.ID;
            r["active"] = b.active;
            r["selected"] = b.selected;
            r["available"] = b.available;
            r["locked"] = b.locked;
            r["hold"] = b.hold;
            r["holdMax"] = b.holdMax;
            r["type"] = b.type;
            r["bg"] = b.bg;
            if (b.type == "shopButton") {
                // A shop offer's comparison, as its pop-up shows it.
                Value lines = Value::array();
                // Both limits are needed: strIndex says how many lines are in use, and the size
                // guards the indexing. A strIndex of 3 with two strings yields two lines, and a
                // strIndex of 0 yields none.
                for (int i = 0; i < b.strIndex && i < int(b.strings.size()); ++i) lines.push(b.strings[size_t(i)]);
                r["lines"] = lines;
                r["level"] = b.level;
                r["levelChange"] = b.levelChange;
                r["levelBubble"] = b.levelBubble;
                r["popupScale"] = b.popupScale;
            }
            buttons.push(r);
        });
        v["buttons"] = buttons;
        list.push(v);
    });
    out["npcs"] = list;
}

// The side-view scene (plain or on the strip): the world speed and every character in it.
void DumpSideView(eng::World& w, Value& out) {
    const bool strip = w.sceneName() == "RoomSideStrip";
    // In any other scene the "sideView" key is not written at all, so its presence also tells the
    // reader which sort of scene is running.
    if (w.sceneName() != "RoomSideView" && !strip) return;
    Value v = Value::record();
    const Value map = LevelDataCurrent();
    // The condition groups as (strip and map is a record). The strip reads "floor" from its level
    // data, with 690 as the fallback passed to num(); the plain side view, and a strip whose level
    // data is not a record, use kSideViewLineY.
    v["lineY"] = strip && map.isRecord() ? map.get("floor").num(690) : kSideViewLineY;
    // A speed of 1.0 is reported when the object that holds it does not exist, so 1.0 can mean
    // either normal speed or no such object.
    v["worldSpeed"] = MiscExists() ? misc().spd : 1.0;
    Value list = Value::array();
    // The walk takes in every kind of Character, players too, so a player stands here as well as
    // in "players". Its input and spell keys then come in through DumpMove.
    w.each<Character>([&](Character& c) {
        Value ch = Value::record();
        ch["kind"] = c.kindName();
        ch["ID"] = c.ID;
        ch["x"] = c.x;
        ch["y"] = c.y;
        ch["basex"] = c.basex;
        ch["altitude"] = c.altitude;
        ch["hSpeed"] = c.hSpeed;
        ch["bdir"] = c.bdir;
        ch["hp"] = c.hp;
        ch["ammo"] = c.armoury().ammo;
        ch["state"] = c.state;
        ch["move"] = DumpMove(w, c);
        list.push(ch);
    });
    v["characters"] = list;
    out["sideView"] = v;
}

// The players and the touch joystick.
void DumpPlayers(eng::World& w, Value& out) {
    Value list = Value::array();
    w.each<Player>([&](Player& p) {
        Value v = Value::record();
        v["x"] = p.x;
        v["y"] = p.y;
        v["basex"] = p.basex;
        v["basey"] = p.basey;
        v["altitude"] = p.altitude;
        v["hp"] = p.hp;
        v["controls"] = p.controls;
        v["device"] = p.device;
        v["mSpeed"] = p.steer().mSpeed;
        v["movementDir"] = p.movementDir;
        v["bdir"] = p.bdir;
        // pf is null for a player that is not a PlayerFighter. Its keys, "isPlaying" here and the
        // four pistol and attack values further down, are then left out instead of being given a
        // made-up default.
        auto* pf = p.is<PlayerFighter>() ? static_cast<PlayerFighter*>(&p) : nullptr;
        if (pf) v["isPlaying"] = pf->isPlaying;
        v["levelUp"] = p.levelUp;
        v["xp"] = p.xpCount;
        v["xpLevel"] = p.xpLevel;
        v["xpNextLevel"] = p.xpNextLevel;
        v["pickupRange"] = p.pickupRange;
        v["dead"] = p.dead;
        v["weaponId"] = p.weaponId;
        if (pf) {
            v["pistolShots"] = pf->pistolShots;
            v["sAttackFreq"] = pf->sAttackFreq;
            v["sAttackRange"] = pf->sAttackRange;
            v["sWeaponTime"] = pf->sWeaponTime;
        }
        v["mSpeedMax"] = p.mSpeedMax;
        v["hasHat"] = p.parts().hasHat;
        v["hasPants"] = p.parts().hasPants;
        v["hasNeck"] = p.parts().hasNeck;
        v["hasGlasses"] = p.parts().hasGlasses;
        // Adds "ammo", "blocking" and "melee" directly to this player's record.
        DumpFighting(w, p, v);
        Value slots = Value::record();
        // The slot names come from the config, so without one "slots" stays an empty record.
        if (ConfigExists())
            for (const auto& slot : config().invSlots) slots[slot] = ItemIdInSlotOfChar(p, slot);
        v["slots"] = slots;
        v["move"] = DumpMove(w, p);
        list.push(v);
    });
    out["players"] = list;
    // The "joystick" key is written only while a joystick is found; there is no null entry for its
    // absence.
    if (Joystick* j = JoystickFind()) {
        Value v = Value::record();
        v["x"] = j->x;
        v["y"] = j->y;
        v["touching"] = j->touching;
        v["touchRatio"] = j->touchRatio;
        v["normaldir"] = j->normaldir;
        v["learned"] = j->learned;
        out["joystick"] = v;
    }
}

// Vehicles: kind, state, rider (its ID, "none" without one), rounds left,
// whether it was used up, and the eject count.
void DumpVehicles(eng::World& w, Value& out) {
    Value list = Value::array();
    w.each<Vehicle>([&](Vehicle& v) {
        Value r = Value::record();
        r["kind"] = v.kindName();
        r["state"] = v.state;
        // The rider is looked up as a GameObject, the general type, since only its ID is wanted.
        // "none" covers both a vehicle without an owner and an owner the world no longer finds.
        const auto* rider = w.get<GameObject>(v.holdings().owner);
        r["rider"] = rider ? rider->ID.str() : std::string("none");
        r["shots"] = v.shots;
        r["used"] = v.used;
        r["ejectTrigger"] = v.ejectTrigger;
        r["x"] = v.x;
        r["height"] = v.height();
        list.push(r);
    });
    out["vehicles"] = list;
}

// Followers: pet kind, decision state, fight state and what they are after
// (the target's ID, "none" without one).
void DumpFollowers(eng::World& w, Value& out) {
    Value list = Value::array();
    w.each<Follower>([&](Follower& f) {
        Value v = Value::record();
        v["kind"] = f.ID;
        v["state"] = f.state;
        v["fightState"] = f.fightState;
        // The target is resolved the same way as a vehicle's rider: if the lookup fails, the
        // follower counts as having no target and reads "none".
        const auto* t = w.get<GameObject>(f.pursuit().target);
        v["target"] = t ? t->ID.str() : std::string("none");
        v["x"] = f.x;
        v["hp"] = f.hp;
        list.push(v);
    });
    out["followers"] = list;
}

// Skills and spells: per character its skill slots, down-forward move and
// the move running; the auras alive and the spell and skill shots in flight.
void DumpSkills(eng::World& w, Value& out) {
    Value chars = Value::array();
    w.each<Character>([&](Character& c) {
        auto* p = w.get<Player>(c.id());
        // Players are listed whether or not they use a skill. Any other character appears only
        // while its activeSkill is not 0, which keeps idle enemies out of the list.
        if (!p && c.kit().activeSkill == 0) return;
        Value v = Value::record();
        v["kind"] = c.kindName();
        v["ID"] = c.ID;
        v["index"] = c.index;
        if (p) {
            Value slots = Value::record();
            // The four slot names are fixed here, so a new skill or passive slot has to be added
            // to this list before it shows in the dump.
            for (const char* slot : {"invSkill1", "invPassive1", "invPassive2", "invPassive3"})
                slots[slot] = ItemIdInSlotOfChar(c, slot);
            v["equipped"] = slots;
            v["passiveSlots"] = p->passiveSlots;
            v["skillDownFwd"] = p->skillDownFwd;
        }
        v["activeSkill"] = c.kit().activeSkill;
        v["skillStep"] = c.kit().skillStep;
        v["skillPrev"] = c.kit().skillPrev;
        chars.push(v);
    });
    Value auras = Value::array();
    w.each<SpellAura>([&](SpellAura& a) {
        Value v = Value::record();
        v["ID"] = a.ID;
        v["active"] = a.active;
        v["time"] = a.time;
        v["activateIn"] = a.activateIn;
        v["timeout"] = a.timeout;
        v["trigger"] = a.trigger;
        v["x"] = a.x;
        v["y"] = a.y;
        auras.push(v);
    });
    Value shots = Value::array();
    // Shots arrive already grouped, each view carrying a count. The length of this array is
    // therefore the number of groups, not the number of shots in flight.
    for (const SpellShotView& s : SpellShotsAlive()) {
        Value v = Value::record();
        v["spell"] = s.spell;
        v["kind"] = s.kind;
        v["count"] = s.count;
        shots.push(v);
    }
    Value sk = Value::record();
    sk["characters"] = chars;
    sk["auras"] = auras;
    sk["shots"] = shots;
    out["skills"] = sk;
}

// The UI: every visible element with its box in window pixels (a scripted
// press at a box's centre hits it next frame), and the popups not hiding.
// "disabled": a press would do nothing now (inactive, not interactive or locked).
void DumpUi(eng::World& w, Value& out) {
    Value elements = Value::array();
    w.each<UiElement>([&](UiElement& e) {
        // An element missing from the list may still exist and merely be invisible, so absence
        // here does not prove that it was removed.
        if (!e.visible) return;
        Value v = Value::record();
        v["kind"] = e.kindName();
        v["ID"] = e.ID;
        v["text"] = std::string(e.uiText());
        // The lookup by the element's own id works as a type test: it gives a pointer only for an
        // UpgradeItem, so "upgrade" appears on those cards alone.
        if (auto* card = w.get<UpgradeItem>(e.id())) v["upgrade"] = std::string(card->upgradeId());
        double x, y, bw, bh;
        // The four doubles are declared without values and are filled through this call, so it has
        // to come before they are stored.
        UiWindowBox(e, x, y, bw, bh);
        v["x"] = x;
        v["y"] = y;
        v["w"] = bw;
        v["h"] = bh;
        v["focused"] = e.focused;
        v["selected"] = e.selected;
        v["disabled"] = !e.active || !e.interactive || e.locked;
        // Settings controls: what they show.
        if (auto* wd = w.get<Widget>(e.id())) {
            // "value" is written for every Widget. The lookups that follow try narrower types on
            // the same element and add "checked", "option", or "cells" and "ticked" where they
            // match.
            v["value"] = wd->value;
            if (auto* c = w.get<WidgetCheckbox>(e.id())) v["checked"] = c->checked;
            // A select may have no option chosen; the pointer is tested first, and the key then
            // holds an empty Value.
            if (auto* s = w.get<WidgetSelect>(e.id())) v["option"] = s->option ? s->option->key : Value();
            if (auto* g = w.get<WidgetGrid>(e.id())) {
                Value ticked = Value::array();
                for (const WidgetGrid::Entry& it : g->items)
                    if (it.keySelected) ticked.push(it.itemId);
                // "cells" counts every entry of the grid, while "ticked" lists the chosen ones by
                // item id. Six entries with two selected give 6 and a list of two.
                v["cells"] = static_cast<double>(g->items.size());
                v["ticked"] = ticked;
            }
        }
        elements.push(v);
    });
    Value popups = Value::array();
    w.each<MenuPopup>([&](MenuPopup& p) {
        // A hiding popup is dropped here, whereas the bubbles further down are kept while they
        // hide and carry a "hiding" flag instead.
        if (p.hide) return;
        Value v = Value::record();
        v["ID"] = p.ID;
        v["title"] = p.title;
        v["inPosition"] = p.inPosition;
        popups.push(v);
    });
    // Speech bubbles and the cells' notes, each with what it belongs to: the
    // owner's ID when that is a UI element, and the owner's kind.
    Value bubbles = Value::array();
    // Looks the owner up twice, once as any entity for its kind and once as a UI element for its
    // ID. An owner outside the UI gives "of" with an empty "ID"; an owner that cannot be found
    // leaves both empty.
    auto owned = [&](Value& v, eng::Handle owner) {
        const eng::Entity* o = w.find(owner);
        const UiElement* el = w.get<UiElement>(owner);
        v["ID"] = el ? Value(el->ID) : Value();
        v["of"] = o ? Value(std::string(o->kindName())) : Value();
    };
    w.each<ChatBubble>([&](ChatBubble& b) {
        Value v = Value::record();
        v["kind"] = "speech";
        v["text"] = b.text;
        owned(v, b.owner);
        v["hiding"] = b.hide;
        bubbles.push(v);
    });
    w.each<ConfirmPop>([&](ConfirmPop& c) {
        static const char* const kKinds[] = {"confirm", "note", "adNote"};
        Value v = Value::record();
        // The range test guards the table lookup. Types 0, 1 and 2 give "confirm", "note" and
        // "adNote"; anything else, such as -1 or 3, falls back to "confirm".
        v["kind"] = c.type >= 0 && c.type <= 2 ? kKinds[c.type] : "confirm";
        v["text"] = c.text;
        owned(v, c.owner);
        v["hiding"] = c.hide;
        bubbles.push(v);
    });
    Value ui = Value::record();
    ui["elements"] = elements;
    ui["popups"] = popups;
    ui["bubbles"] = bubbles;
    // The item panel: its chooser, the slot shown and the focused cell.
    Value wardrobe = Value::record();
    const WidgetItems* panel = WidgetGetCurrent();
    // A panel that is hiding counts as not open, though "panel" and "tab" still name it. Test
    // "open" rather than whether "panel" is empty.
    wardrobe["open"] = panel != nullptr && !panel->hide;
    wardrobe["panel"] = panel ? panel->ID : std::string();
    wardrobe["tab"] = panel ? panel->filter : std::string();
    // The focus is asked for only while a panel exists. The dynamic_cast gives null both when
    // nothing has the focus and when the focused element is not an ItemItem, so both cases report
    // an empty id and index -1.
    const auto* cell = panel ? dynamic_cast<const ItemItem*>(UiFindFocused(1)) : nullptr;
    wardrobe["focused"] = cell ? cell->itemId : std::string();
    wardrobe["focusedIndex"] = cell ? cell->index : -1;
    ui["wardrobe"] = wardrobe;
    // The open screen, when one is up.
    if (PopupSettingsShowing()) ui["screen"] = "settings";
    else if (MenuById("levelSelect")) ui["screen"] = "levels";
    else if (std::string hub = MenuHubScreenName(); !hub.empty()) ui["screen"] = hub;
    // "screen" was set by the first test above that matched, so settings win over the level
    // choice, and that wins over a hub screen. With no match the key is missing.
    out["ui"] = ui;
}

// The game-over screen as shown: the kill counter and the statistics rows
// (null while no such screen stands).
void DumpGameOver(eng::World& w, Value& out) {
    MenuScore* score = w.first<MenuScore>();
    MenuStats* stats = w.first<MenuStats>();
    // The two parts can stand alone, so null is written only when both are absent. With statistics
    // but no counter "score" is null; with a counter but no statistics "rows" is empty and "title"
    // is missing.
    if (!score && !stats) {
        out["gameOver"] = Value::null();
        return;
    }
    Value v = Value::record();
    if (score) {
        Value s = Value::record();
        // The type of "count" varies: a non-empty text takes the place of the number and is
        // written as a string. A reader that compares counts has to allow for both.
        s["count"] = score->text.empty() ? Value(score->count) : Value(score->text);
        s["target"] = score->countTarget;
        s["best"] = score->bestCount;
        s["bestReached"] = score->bestReached;
        s["hiding"] = score->hide;
        v["score"] = s;
    } else {
        v["score"] = Value::null();
    }
    Value rows = Value::array();
    if (stats) {
        v["title"] = stats->title;
        for (eng::Handle h : stats->items) {
            MenuStatsItem* row = w.get<MenuStatsItem>(h);
            // A row whose handle finds nothing is passed over, so "rows" can be shorter than the
            // screen's own item list and its positions need not match.
            if (!row) continue;
            Value r = Value::record();
            r["label"] = row->label;
            r["value"] = row->value;
            r["compared"] = row->compared;
            r["better"] = row->better;
            r["star"] = row->star;
            rows.push(r);
        }
    }
    v["rows"] = rows;
    out["gameOver"] = v;
}

// The ground drops by kind, and how many of them are flying to a picker.
void DumpDrops(Value& out) {
    // Without the object that holds the drops the "drops" key is missing, which differs from a
    // present record with "count" 0.
    if (!ShadowsExists()) return;
    std::map<std::string, int> byId;
    int flying = 0;
    const auto& list = shadows().drops;
    for (const DropStruct& d : list) {
        // Drops already on their way to a picker are counted here too, so the sums in "byId" match
        // "count". Four drops of one kind with one picked give 4 for that kind, count 4 and flying
        // 1.
        byId[DropKindName(d.ID)]++;
        if (d.picked) ++flying;
    }
    Value v = Value::record();
    v["count"] = static_cast<double>(list.size());
    Value ids = Value::record();
    for (auto& [k, n] : byId) ids[k] = n;
    v["byId"] = ids;
    v["flying"] = flying;
    out["drops"] = v;
}

// The HUD as shown, the floating texts, the banners (queued and shown) and the info strip.
void DumpHud(eng::World& w, Value& out) {
    if (CameraExists()) {
        const GuiState& g = camera().gui;
        Value gv = Value::record();
        const double hearts = g.elements[GuiElement::Hearts].value;
        gv["hearts"] = hearts;
        // Tells whether hearts has a fraction, with 1e-9 of slack for rounding. 2.5 leaves 0.5 and
        // is true; 3 leaves 0 and is false; 2.9999999999 is lifted to 3 by the slack before the
        // floor, leaves a tiny negative number and is false too.
        gv["halfHeart"] = hearts - std::floor(hearts + 1e-9) > 1e-9;
        gv["coins"] = g.coins().value;
        gv["crates"] = g.boxes().value;
        gv["kills"] = g.kills().value;
        gv["wave"] = g.wave;
        gv["xp"] = g.xpProgress;
        gv["xpTarget"] = g.xpProgressTarget;
        gv["gunSeconds"] = g.wpnTimeIndCount;
        gv["upgrades"] = g.upgradeCount;
        gv["pointToClothes"] = g.pointToClothes;
        Value shown = Value::record();
        shown["coins"] = g.coins().draw;
        // The crate counter needs its own draw flag and must also be outside the shop. The coin
        // and kill counters follow their draw flags alone.
        shown["crates"] = g.boxes().draw && !g.inShopContext;
        shown["kills"] = g.kills().draw;
        shown["xpBar"] = g.showXpBar;
        // There is no single flag for the buttons, so this is worked out: they count as shown
        // while the player lives and no shop is open.
        shown["buttons"] = !g.isPlayerDead && !g.inShopContext;
        shown["gunTime"] = g.drawWeaponInfo;
        gv["shown"] = shown;
        gv["hidden"] = g.hidden;
        // Each corner button's click square, also in window pixels for input scripts.
        static const char* const kNames[4] = {"pause", "outfits", "music", "sound"};
        // Factors from overlay units to window pixels, one for each axis. A window 1920 wide over
        // an overlay 960 wide gives 2. The lower limit of 1 on the divisor avoids a division by
        // zero while the overlay has no size.
        const double sx = eng::WindowWidth() / std::max(1.0, eng::OverlayWidth());
        const double sy = eng::WindowHeight() / std::max(1.0, eng::OverlayHeight());
        Value buttons = Value::array();
        for (size_t i = 0; i < g.clicks.size(); ++i) {
            const Clickable& c = g.clicks[i];
            Value b = Value::record();
            // The name is taken by position, so kNames has to stay in the same order as g.clicks,
            // and g.clicks must not hold more than four entries.
            b["id"] = kNames[i];
            b["x"] = c.x;
            b["y"] = c.y;
            b["active"] = c.active;
            b["hovered"] = c.hovered;
            Value box = Value::array();
            // The box is left, top, right, bottom in window pixels, worked out from the centre and
            // the size, while "x" and "y" above stay in overlay units. With a factor of 2, a
            // centre at 100 and a width of 40 give a left edge of 160 and a right edge of 240.
            box.push((c.x - c.width / 2) * sx);
            box.push((c.y - c.height / 2) * sy);
            box.push((c.x + c.width / 2) * sx);
            box.push((c.y + c.height / 2) * sy);
            b["box"] = box;
            buttons.push(b);
        }
        gv["buttons"] = buttons;
        out["gui"] = gv;
    }
    Value pops = Value::array();
    w.each<PopDmgText>([&](PopDmgText& p) {
        Value v = Value::record();
        v["text"] = p.txt;
        v["stroked"] = p.stroked;
        v["centred"] = p.center;
        v["hiding"] = p.life.hide;
        v["framesLeft"] = PopFramesLeft(p);
        pops.push(v);
    });
    out["floatingTexts"] = pops;
    Value banners = Value::array();
    w.each<PopupUnlock>([&](PopupUnlock& b) {
        Value v = Value::record();
        v["label"] = b.label;
        v["title"] = b.title;
        v["message"] = b.is<PopupText>();
        v["waiting"] = b.mDelay;
        // A banner counts as shown once its delay has reached exactly 0; until then it is queued
        // and "waiting" holds the delay that remains.
        v["shown"] = b.mDelay == 0;
        v["hiding"] = b.hide;
        v["framesLeft"] = BannerFramesLeft(b);
        banners.push(v);
    });
    out["banners"] = banners;
    Value strip = Value::null();
    w.each<InfoBar>([&](InfoBar& b) {
        // The walk cannot be stopped early, so the first bar that is not hiding is kept and later
        // ones are turned away because strip is no longer null. If every bar is hiding,
        // "infoStrip" stays null.
        if (b.hide || !strip.isNull()) return;
        strip = Value::record();
        strip["text"] = b.text;
        strip["time"] = b.time;
    });
    out["infoStrip"] = strip;
}

// The teaching overlays: the tutorial with its lesson and demonstration, a
// bare arrow-keys hint with its key cluster, the phone and the thumb hints.
Value DumpProgressLine(const KbArrows& k) {
    // Holds the keys that the tutorial and the bare key hint share; DumpTutorial adds the separate
    // ones to the record it gets back.
    Value v = Value::record();
    v["wording"] = HintWordingName(k.wording);
    v["statKey"] = k.statKey;
    v["statReq"] = k.statReq;
    v["statOffset"] = k.statOffset;
    // A hint that tracks no statistic has an empty statKey; its count is then plainly 0 and
    // countShown() is not called.
    v["count"] = k.statKey.empty() ? 0.0 : k.countShown();
    v["line"] = k.statStr;
    v["transition"] = k.transition;
    v["waitTrans"] = k.waitTrans;
    v["hide"] = k.hide;
    v["y"] = k.y;
    return v;
}

// Writes "tutorial", "arrowKeys" and "gestureHints". The first two come from one walk, because a
// Tutorial is itself a KbArrows and would otherwise be taken for a bare hint as well.
void DumpTutorial(eng::World& w, Value& out) {
    Value tut = Value::null();
    Value keys = Value::null();
    w.each<KbArrows>([&](KbArrows& k) {
        if (auto* t = dynamic_cast<Tutorial*>(&k)) {
            // The first tutorial wins. A second one also has to leave here, still inside the
            // branch, or it would be reported below as an arrow-keys hint.
            if (!tut.isNull()) return;
            tut = DumpProgressLine(k);
            tut["lesson"] = t->index;
            tut["lessons"] = t->sequenceSize;
            tut["logEnd"] = t->logEnd;
            tut["demo"] = t->demo;
            tut["side"] = t->side;
            tut["outerScale"] = t->outerScale;
            tut["switchDelay"] = t->switchDelay;
            tut["timer"] = t->timer;
            Value hints = Value::array();
            // Both ends are included, so the loop relies on the action codes from StrikeLeft to
            // ShootRight being consecutive and valid positions in messages. Entry 0 of "hints"
            // belongs to StrikeLeft.
            for (int slot = ActionCode::StrikeLeft; slot <= ActionCode::ShootRight; ++slot)
                hints.push(t->messages[size_t(slot)].text);
            tut["hints"] = hints;
            return;
        }
        if (!keys.isNull()) return;
        keys = DumpProgressLine(k);
        keys["lesson"] = k.lesson;
        keys["seqStep"] = k.seqStep;
        keys["seqLoops"] = k.seqLoops;
        Value down = Value::array();
        // Lists the positions of the pressed keys rather than four flags: with the first and last
        // key down the result is 0 and 3, and with none down it is an empty list.
        for (int i = 0; i < 4; ++i)
            if (k.buttons[size_t(i)].down) down.push(i);
        keys["keysDown"] = down;
        keys["reminder"] = k.showKbAlert;
    });
    out["tutorial"] = tut;
    out["arrowKeys"] = keys;
    Value phone = Value::null();
    // The phone's transition is reported under the name "checkmark", so look for transition when
    // following this key back into the code.
    if (TutorialPhone* p = w.first<TutorialPhone>())
        phone = Value::record({{"index", p->index},
                               {"thumbSide", p->thumbSide},
                               {"checkmark", p->transition},
                               {"hide", p->hide}});
    Value thumbs = Value::array();
    w.each<TutorialThumb>([&](TutorialThumb& t) {
        // "framesLeft" is the first entry of the timer array alone; its other entries are not
        // reported.
        thumbs.push(Value::record({{"state", t.state}, {"dir", t.dir}, {"swipeDir", t.swipeDir}, {"framesLeft", t.timer[0]}}));
    });
    out["gestureHints"] = Value::record({{"phone", phone}, {"thumbs", thumbs}});
}

// The missions with their tasks, the daily chain, and the mission cards on screen.
void DumpMissions(eng::World& w, Value& out) {
    Value list = Value::array();
    // The list holds references to missions, which are followed without a null test, so
    // MissionsGet() must not hand out an empty one.
    for (const MissionRef& m : MissionsGet()) {
        Value v = Value::record();
        v["id"] = m->ID;
        v["title"] = m->title;
        v["state"] = m->state;
        v["index"] = m->index;
        v["completed"] = m->completed;
        v["total"] = m->total;
        Value tasks = Value::array();
        for (const StatTask& t : m->tasks) {
            tasks.push(Value::record({{"key", t.key}, {"value", t.value}, {"goal", t.goal}, {"state", t.state}}));
        }
        v["tasks"] = tasks;
        Value rewards = Value::array();
        for (const RewardTest& r : m->rewards) rewards.push(RewardToJson(r));
        v["rewards"] = rewards;
        // Only a waiting mission has "secondsLeft" here. The daily chain below differs: it always
        // has the key and gives 0 when it is not waiting.
        if (m->state == kMissionWaiting) v["secondsLeft"] = MissionWaitSecondsLeft(*m);
        list.push(v);
    }
    out["missions"] = list;
    if (MissionRef d = MissionById("mDaily")) {
        Value v = Value::record();
        v["index"] = d->index;
        // The index counts from 0 and the day from 1, so index 0 is day 1 and index 6 is day 7.
        v["day"] = d->index + 1;
        v["state"] = d->state;
        v["secondsLeft"] = d->state == kMissionWaiting ? MissionWaitSecondsLeft(*d) : 0.0;
        out["dailyChain"] = v;
    } else {
        out["dailyChain"] = Value::null();
    }
    Value cards = Value::array();
    w.each<MissionItem>([&](MissionItem& c) {
        Value v = Value::record();
        // A card can be without a mission, and its id is then an empty string; the other fields
        // belong to the card itself and are still filled.
        v["id"] = c.mission ? c.mission->ID : std::string();
        v["x"] = c.x;
        v["y"] = c.y;
        v["xOff"] = c.xOff;
        v["expanded"] = c.expanded;
        v["completed"] = c.completed;
        v["checkInPlace"] = c.checkInPlace;
        v["hide"] = c.hide;
        v["hideIn"] = c.hideIn;
        v["contentHeight"] = c.contentHeight;
        // Counts the task lines on view by adding up their visible flags, so three visible lines
        // out of five give 3. Handles that do not lead to a TaskItem add nothing.
        int lines = 0;
        for (eng::Handle h : c.items)
            if (TaskItem* t = w.get<TaskItem>(h)) lines += t->visible;
        v["linesShown"] = lines;
        cards.push(v);
    });
    Value stack = Value::null();
    // The stack that carries the cards is looked up apart from them, so "stack" can be null while
    // "cards" has entries, and the other way round.
    if (MissionControl* s = w.first<MissionControl>()) stack = Value::record({{"xOff", s->xOff}, {"hide", s->hide}});
    out["missionCards"] = Value::record({{"stack", stack}, {"cards", cards}});
    // The dailies dialog's day cards while it is open, and the main menu's day card.
    Value dialog = Value::null();
    if (MenuPopup* p = PopupById(PopupId::Dailies)) {
        Value days = Value::array();
        // The popup's items may be of other kinds; the typed lookup lets just the day cards
        // through. Each reward is first made into a reward record, so it comes out in the same
        // form as the mission rewards above.
        for (eng::Handle h : p->items)
            if (DailyItem* c = w.get<DailyItem>(h))
                days.push(Value::record({{"day", c->day},
                                         {"completed", c->isCompleted},
                                         {"current", c->isCurrent},
                                         {"waiting", c->isWaiting},
                                         {"secondSpan", c->secondSpan},
                                         {"reward", RewardToJson(MakeRewardTest(c->rewardType, c->rewardValue))}}));
        // A dialog that is up but holds no day cards is reported as null too, so null does not
        // prove that the popup is closed.
        if (days.size() > 0) dialog = Value::record({{"hide", p->hide}, {"days", days}});
    }
    out["dailiesDialog"] = dialog;
    Value current = Value::null();
    w.each<DailyItem>([&](DailyItem& c) {
        // The walk meets the dialog's day cards as well as the menu's, so the ID picks out the
        // menu's card. The null test keeps the first match.
        if (c.ID == "btnCurrentDaily" && current.isNull())
            current = Value::record({{"day", c.day}, {"waiting", c.isWaiting}, {"secondSpan", c.secondSpan}});
    });
    out["currentDailyCard"] = current;
}

// The opening's plane, the pay zones and the turrets.
void DumpFurniture(eng::World& w, Value& out) {
    if (PlaneCrash* pc = PlaneCrashFind()) {
        Value v = Value::record();
        v["state"] = pc->animate ? "flying" : "landed";
        v["x"] = pc->x;
        v["y"] = pc->y;
        v["tx"] = pc->tx;
        v["ty"] = pc->ty;
        v["spd"] = pc->spd;
        v["spdMax"] = pc->spdMax;
        // Counts every Flame in the world, not just those tied to the plane, and is written only
        // while the plane exists.
        v["flames"] = w.count<Flame>();
        out["planeCrash"] = v;
    } else {
        out["planeCrash"] = Value::null();
    }
    Value zones = Value::array();
    w.each<PayZone>([&](PayZone& z) {
        Value v = Value::record();
        v["ID"] = z.ID;
        v["x"] = z.x;
        v["y"] = z.y;
        v["cost"] = z.cost;
        v["price"] = z.price;
        v["paid"] = z.paid;
        v["inFlight"] = static_cast<double>(z.drops.size());
        // A purchase outranks the amount paid. An unpurchased zone with 30 paid reads "paying",
        // and with 0 paid it reads "open".
        v["state"] = z.purchased ? "purchased" : z.paid > 0 ? "paying" : "open";
        v["active"] = z.active;
        zones.push(v);
    });
    out["payZones"] = zones;
    Value turrets = Value::array();
    w.each<Turret>([&](Turret& t) {
        Value v = Value::record();
        v["x"] = t.x;
        v["y"] = t.y;
        v["shots"] = t.shots;
        v["active"] = t.active;
        v["aimAngle"] = t.aimAngle;
        turrets.push(v);
    });
    out["turrets"] = turrets;
    Value saws = Value::array();
    w.each<Saws>([&](Saws& s) {
        Value v = Value::record();
        v["x"] = s.x;
        v["y"] = s.y;
        v["count"] = s.count;
        v["radius"] = s.radius;
        v["damage"] = s.damage;
        v["angle"] = s.angle;
        saws.push(v);
    });
    out["saws"] = saws;
    Value traps = Value::array();
    w.each<Trap>([&](Trap& t) {
        Value v = Value::record();
        v["kind"] = t.ID;
        v["x"] = t.x;
        v["y"] = t.y;
        v["active"] = t.active;
        v["touchable"] = t.touchable;
        v["scale"] = t.scale;
        // Mines and axes are recognised by their class before the ID is looked at, so the order of
        // this chain matters: the ID test further down is meant for the traps that are neither.
        if (auto* m = dynamic_cast<Mine*>(&t)) {
            // A mine that is not yet active and still has time on activateIn is "arming". After
            // that lifeSpan decides: above 0 it is "armed", and an active mine whose lifeSpan has
            // run down to 0 is "fading".
            v["state"] = !m->active && m->activateIn > 0 ? "arming" : m->lifeSpan > 0 ? "armed" : "fading";
            v["lifeSpan"] = m->lifeSpan;
        } else if (auto* a = dynamic_cast<SwingingAxe*>(&t)) {
            v["state"] = a->active ? "swinging" : "disarmed";
            v["angle"] = a->angle;
            v["activeIn"] = a->activeIn;
            v["strikeID"] = a->strikeID;
        } else if (t.ID == 1) {
            // Just the states 15 and 2 have words of their own; every other state of this kind of
            // trap reads "resting".
            v["state"] = t.state == 15 ? "growing" : t.state == 2 ? "shrinking" : "resting";
        } else {
            v["state"] = "hanging";
        }
        traps.push(v);
    });
    out["traps"] = traps;
    Value stands = Value::array();
    w.each<Shop>([&](Shop& s) {
        Value v = Value::record();
        // A stand reports its base position as "x", unlike the turrets, saws and traps above,
        // which report their x field.
        v["x"] = s.basex;
        v["y"] = s.y;
        // Readiness is tested first, so a stand that is not ready reads "falling" whatever its
        // other flags say. After that "used" outranks "open".
        v["state"] = !s.ready ? "falling" : s.used ? "used" : s.active ? "open" : "closed";
        v["openIn"] = s.openIn;
        v["itemsDisplayed"] = s.itemsDisplayed;
        Value offers = Value::array();
        for (eng::Handle h : s.items) {
            ShopItem* c = w.get<ShopItem>(h);
            // Skips cards that cannot be found or are already closing, so "offers" can hold fewer
            // entries than the stand's item list.
            if (!c || c->close) continue;
            offers.push(Value::record({{ItemKey::Id, c->item.get(ItemKey::Id)},
                                       {"level", c->item.get(ItemKey::Level)},
                                       {"price", c->price},
                                       {"available", c->available}}));
        }
        v["offers"] = offers;
        stands.push(v);
    });
    out["shopStands"] = stands;
}


// The side-view strip: the level, the player's slot, the stage counts and the
// enemy pool; then what furnishes it. Neither appears in the arena.
void DumpLevelStrip(eng::World& w, Value& out) {
    // A controller may exist without a strip, so it takes either an active strip or a non-empty
    // enemy pool to write "levelStrip". Otherwise the key is missing.
    if (LevelControl* lc = levelControl(); lc && (LevelStripActive(*lc) || lc->enemyPool.size() > 0)) {
        Value st = Value::record();
        st["level"] = lc->level;
        st["biome"] = lc->biome;
        const Player* p = w.first<Player>();
        // Rounds down to a whole slot: 3.7 gives 3 and -0.5 gives -1, where a plain cast would
        // give 0. Without a player the value is 0, which cannot be told apart from a player
        // standing in slot 0.
        st["slot"] = p ? std::floor(LevelSpotFromDist(*lc, p->basex)) : 0.0;
        st["spawns"] = LevelSpawnCount();
        st["startx"] = lc->current.isRecord() ? lc->current.get("startx").num() : 0.0;
        st["leftBound"] = lc->leftBound;
        st["rightBound"] = lc->rightBound;
        st["generated"] = lc->generated;
        st["stageEnemyCount"] = lc->stageEnemyCount;
        st["stageClear"] = lc->stageClear;
        st["enemyCount"] = lc->enemyCount;
        st["enemyValue"] = lc->enemyValue;
        st["maxSpawned"] = lc->maxSpawned;
        st["waves"] = lc->waves;
        st["spawned"] = lc->spawned;
        st["checkCount"] = lc->checkCount;
        st["spawnSide"] = lc->spawnSide;
        st["spawnHold"] = lc->spawnHold;
        st["spawnHoldTimer"] = lc->spawnHoldTimer;
        st["spawnType"] = lc->spawnType;
        st["lastZid"] = lc->lastZid;
        st["enemyPool"] = lc->enemyPool.clone();
        out["levelStrip"] = st;
    }
    Value objects = Value::array();
    w.each<LevelObject>([&](LevelObject& o) {
        Value r = Value::record();
        r["kind"] = o.kindName();
        r["type"] = o.type;
        r["ID"] = o.ID;
        r["x"] = o.x;
        // The slot is rounded down as for the player, but it is worked out from the position
        // alone, without the level controller, so it can be given even when no "levelStrip" was
        // written.
        r["slot"] = std::floor(SpotFromDist(o.x));
        r["active"] = o.active;
        r["canBeTriggered"] = o.canBeTriggered;
        r["showIcon"] = o.showIcon;
        // Doors and signs add keys of their own, so "kind" tells the reader which extra keys to
        // expect. The type test also has to come before each static_cast.
        if (o.is<Door>()) {
            const auto& d = static_cast<const Door&>(o);
            r["value"] = d.value;
            r["activated"] = d.activated;
            r["errorShown"] = d.errorShown;
        } else if (o.is<Sign>()) {
            const auto& s = static_cast<const Sign&>(o);
            r["plateIndex"] = s.plateIndex;
            r["countdown"] = s.countdown;
            r["rotate"] = s.rotate;
        }
        objects.push(r);
    });
    // Decorations and obstacles are gathered by walks of their own and join the same array after
    // the level objects. Their records are shorter, without "ID", "slot" or "active".
    w.each<Decoration>([&](Decoration& d) {
        Value r = Value::record();
        r["kind"] = "Decoration";
        r["sprite"] = std::string(eng::SpriteName(d.sprite));
        r["x"] = d.x;
        r["colBody"] = d.colBody;
        r["colWeapon"] = d.colWeapon;
        objects.push(r);
    });
    w.each<Obstacle>([&](Obstacle& o) {
        Value r = Value::record();
        r["kind"] = "Obstacle";
        r["x"] = o.basex;
        r["shake"] = o.shake;
        objects.push(r);
    });
    // With nothing to list the key is left out, unlike most lists in the dump, which are written
    // even when empty.
    if (objects.size() > 0) out["levelObjects"] = objects;
}
}  // namespace

// The story being played: the controller's block and zone and its walk, the
// blocks, the quests with their missions, and the map's selection when open.
void DumpStory(eng::World& w, Value& out) {
    const StoryControl* sc = storyControl();
    // Both the controller and its story are needed, since the story is dereferenced on the next
    // line. Without them there is no "story" key at all.
    if (!sc || !sc->story) return;
    const StoryRecord& s = *sc->story;
    Value v = Value::record();
    v["blockIndex"] = sc->blockIndex;
    v["blockCount"] = sc->blockCount;
    v["zoneIndex"] = sc->zoneIndex;
    v["zoneCount"] = sc->zoneCount;
    // There may be no current zone: the type is then null and the number of spawns 0, while
    // "zoneIndex" and "zoneCount" are still written.
    v["zoneType"] = sc->zone ? Value(sc->zone->type) : Value::null();
    v["zoneSpawns"] = sc->zone ? Value(double(sc->zone->spawns.size())) : Value(0);
    v["spawnIndex"] = sc->spawnIndex;
    v["spawnsLeft"] = sc->spawnsLeft;
    v["active"] = sc->active;
    v["endPlaced"] = sc->endPlaced;
    Value blocks = Value::array();
    for (const BlockRef& b : s.blocks) {
        Value bv = Value::record();
        bv["id"] = BlockIdName(b->id);
        bv["title"] = b->title;
        bv["type"] = b->type;
        bv["biome"] = b->biome;
        bv["locked"] = b->locked;
        bv["state"] = b->state;
        bv["zones"] = double(b->zones.size());
        blocks.push(bv);
    }
    v["blocks"] = blocks;
    Value quests = Value::array();
    for (const auto& [id, q] : s.quests) {
        Value qv = Value::record();
        qv["id"] = QuestIdName(id);
        qv["state"] = q->state;
        qv["blockIndex"] = q->blockIndex;
        qv["zone"] = q->zone;
        qv["unlock"] = BlockIdName(q->unlock);
        Value ms = Value::array();
        for (const QuestMissionRef& m : q->missions) {
            Value mv = Value::record();
            mv["check"] = m->check;
            mv["stat"] = m->stat;
            mv["target"] = m->target;
            mv["value"] = m->value;
            mv["state"] = m->state;
            ms.push(mv);
        }
        qv["missions"] = ms;
        // How far its kill missions have come, 0 to 1.
        double got = 0, need = 0;
        // Adds up the kill missions alone; a quest without any keeps need at 0.
        for (const QuestMissionRef& m : q->missions)
            if (m->check == "kill") {
                // Each mission is capped at its own target, so extra kills in one cannot make up
                // for another. Values of 15 and 5 against two targets of 10 count as 10 and 5,
                // giving 15 of 20, or 0.75; uncapped they would give 1. The clamp requires a
                // target that is not negative.
                got += std::clamp(m->value, 0.0, m->target);
                need += m->target;
            }
        // The test avoids dividing by zero, and it means that a quest with no kill missions shows
        // 0 even when its other missions are done; use "state" to tell whether a quest is
        // finished.
        qv["progress"] = need > 0 ? got / need : 0.0;
        quests.push(qv);
    }
    v["quests"] = quests;
    Value tracked = Value::array();
    // Only the names of the tracked statistics are listed; the number stored with each one is
    // dropped.
    for (const auto& [stat, n] : s.trackedStats) tracked.push(stat);
    v["trackedStats"] = tracked;
    Value active = Value::array();
    for (const auto& [id, q] : s.activeQuests) active.push(QuestIdName(id));
    v["activeQuests"] = active;
    v["missions"] = double(s.missions.size());
    Value markers = Value::array();
    w.each<LevelObject>([&](LevelObject& o) {
        // Keeps three sorts of object: zone ends, maps, and signs whose ID is 4. Other signs and
        // level objects are left to "levelObjects".
        if (!o.is<ZoneEnd>() && !o.is<Map>() && !(o.is<Sign>() && o.ID == 4)) return;
        Value mv = Value::record();
        mv["kind"] = o.kindName();
        mv["x"] = o.x;
        mv["active"] = o.active;
        mv["engaged"] = o.engaged;
        markers.push(mv);
    });
    v["markers"] = markers;
    if (const MapWidget* m = w.first<MapWidget>()) {
        Value mv = Value::record();
        mv["index"] = m->index;
        mv["blockCount"] = m->blockCount;
        mv["canTravel"] = m->canTravel;
        mv["controlDelay"] = m->controlDelay;
        v["map"] = mv;
    } else {
        v["map"] = Value::null();
    }
    out["story"] = v;
}

// The entry point, which builds a fresh record on every call. The helpers share nothing but this
// record and write different top-level keys, so their order does not decide any value. A new
// helper needs a key that is not yet taken, or it will overwrite an earlier section.
Value DumpState(eng::World& world) {
    Value out = Value::record();
    // Frame numbers and sizes are turned into double before they are stored; a double holds whole
    // numbers exactly up to 2^53, far beyond any count here.
    out["frame"] = static_cast<double>(world.frame());
    out["room"] = world.sceneName();

    // "config" and "stats" both come from the config object, so they are present or missing
    // together.
    if (ConfigExists()) {
        Config& c = config();
        Value cfg = Value::record();
        cfg["release"] = c.release;
        cfg["inputDelay"] = c.inputDelay;
        cfg["language"] = c.language;
        // Only the number of loaded strings is given, which is enough to see whether a language
        // was loaded without filling the dump with texts.
        cfg["strings"] = static_cast<double>(c.strings.size());
        cfg["saveNeeded"] = c.saveNeeded;
        cfg["initialized"] = c.initialized;
        cfg["settings"] = c.cfg.clone();
        out["config"] = cfg;
        Value stats = Value::record();
        // The statistics go on changing during play, so the dump takes clones, which keep the
        // values of this moment.
        stats["run"] = c.statsRun.clone();
        stats["total"] = c.statsTotal.clone();
        stats["best"] = c.statsBest.clone();
        out["stats"] = stats;
    }
    if (GameExists()) {
        Game& g = game();
        Value gv = Value::record();
        gv["state"] = g.state;
        gv["mode"] = g.mode;
        gv["MID"] = g.MID;
        gv["playerCount"] = g.playerCount;
        gv["isRestart"] = g.isRestart;
        Value xp = Value::array();
        for (double v : g.xpLevels) xp.push(v);
        gv["xpLevels"] = xp;
        out["game"] = gv;
    }
    if (CameraExists()) {
        Camera& cam = camera();
        Value cv = Value::record();
        cv["x"] = cam.x;
        cv["y"] = cam.y;
        cv["zoom"] = cam.zoom;
        cv["vLeft"] = cam.vLeft;
        cv["vTop"] = cam.vTop;
        cv["vWidth"] = cam.vWidth;
        cv["vHeight"] = cam.vHeight;
        // The window last scaled for and the overlay it gave: what layouts follow.
        cv["width"] = cam.width;
        cv["height"] = cam.height;
        // The overlay size is asked from the engine while the width and height above are the
        // camera's stored ones, so a difference between the two sides can show a resize not yet
        // taken in.
        cv["guiWidth"] = eng::OverlayWidth();
        cv["guiHeight"] = eng::OverlayHeight();
        cv["portrait"] = cam.isPortrait;
        out["camera"] = cv;
    }

    // Entities by kind, and the persistent ones in creation order.
    std::map<std::string, int> counts;
    Value pers = Value::array();
    for (eng::Entity* e : world.all()) {
        // The full list can hold entities that are no longer alive, and these are left out. This
        // test is separate from the dead flag by which DumpArena tells corpses from living
        // enemies.
        if (!e->alive()) continue;
        counts[e->kindName()]++;
        // Adds one entry per entity, so a kind with two persistent entities appears twice here,
        // while "entities" gives it once with a count.
        if (e->persistent) pers.push(e->kindName());
    }
    Value ents = Value::record();
    for (auto& [k, n] : counts) ents[k] = n;
    out["entities"] = ents;
    out["persistent"] = pers;

    out["levelControl"] = LevelControlDump();

    // The run's upgrade table: each row's tier by id (empty outside a run).
    Value upgrades = Value::record();
    // The table belongs to the game object, so without one the record is written empty. Rows are
    // keyed by ID; if an ID came up twice, the later tier would stand.
    if (GameExists())
        for (const Upgrade& u : game().upgrades) upgrades[u.ID] = u.tier;
    out["upgrades"] = upgrades;

    DumpArena(world, out);
    DumpCombat(world, out);
    DumpPlayers(world, out);
    DumpFollowers(world, out);
    DumpVehicles(world, out);
    DumpSideView(world, out);
    DumpNpcs(world, out);
    DumpDrops(out);
    // Advertising: loaded kinds, the requests waiting for their result, the
    // last result; and what reached the web portal.
    out["ads"] = AdsDump();
    out["portal"] = ZubrixDump();
    // The co-op session: network state, host, this peer and the players of peers.
    out["session"] = SessionDump();
    // The error events the offline analytics holds in memory: how many, and the last few.
    {
        const auto& events = platform::AnalyticsEvents();
        Value last = Value::array();
        // Starts at the third event from the end: five events start at 2, and two start at 0. The
        // size is compared first because it is unsigned, and 2 - 3 would wrap round to a huge
        // number.
        for (size_t i = events.size() > 3 ? events.size() - 3 : 0; i < events.size(); ++i) {
            const std::string& m = events[i].message;
            // Cuts a message to at most 160 bytes without splitting a UTF-8 character: while the
            // first byte left out is a continuation byte (10xxxxxx), the cut moves back. If a
            // three-byte character fills bytes 159 to 161, the cut goes from 160 to 159 and drops
            // it whole. A shorter message has n equal to its size, so nothing past its end is
            // read.
            size_t n = std::min<size_t>(m.size(), 160);
            while (n > 0 && n < m.size() && (static_cast<unsigned char>(m[n]) & 0xC0) == 0x80) --n;
            last.push(Value::record({{"severity", double(events[i].severity)}, {"message", m.substr(0, n)}}));
        }
        out["analytics"] = Value::record({{"events", double(events.size())}, {"last", last}});
    }
    DumpHud(world, out);
    DumpUi(world, out);
    DumpGameOver(world, out);
    DumpMissions(world, out);
    DumpTutorial(world, out);
    DumpEconomy(out);
    DumpFurniture(world, out);
    DumpLevelStrip(world, out);
    DumpSkills(world, out);
    DumpStory(world, out);

    Value log = Value::array();
    // The log is read after every helper has run, so a line logged by one of them can still make
    // it into this same dump.
    for (const auto& line : LogLines()) log.push(line);
    out["log"] = log;
    return out;
}

}  // namespace game
