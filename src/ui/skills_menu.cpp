// The skills menu: its panel, group buttons and skill cells.
#include "ui/skills_menu.h"

#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/world.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "view/view.h"

namespace game {

namespace d = eng::draw;

namespace {

// The player the panel serves (its player index), else the first player.
Character* PanelPlayer(const WidgetItems* p) {
    // One pass gathers both candidates: the first player whose index matches, and the first player
    // of all. With a null panel only the fallback can be set, and without players the result is
    // null, so callers must test it.
    Character* found = nullptr;
    Character* first = nullptr;
    eng::W().each<Player>([&](Player& pl) {
        if (!first) first = &pl;
        if (!found && p && pl.index == p->playerIndex) found = &pl;
    });
    return found ? found : first;
}

}  // namespace

WidgetItems* WidgetSkillsCurrent() {
    return ui::First<WidgetItems>([](WidgetItems& p) { return p.ID == "skills"; });
}

// Leaves x and y untouched and returns false when the handle no longer resolves;
// WidgetGroupButtonAdd then returns null before it creates a button.
bool WidgetGroupButtonPlace(eng::Handle panel, double& x, double& y) {
    auto* p = eng::W().get<WidgetItems>(panel);
    if (!p) return false;
    x = p->x;
    y = p->y;
    return true;
}

// Runs on a button that already exists, so a vanished panel only costs it its place in the group
// list.
void WidgetGroupButtonJoin(eng::Handle panel, Button& b, const std::string& id, const std::string& title,
                           const eng::Value& value, UiElement::Action action) {
    auto* p = eng::W().get<WidgetItems>(panel);
    b.groupDir = UiLayout::Column;
    b.ID = id;
    b.callback = action;
    b.onSelect = action;
    b.value = value;
    b.title = title;
    b.menu = panel;
    // The list keeps the order of adding; WidgetShowSkillSelect walks it later to attach handlers
    // and pick the first focus.
    if (p) p->groups.push_back(b.id());
}

// ---------------------------------------------------------------- the cell

void SkillItem::onCreate() {
    // The base set-up runs first, so the values below win over whatever it assigns.
    Button::onCreate();
    ID = "btnNone";
    focusable = true;
    selectOnFocus = false;
    group = 1;
    groupDir = UiLayout::Grid;
    navBreak = UiDir::Left;
    width = height = 128;
    scale = 0.5;
    scaleMax = 0.9;
    depth = -999999;
    appearIn = 0;
    ignore = 0;
    // One toggle serves all three events, so each call that passes its guards undoes the one
    // before. The lambda only drops the bool that onRelease passes.
    callback = SkillItemClicked;
    onEnter = SkillItemClicked;
    onRelease = [](UiElement& e, bool) { SkillItemClicked(e); };
}

// The world draw draws nothing; the cell is drawn over the panel in the late draw.
void SkillItem::onDrawLate() {
    if (!visible) return;
    const ui::Sprites& sp = ui::Spr();
    const double s = scale + bump;
    drawScale = s;
    // Jitter returns 0 for a range below 1, so a shake under 2 leaves the cell still.
    const double sx = x + ui::Jitter(shake / 2.0), sy = y + ui::Jitter(shake / 2.0);
    if (focused) d::SpriteExt(sp.selectedCircle, 0, sx, sy, s, s, 0, eng::c_white, 1);
    if (!skill.isRecord()) return;
    const bool skillLocked = skill.get("locked").truthy();
    // A locked row takes frame 2 even when equipped; otherwise frame 0 marks an equipped skill and
    // frame 1 the rest.
    const int bg = skillLocked ? 2 : skillSelected ? 0 : 1;
    d::SpriteExt(sp.shopItemBgs, bg, sx, sy, s, s, 0, eng::c_white, 1);
    ui::TextStyle t;
    t.scale = 0.6 * s;
    t.outline = eng::RgbHex(0xA02C2C);
    t.sep = 34;
    t.wrap = 90 * s;
    ui::Text(sx, sy - 8, skill.get("name").strOr(skill.get("ID").str()), t);
    const double level = skill.get("level").num();
    if (level > 0) {
        ui::TextStyle lt;
        // The number keeps a fixed size while its offset follows the cell: at s = 0.5 it sits 25
        // px right of the centre and 25 px above it.
        lt.scale = 0.6;
        lt.outline = eng::RgbHex(0xA02C2C);
        ui::Text(sx + 50 * s, sy - 50 * s, std::to_string(int(level)), lt);
    }
    // Drawn after the name and level so that the lock lies over them.
    if (skillLocked) d::SpriteExt(sp.lock, 0, sx, sy, s, s, 0, eng::c_white, 1);
    DrawBubble(*this, sx - 45 * s, sy - 45 * s);
}

void SkillItemClicked(UiElement& e) {
    auto* cell = dynamic_cast<SkillItem*>(&e);
    if (!cell) return;
    // Set before the guards, so a locked or empty cell still reacts to the press.
    cell->bump = 0.2;
    if (cell->locked || !cell->skill.isRecord() || cell->skill.get("locked").truthy()) return;
    WidgetItems* panel = eng::W().get<WidgetItems>(cell->menu);
    Character* who = PanelPlayer(panel);
    if (!who) return;
    const std::string id = cell->skill.get("ID").str();
    if (SkillIsEquipped(*who, id)) {
        SkillUnequip(*who, cell->skill);
        // Must follow the change, because it reads the equipped state back from the character.
        SkillItemsUpdate(who);
        cell->skillSelected = false;
        return;
    }
    std::string slot = cell->skill.get("slot").str();
    // "invPassive" names a family rather than one place: a slot is looked up for it, and an empty
    // answer shows the message and equips nothing. Other skills use their slot name as it stands.
    if (slot == "invPassive") {
        slot = PassiveFindSlot(*who);
        if (slot.empty()) {
            InfoBarShow(_s("err_maximum_passive_skills"));
            return;
        }
    }
    SkillEquip(*who, slot, cell->skill);
    SkillItemsUpdate(who);
    cell->skillSelected = true;
}

// ---------------------------------------------------------------- the panel

void SkillGroupClicked(UiElement& e) {
    auto* b = dynamic_cast<Button*>(&e);
    if (!b) return;
    b->bump = 0.2;
    WidgetItems* p = eng::W().get<WidgetItems>(b->menu);
    if (!p) p = WidgetSkillsCurrent();
    if (p && b->value.isString()) WidgetShowSkills(*p, b->value.str());
}

// Destroys every SkillItem in the world, then builds one cell per matching row, in table order.
// The filter must be stored before SkillItemsUpdate runs, since that decides from it whether to
// show a count. Without a config the panel stays empty.
void WidgetShowSkills(WidgetItems& p, const std::string& slot) {
    eng::W().each<SkillItem>([](SkillItem& c) { eng::W().destroy(&c); });
    p.items.clear();
    p.filter = slot;
    if (ConfigExists())
        for (const eng::Value& s : config().skills.arr()) {
            if (s.get("slot").str() != slot) continue;
            SkillItem* c = eng::W().create<SkillItem>(p.x, p.y);
            c->skill = s;
            c->slot = slot;
            c->menu = p.id();
            p.items.push_back(c->id());
        }
    SkillItemsUpdate(PanelPlayer(&p));
}

// Recomputes everything from the character instead of tracking changes. A null character clears
// all marks and gives passive counts of 0 out of 0.
void SkillItemsUpdate(const Character* c) {
    eng::W().each<WidgetItems>([&](WidgetItems& p) {
        if (p.ID != "skills") return;
        if (p.filter == "invPassive") {
            // passiveSlots is read from Player, so any other kind of character gets a maximum of
            // 0.
            const auto* pl = c && c->is<Player>() ? static_cast<const Player*>(c) : nullptr;
            p.maxCount = pl ? pl->passiveSlots : 0;
            p.count = c ? PassiveCountSlots(*c) : 0;
            p.showCount = true;
        } else {
            p.showCount = false;
            p.maxCount = 1;
        }
    });
    eng::W().each<SkillItem>([&](SkillItem& cell) {
        cell.skillSelected = c && SkillIsEquipped(*c, cell.skill.get("ID").str());
        cell.selected = cell.skillSelected;
    });
}

void WidgetShowSkillSelect(eng::Handle hookTo, Character* c) {
    if (WidgetSkillsCurrent()) return;
    const ui::View v = ui::ViewRect();
    WidgetItems* p = eng::W().create<WidgetItems>(v.centerX(), v.centerY());
    p->ID = "skills";
    p->showInfo = true;
    p->infoText = _s("info_content_under_constructions");
    p->playerIndex = c ? c->index : 0;
    p->hookTo = hookTo;
    const eng::Handle ph = p->id();
    WidgetGroupButtonAdd<GroupItem>(ph, "btnGroupItem", _s("label_group_down_fwd"), eng::Value("invSkill1"),
                                    SkillGroupClicked);
    WidgetGroupButtonAdd<GroupItem>(ph, "btnGroupItem", _s("label_group_passive"), eng::Value("invPassive"),
                                    SkillGroupClicked);
    WidgetGroupButtonAdd<CloseButton>(ph, "btnWidgetClose", _s("label_close"), eng::Value(-1), nullptr);
    // Needs the buttons added above, as joining is what fills the groups list.
    for (eng::Handle h : p->groups) {
        // Enter on a group shows it and steps into its cells.
        if (auto* g = eng::W().get<GroupItem>(h))
            g->onEnter = [](UiElement& e) {
                // The cells have to be rebuilt before the focus can step into them.
                SkillGroupClicked(e);
                if (e.focused) UiChangeGroup(&e);
            };
    }
    for (eng::Handle h : p->groups) {
        auto* b = eng::W().get<Button>(h);
        // The close button carries the number -1, so the string test comes before the comparison.
        if (b && b->value.isString() && b->value.str() == "invSkill1") {
            UiFocusItem(b);
            break;
        }
    }
}

void MenuShowSkills() {
    if (WidgetItems* p = WidgetSkillsCurrent()) {
        p->hide = true;
        return;
    }
    // Reached only when no skills panel is open; the standing menus start hiding before the new
    // panel is created.
    eng::W().each<Menu>([](Menu& m) { m.hide = true; });
    Character* who = nullptr;
    eng::W().each<Player>([&](Player& pl) {
        if (!who) who = &pl;
    });
    WidgetShowSkillSelect({}, who);
}

}  // namespace game
