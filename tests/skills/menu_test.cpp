// The skills menu: its groups and cells, the clicks that equip and unequip,
// the passive slot limit, and what the state dump shows of skills and spells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config.h"
#include "engine/input.h"
#include "flow/flow.h"
#include "skills/skills_support.h"
#include "ui/ui.h"
#include "view/view.h"

namespace {

using skills_test::Play;

// The world owns these cells and the pointers are only borrowed. Focusing another group changes
// which cells stand, so gather them again after a group change and don't keep an old list. The
// order is the one in which the world visits them, which CellIds passes on and the order checks
// below rely on.
std::vector<game::SkillItem*> Cells(eng::World& w) {
    std::vector<game::SkillItem*> out;
    w.each<game::SkillItem>([&](game::SkillItem& c) { out.push_back(&c); });
    return out;
}

// Gives null when the group on show has no cell for the ID. Several tests dereference the result
// at once, so they must have the right group focused first: a passive skill has no cell while the
// active group is open.
game::SkillItem* CellOf(eng::World& w, const std::string& id) {
    for (game::SkillItem* c : Cells(w))
        if (c->skill.get("ID").str() == id) return c;
    return nullptr;
}

std::vector<std::string> CellIds(eng::World& w) {
    std::vector<std::string> out;
    for (game::SkillItem* c : Cells(w)) out.push_back(c->skill.get("ID").str());
    return out;
}

// The panel's group list mixes group buttons with the close button, so a match goes by the
// button's value. The checks run in order: a handle that no longer resolves to a button is
// skipped, and the value is tested to be a string before it is read as one.
game::Button* Group(game::WidgetItems& p, const std::string& slot) {
    for (eng::Handle h : p.groups)
        if (auto* b = eng::W().get<game::Button>(h); b && b->value.isString() && b->value.str() == slot) return b;
    return nullptr;
}

TEST(SkillsMenu, OpensOnTheActiveGroupWithOneCellPerSkillInTableOrder) {
    Play f;
    game::MenuShowSkills();
    game::WidgetItems* p = game::WidgetSkillsCurrent();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->showInfo);
    EXPECT_EQ(p->infoText, "This content is still under construction.");
    // The close button sits in the same list as the two groups, so the entries are looked up by
    // position and by their own type. A lookup with the wrong type would give null and stop at the
    // assert below.
    ASSERT_EQ(p->groups.size(), 3u);
    auto* down = f.world().get<game::GroupItem>(p->groups[0]);
    auto* passive = f.world().get<game::GroupItem>(p->groups[1]);
    auto* close = f.world().get<game::CloseButton>(p->groups[2]);
    ASSERT_TRUE(down && passive && close);
    EXPECT_EQ(down->title, "DOWN+FWD");
    EXPECT_EQ(passive->title, "PASSIVE");
    EXPECT_EQ(close->ID, "btnWidgetClose");
    EXPECT_EQ(down->groupDir, game::UiLayout::Column);
    EXPECT_TRUE(down->focused);
    EXPECT_EQ(p->filter, "invSkill1");
    // These are the rows whose slot is invSkill1, in table order. The three passive rows that come
    // before them in the table are filtered out.
    EXPECT_EQ(CellIds(f.world()),
              (std::vector<std::string>{"anvilSlam", "sawRoll", "rocketRain", "swordThrow", "beeAttack"}));
    EXPECT_FALSE(p->showCount);

    // Asking again while it stands opens nothing more; the toggle hides it.
    game::WidgetShowSkillSelect({}, f.hero);
    EXPECT_EQ(f.world().count<game::WidgetItems>(), 1);
    // The same call that opened the panel now closes it. It only marks the panel to hide, so p can
    // still be read on the next line.
    game::MenuShowSkills();
    EXPECT_TRUE(p->hide);
}

TEST(SkillsMenu, ThePassiveGroupCountsItsSlotsAndRefusesPastTheLimit) {
    Play f;
    game::MenuShowSkills();
    game::WidgetItems* p = game::WidgetSkillsCurrent();
    ASSERT_NE(p, nullptr);
    // Focus alone switches the filter and swaps the cells; no press is needed.
    game::UiFocusItem(Group(*p, "invPassive"));
    EXPECT_EQ(p->filter, "invPassive");
    EXPECT_EQ(CellIds(f.world()), (std::vector<std::string>{"critHits", "critDmg", "rollSpeed"}));
    EXPECT_TRUE(p->showCount);
    EXPECT_EQ(p->count, 0);
    // The limit of 1 here is what makes the second click below fail.
    EXPECT_EQ(p->maxCount, 1);

    game::SkillItemClicked(*CellOf(f.world(), "critHits"));
    EXPECT_EQ(game::ItemIdInSlotOfChar(*f.hero, "invPassive1"), "critHits");
    EXPECT_TRUE(CellOf(f.world(), "critHits")->skillSelected);
    EXPECT_EQ(p->count, 1);

    // The only slot holds critHits, so this click must change neither the slot, the cell's mark
    // nor the count; all it does is put up the message.
    game::SkillItemClicked(*CellOf(f.world(), "critDmg"));
    EXPECT_FALSE(game::SkillIsEquipped(*f.hero, "critDmg"));
    EXPECT_FALSE(CellOf(f.world(), "critDmg")->skillSelected);
    // More than one bar may be up, so the flag gathers over them and one match is enough.
    bool told = false;
    f.world().each<game::InfoBar>(
        [&](game::InfoBar& b) { told = told || b.text == "Maximum number of passive skills reached"; });
    EXPECT_TRUE(told);
    EXPECT_EQ(p->count, 1);

    // Unequipping frees the slot for the other.
    game::SkillItemClicked(*CellOf(f.world(), "critHits"));
    EXPECT_EQ(p->count, 0);
    game::SkillItemClicked(*CellOf(f.world(), "critDmg"));
    EXPECT_EQ(game::ItemIdInSlotOfChar(*f.hero, "invPassive1"), "critDmg");
    // A base of 100 plus the 25 of critDmg's first level.
    EXPECT_DOUBLE_EQ(game::BuffValue(*f.hero, "propCritDamage"), 125);
}

TEST(SkillsMenu, ClickingTheEquippedActiveSkillUnequipsItAndItsMove) {
    Play f;
    game::MenuShowSkills();
    game::SkillItemClicked(*CellOf(f.world(), "sawRoll"));
    EXPECT_EQ(f.hero->skillDownFwd, 1);
    // No unequip is needed in between. There is one active slot, so equipping beeAttack pushes
    // sawRoll out, moves the down-forward move from 1 to 6 and clears the mark on the old cell.
    game::SkillItemClicked(*CellOf(f.world(), "beeAttack"));
    EXPECT_EQ(f.hero->skillDownFwd, 6);
    EXPECT_FALSE(CellOf(f.world(), "sawRoll")->skillSelected);
    EXPECT_TRUE(CellOf(f.world(), "beeAttack")->skillSelected);
    game::SkillItemClicked(*CellOf(f.world(), "beeAttack"));
    // An empty slot reads as itemNone, and a move number of 0 means that down-forward has no
    // skill.
    EXPECT_EQ(game::ItemIdInSlotOfChar(*f.hero, "invSkill1"), "itemNone");
    EXPECT_EQ(f.hero->skillDownFwd, 0);
}

TEST(SkillsMenu, ALockedSkillCellOnlyBumps) {
    Play f;
    game::MenuShowSkills();
    game::SkillItem* c = CellOf(f.world(), "rocketRain");
    // The lock is written straight into the cell's record, with no statistic behind it, and taken
    // off again at the end so that the record is left as it was found.
    c->skill["locked"] = true;
    game::SkillItemClicked(*c);
    EXPECT_EQ(c->bump, 0.2);
    EXPECT_FALSE(game::SkillIsEquipped(*f.hero, "rocketRain"));
    c->skill["locked"] = false;
}

TEST(SkillsMenu, APressOnACellEquipsThroughTheInputRoad) {
    Play f;
    game::MenuShowSkills();
    f.step(20);  // the panel slides in and the input pause runs out
    game::SkillItem* c = CellOf(f.world(), "swordThrow");
    ASSERT_NE(c, nullptr);
    // Enters through the general button call and not through SkillItemClicked, so the way from a
    // pressed button to the cell's own click is covered too.
    game::ButtonActivated(*c);
    EXPECT_EQ(game::ItemIdInSlotOfChar(*f.hero, "invSkill1"), "swordThrow");
    EXPECT_EQ(f.hero->skillDownFwd, 2);
}

TEST(SkillsMenu, KeysStepIntoTheCellsAndEnterEquips) {
    Play f;
    game::MenuShowSkills();
    auto tap = [&](int key) {
        // A key is heeded only once the input pause has run out, so each tap first waits for that,
        // for at most 60 frames. Key down and key up then get a frame each, which lets the next
        // tap count as a new press.
        f.h->stepUntil([] { return game::config().inputDelay <= 0; }, 60);
        f.step(12);  // the activation's input pause
        eng::input_feed::KeyDown(key);
        f.step();
        eng::input_feed::KeyUp(key);
        f.step();
    };
    // The group button has the focus when the panel opens, so the first Enter equips nothing: it
    // moves the focus to the group's first cell. Right then goes to the next cell in table order,
    // and only the second Enter equips.
    tap(eng::KeyEnter);
    auto* cell = dynamic_cast<game::SkillItem*>(game::UiFindFocused());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->skill.get("ID").str(), "anvilSlam");
    tap(eng::KeyRight);
    // The focus is read again after every tap. The cast gives null if it rests on something other
    // than a skill cell, and the assert stops there.
    cell = dynamic_cast<game::SkillItem*>(game::UiFindFocused());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->skill.get("ID").str(), "sawRoll");
    tap(eng::KeyEnter);
    EXPECT_EQ(game::ItemIdInSlotOfChar(*f.hero, "invSkill1"), "sawRoll");
    EXPECT_EQ(f.hero->skillDownFwd, 1);
}

TEST(SkillsMenu, AGroupButtonForAGonePanelIsNotMade) {
    Play f;
    game::MenuShowSkills();
    game::WidgetItems* p = game::WidgetSkillsCurrent();
    // The handle has to be taken while the panel still exists; after the destroy p must not be
    // used, but the handle can still be passed on.
    const eng::Handle h = p->id();
    f.world().destroy(p);
    // Counted after the destroy, so whatever that does to the panel's own group buttons does not
    // disturb the comparison.
    const int before = f.world().count<game::GroupItem>();
    EXPECT_EQ(game::WidgetGroupButtonAdd<game::GroupItem>(h, "btnGroupItem", "X", eng::Value("invSkill1"), nullptr),
              nullptr);
    EXPECT_EQ(f.world().count<game::GroupItem>(), before);
}

TEST(SkillsMenu, TheScreenProbeKnowsIt) { EXPECT_TRUE(game::ProbeScreenKnown("skills")); }

TEST(SkillsDump, ShowsSlotsTheRunningMoveAurasAndShots) {
    Play f;
    game::SkillEquip(*f.hero, "invSkill1", game::SkillById("beeAttack"));
    game::SkillEquip(*f.hero, "invPassive1", game::SkillById("critDmg"));
    // The move and the spell go to a character that is not a player, so the cast costs nothing and
    // the hero's entry shows equipped skills with no move running.
    game::Character& c = f.caster();
    f.step(2);
    ASSERT_TRUE(game::SkillUse(c, 6));
    ASSERT_TRUE(game::SpellCast(c, "spellRocketRain", 1));
    f.step(3);
    // Kept in a variable of its own because chars refers to what is read from it and is used
    // through the loop.
    eng::Value d = f.h->dump().get("skills");
    const eng::Value& chars = d.get("characters");
    bool hero = false, caster = false;
    for (const eng::Value& v : chars.arr()) {
        if (v.get("kind").str() == "PlayerFighter") {
            hero = true;
            EXPECT_EQ(v.get("equipped").get("invSkill1").str(), "beeAttack");
            EXPECT_EQ(v.get("equipped").get("invPassive1").str(), "critDmg");
            EXPECT_EQ(v.get("skillDownFwd").num(), 6);
            EXPECT_EQ(v.get("activeSkill").num(), 0);
        } else if (v.get("kind").str() == "Character") {
            caster = true;
            EXPECT_EQ(v.get("activeSkill").num(), 6);
            // One step for each of the three frames since SkillUse.
            EXPECT_EQ(v.get("skillStep").num(), 3);
        }
    }
    EXPECT_TRUE(hero);
    EXPECT_TRUE(caster);
    ASSERT_EQ(d.get("auras").size(), 1u);
    EXPECT_EQ(d.get("auras").at(0).get("ID").str(), "spellRocketRain");
    EXPECT_TRUE(d.get("auras").at(0).get("active").truthy());
    // The aura starts with 30 frames and three have passed.
    EXPECT_EQ(d.get("auras").at(0).get("time").num(), 27);
    bool rockets = false, bees = false;
    for (const eng::Value& s : d.get("shots").arr()) {
        // The dump gathers shots by spell and kind and gives a count. All five rockets are still
        // there because the shortest start delay is 10 frames. Shots of a move carry "skill" in
        // place of a spell ID, which tells the bees of move 6 from those of a spell.
        if (s.get("spell").str() == "spellRocketRain" && s.get("kind").str() == "projectileRocket")
            rockets = s.get("count").num() == 5;
        if (s.get("spell").str() == "skill" && s.get("kind").str() == "projectileBee") bees = s.get("count").num() >= 1;
    }
    EXPECT_TRUE(rockets);
    EXPECT_TRUE(bees);
}

}  // namespace
