#pragma once
// Skills and spells: the skill table (passive bonuses and the active moves of
// the older brawler controls), the skill slots of a player, the moves run
// frame by frame, the spell table and the spell auras.
//
// A skill row is a keyed map in Config.skills: "ID", "name", "slot"
// ("invPassive" or "invSkill1"), "index" (the move number), "level",
// "locked", "active", "lock", "prop" and "levels" (records of "nr", "value",
// "cost", "prop"). A spell row is a keyed map in Game.spells under its id:
// "itemId" and "itemMana".
#include <functional>
#include <string>
#include <vector>

#include "engine/entity.h"
#include "engine/handle.h"
#include "engine/value.h"

namespace game {

class Character;

// ---- The skill table ----

eng::Value SkillCreate(const std::string& id, const std::string& slot, int move = 0);
void SkillAddLevel(eng::Value& skill, double value, double cost, const std::string& prop);
void SkillSetLevel(eng::Value& skill, int level);
void SkillLock(eng::Value& skill, const std::string& stat, double value, int source = 0);
void SkillLocksCheck();

// ---- Slots ----

std::string PassiveSlot(int n);
std::string SkillSlot(int n);
// Takes the skill out of its slots; an active one also leaves the down-forward move.
void SkillUnequip(Character& c, const eng::Value& skill);
bool SkillIsEquipped(const Character& c, const std::string& id);
// The first empty open passive slot, or "" when all are full.
std::string PassiveFindSlot(const Character& c);
int PassiveCountSlots(const Character& c);

// ---- Moves ----

// One frame of the running move (the move's own clock calls it).
void SkillStep(Character& c);
void SkillEnd(Character& c);
void SkillEnd(Character& c, int move);

// ---- Spells ----

void SpellsInit();
void SpellCreate(const std::string& id, double mana);
// The stored row, or undefined.
eng::Value SpellById(const std::string& id);
// The run's "mSpellsEnabled" mode value.
eng::Value SpellsAvailable();

// The glow that follows a caster while a spell works: it shakes the camera
// (for a player) and keeps the caster unhurt. A slam-triggered one waits for
// the caster to land and then runs its landing effect.
class SpellAura : public eng::Entity {
    SURVIVOR_KIND(SpellAura, eng::Entity)
public:
    eng::Handle owner{};
    std::string ID;
    bool pinOwner = false;
    std::string trigger;  // "slam": activates when the caster lands
    bool active = false;  // hides Entity::active(): use eng::Entity::active() for the world's flag
    int activateIn = 1;   // 0 waits for the trigger
    int time = 30;        // frames it stays active
    int timeout = 0;      // frames an inactive aura waits before it vanishes (0: no limit)
    double angleSpd = 3;
    double bdir = 1;
    double ground = 0;
    std::function<void(Character&, SpellAura&)> onActivate;
    double scale = 0, targetScale = 1, angle = 0;
    int mDelay = 0;

    void onCreate() override;
    void onBeginStep() override;
    void onEndStep() override;
    void onDraw() override;
};

SpellAura* SpellCastAura(Character& c, const std::string& spellId, int time);
// What a slam-triggered aura does on landing.
void SpellCastDelayed(Character& c, SpellAura& aura);

// ---- What the state dump shows ----

struct SpellShotView {
    std::string spell, kind;
    int count = 0;
};
// The shots of spells and skill moves still in flight, by spell (or "skill" and
// the move number) and kind.
std::vector<SpellShotView> SpellShotsAlive();

}  // namespace game
