// Story spawning: the walk through a zone's spawn entries, what each entry
// places or waits for, the story identity of spawned entities and the marker
// at the end of a zone.
#include <cmath>

#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "missions/story.h"
#include "view/view.h"

namespace game {

namespace {

int EnemiesLeftInZone() {
    int n = 0;
    eng::W().each<Enemy>([&](Enemy& e) { n += !e.dead && !e.holdings().bodyPart; });
    return n;
}

eng::Handle CallSpawn(SpawnFunc f, double slot, const std::string& id) {
    LevelControl* lc = levelControl();
    if (!lc) return {};
    switch (f) {
        case SpawnFunc::Enemy: return LevelSpawnAtSlot(*lc, lc->current, slot, id);
        case SpawnFunc::Npc: return SpawnNpc(int(std::floor(slot)), id);
        default: return {};
    }
}

// A level object of the story on a slot of the current strip, on its ground.
template <class T>
T* PlaceOnStrip(double slot) {
    const eng::Value map = LevelDataCurrent();
    const double ground = map.isRecord() ? map.get("floor").num(690) : 690;
    T* o = eng::W().create<T>(SpotToDistance(slot), ground);
    o->basex = o->x;
    o->ground = o->basey = o->y = ground;
    return o;
}

// The story id a spawned entity carries: the entry's, or for an NPC script
// "npcScript" and its place among the scripts made so far (a pointer would
// differ between runs).
eng::Value StoryIdOf(const ZoneEntry& e) {
    if (!e.script) return e.storyId;
    const NpcRecordList& scripts = StoryNpcMap();
    for (size_t i = 0; i < scripts.size(); ++i)
        if (scripts[i].first == e.script) return "npcScript" + std::to_string(i);
    return "npcScript";
}

int QuestIdOf(const eng::Value& v) { return v.isNumber() ? int(v.num()) : QUEST_NONE; }

bool NpcQuestAction(Npc& npc, const eng::Value& questId) {
    (void)npc;
    return QuestNpcInteract(QuestIdOf(questId));
}

// A quest done and waiting to be handed in gets a line of its own.
std::string NpcQuestOfferText(Npc&, const eng::Value& questId) {
    return QuestStateById(QuestIdOf(questId)) == "completed" ? _s("chat_well_done") : std::string();
}

}  // namespace

void StoryLinkNpcs() {
    NpcStoryLink& link = NpcStory();
    link.questAction = NpcQuestAction;
    link.questOfferText = NpcQuestOfferText;
    link.zoneEnemies = EnemiesLeftInZone;
}

void StoryUnlinkNpcs() { NpcStory() = {}; }

bool StorySpawnFromZone(const ZoneRef& zone) {
    StoryControl* sc = storyControl();
    if (!sc || !zone || zone->spawns.empty()) return false;
    for (int i = sc->spawnIndex; i < int(zone->spawns.size()); ++i) {
        // Held: a quest's state change may swap the zone's list under the walk.
        ZoneEntryRef e = zone->spawns[size_t(i)];
        if (!StorySpawn(*e)) break;
        sc->spawnIndex += 1;
        sc->spawnsLeft = int(zone->spawns.size()) - sc->spawnIndex;
    }
    return false;
}

bool StorySpawn(ZoneEntry& e) {
    StoryControl* sc = storyControl();
    if (e.type == "spawnObject") return bool(StorySpawnObject(e));
    if (e.type == "spawnStop") {
        const bool pass = StoryStopCheck(e);
        if (!pass && sc) {
            DelayThis(*sc, 30);
            sc->spawnsLeft = 1;
        }
        return pass;
    }
    if (e.type == "spawnFill") {
        LevelControl* lc = levelControl();
        bool complete = false;
        if (lc) {
            if (lc->spawnMap.type() != eng::Value::Type::Number || lc->spawnMap.num() != double(uintptr_t(&e))) {
                // A new fill: the controller takes the entry's counts and set.
                lc->spawnMap = double(uintptr_t(&e));
                lc->stageEnemyCount = e.count;
                eng::Value set = eng::Value::array();
                for (const std::string& id : e.set) set.push(id);
                lc->enemySet = set;
                lc->maxSpawned = e.limit;
                lc->spawnType = e.spawnType;
                lc->storyMode = true;
                lc->timer[2] = -1;
            }
            lc->spawnHold = false;
            LevelControlSpawn(*lc, true);
            // Complete once none are still to come and none of them stand.
            complete = lc->stageEnemyCount <= 0 && EnemiesLeftInZone() == 0;
            Log(std::string("StoryFill: ") + (complete ? "complete" : "running"));
            if (complete) {
                lc->enemySet = -1;
                lc->spawnHold = true;
            }
        }
        if (!complete && sc) DelayThis(*sc, e.mDelay);
        return complete;
    }
    return false;
}

eng::Handle StorySpawnObject(const ZoneEntry& e) {
    if (e.function == SpawnFunc::None) return {};
    LevelControl* lc = levelControl();
    if (!lc) return {};
    double slot = e.slot;
    if (e.slotType == "relative") {
        const Player* p = eng::W().first<Player>();
        slot = (p ? LevelSpotFromDist(*lc, p->x) : 0) + e.slot;
    } else if (e.slotType == "auto") {
        slot = EnemySpawnLocation(*lc, e.id);
    }
    eng::Handle h = CallSpawn(e.function, slot, e.id);
    eng::Entity* ent = eng::W().find(h);
    if (!ent) return {};
    if (ent->is<Character>()) static_cast<Character&>(*ent).booksMut().SID = StoryIdOf(e);
    const bool none = e.storyId.isNumber() && e.storyId.num() == -4 && !e.script;
    if (!none) StoryObjectSpawned(*ent, e);
    return h;
}

void StoryObjectSpawned(eng::Entity& ent, const ZoneEntry& e) {
    const eng::Value& sid = e.storyId;
    if (sid.isNumber() && (sid.num() == 2 || sid.num() == 3)) {
        if (ent.is<LevelObject>()) {
            static_cast<LevelObject&>(ent).ID = int(sid.num());
            ent.timer[0] = 1;
        }
        return;
    }
    if (sid.isString() && sid.str() == "AmbushPigTest") {
        if (!ent.is<Character>()) return;
        auto& c = static_cast<Character&>(ent);
        auto pic = [](const char* id) { return eng::SpriteFind(ItemGetById(id).get(ItemKey::Sprite).str()); };
        RigDressUp(c, pic("itemHoboHat"), pic("itemSpeedos"), -1, pic("itemEyePatch"));
        if (ent.kind() == Npc::StaticKind()) {
            auto& npc = static_cast<Npc&>(ent);
            NpcAddAction(npc, "actionChat", "this", _s("chat_alright"));
            NpcAddAction(npc, "actionChat", "this", _s("chat_alright"));
            NpcAddAction(npc, "actionChat", "this", _s("chat_well_done"));
            NpcAddAction(npc, "actionChat", "other", _s("chat_woohoo"));
        }
        return;
    }
    // Only the NPC kind itself takes a script's record.
    if (ent.kind() != Npc::StaticKind() || !e.script) return;
    NpcRecordRef rec = StoryNpcRecord(e.script);
    if (!rec) return;
    auto& npc = static_cast<Npc&>(ent);
    // Story NPCs show their quest's state over their heads.
    npc.ID = "9";
    for (const char* slot : {"slotHead", "slotPants", "slotNeck", "slotGlasses"}) {
        auto it = rec->slots.find(slot);
        if (it == rec->slots.end()) continue;
        const eng::Value item = ItemGetById(it->second);
        if (item.isRecord()) ItemEquip(npc, item, false, false);
    }
    auto w = rec->slots.find("slotWeapon");
    if (w != rec->slots.end() && ItemGetById(w->second).isRecord()) WeaponEquip(npc, w->second, "");
    QuestRef q = QuestFindById(rec->quest);
    // The NPC carries its quest's id; its state is asked through QuestStateById.
    npc.quest = q ? eng::Value(q->id) : eng::Value();
    if (q) {
        npc.hasQuest = true;
        npc.isImportant = true;
    } else {
        npc.isImportant = rec->important;
    }
    // The record's dialogue comes first: the final keeper's line is what ends the story.
    for (const NpcAction& a : rec->dialog) npc.actions.push_back(a);
    NpcAddAction(npc, "actionQuest", "this", rec->quest);
}

bool StoryStopCheck(const ZoneEntry& e) {
    if (e.condition && e.condition(e.arg0) == e.value) return true;
    if (StoryControl* sc = storyControl()) sc->blockedFor = e.frequency;
    return false;
}

void StorySpawnBasic(const std::string& kind) {
    StoryControl* sc = storyControl();
    if (kind != "spawnEnd" || !sc) return;
    const bool open = sc->spawnsLeft == 0 && EnemiesLeftInZone() == 0;
    const int end = LevelSpawnCount() - 2;
    if (sc->zoneIndex + 1 >= sc->zoneCount) {
        if (sc->zone && sc->zone->type == "final") {
            Sign* s = PlaceOnStrip<Sign>(2);
            s->ID = 4;
            return;
        }
        Map* m = PlaceOnStrip<Map>(end);
        m->active = open;
        return;
    }
    ZoneEnd* z = PlaceOnStrip<ZoneEnd>(end);
    z->dir = 1;
    z->active = open;
    ArrowGuideCreate(z->id());
}

// ---- The zone's exit ----

void ZoneEnd::onCreate() {
    LevelObject::onCreate();
    type = 0;
    depth = 98;
}

void ZoneEnd::onStep() {
    // An exit placed while enemies stood opens once the last one is down.
    if (!active && EnemiesLeftInZone() == 0) {
        const StoryControl* sc = storyControl();
        active = !sc || sc->spawnsLeft == 0;
    }
    if (!active || reached) return;
    bool passed = false;
    eng::W().each<Player>([&](Player& p) { passed = passed || (p.x - x) * dir >= 0; });
    if (passed) {
        reached = true;
        ZoneEndReached();
    }
}

void ZoneEnd::onDraw() {
    namespace d = eng::draw;
    const double a = active ? 1 : 0.35;
    const double s = MiscExists() ? misc().sin01 : 0;
    d::SetAlpha(a);
    d::SetColor(eng::MakeColor(0x6B, 0x43, 0x27));
    d::Rect(x - 6, ground - 170, x + 6, ground);
    d::SetColor(active ? eng::MakeColor(0x76, 0x93, 0x22) : eng::MakeColor(0x99, 0x99, 0x99));
    const double tip = x + 70 * dir + 6 * s;
    d::Triangle(x, ground - 190, x, ground - 110, tip, ground - 150);
    d::SetColor(eng::c_white);
    d::SetAlpha(1);
}

}  // namespace game
