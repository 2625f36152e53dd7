// The first story: the NPC records of its five NPCs, its two quests, and its
// three blocks with their zones.
#include "core/core.h"
#include "economy/economy.h"
#include "missions/missions.h"
#include "missions/story.h"

namespace game {

namespace {

NpcRecordRef& TempNpcMap() {
    static NpcRecordRef r;
    return r;
}

double Fixed(double slot) { return slot; }

}  // namespace

NpcRecordRef QuestCreateNpcMap() {
    TempNpcMap() = std::make_shared<NpcRecord>();
    return TempNpcMap();
}

void QuestNpcMapDressUp(std::initializer_list<const char*> ids) {
    NpcRecord* rec = TempNpcMap().get();
    if (!rec) return;
    for (const char* id : ids) {
        const eng::Value item = ItemGetById(id);
        if (!item.isRecord()) continue;  // not in the catalogue
        rec->slots[item.get(ItemKey::Slot).str()] = id;
    }
}

void QuestNpcMapAction(const std::string& kind, const std::string& target, const eng::Value& value) {
    if (TempNpcMap()) TempNpcMap()->dialog.push_back(NpcCreateAction(kind, target, value));
}

void QuestNpcMapChat(const std::string& speaker, const std::string& text) {
    QuestNpcMapAction("actionChat", speaker, text);
}

// The wizard of the old mine.
NpcRecordRef QuestNpcOne(int) {
    NpcRecordRef r = QuestCreateNpcMap();
    QuestNpcMapDressUp({"weaponIceStaffRanged", "wizzardsHat", "itemPemrickDress", "itemWhiteBeard"});
    return r;
}

// The villager who asks for the meadow's pests to be cleared.
NpcRecordRef QuestNpcTwo(int questId) {
    NpcRecordRef r = QuestCreateNpcMap();
    QuestNpcMapDressUp({"ramboWig", "spikyPants"});
    r->quest = questId;
    return r;
}

// The keeper at the end of the story; talking to him ends it. His glasses and
// belt tell him apart from the villager who shares his wig and trousers.
NpcRecordRef QuestNpcFinalGuy(int) {
    NpcRecordRef r = QuestCreateNpcMap();
    QuestNpcMapDressUp({"ramboWig", "spikyPants", "dealwithit", "champBelt"});
    static const eng::Value completed = FunctionMake([](std::span<const eng::Value>) {
        StoryCompleted();
        return eng::Value();
    });
    QuestNpcMapAction("npcActionExecute", "StoryControl", completed);
    r->important = true;
    return r;
}

NpcRecordRef QuestNpcFinalLady(int) {
    NpcRecordRef r = QuestCreateNpcMap();
    QuestNpcMapDressUp({"itemHatWig", "itemCuteEyes", "itemBallerinaSkirt"});
    return r;
}

// The mine wizard's brother: the same robe, told apart by his icy beard and glasses.
NpcRecordRef QuestNpcFinalWIzzard(int) {
    NpcRecordRef r = QuestCreateNpcMap();
    QuestNpcMapDressUp({"weaponIceStaffRanged", "wizzardsHat", "itemPemrickDress", "itemWhiteBeard", "iceKingBeard",
                        "heartGlasses"});
    return r;
}

void StoryCreateQuests() {
    QuestCreate(S1_VISIT_SECOND_BLOCK, "", S1_BLOCK_SECOND, 0);
    QuestSetMission(QuestCreateKillMission("enemiesKilled", 10));
    QuestSetUnlock(S1_BLOCK_BOSS);
    QuestAddNpc(QuestNpcOne);
    const double five = 5;
    QuestAddSpawn("active", StoryCreateSpawn(SpawnFunc::Enemy, "enemyRig", -4, &five, "relative"));

    QuestCreate(S1_VISIT_FIRST_BLOCK, "", S1_BLOCK_START, 0);
    QuestSetMission(QuestCreateKillMission("enemySpider", 4));
    QuestSetMission(QuestCreateKillMission("enemyBat", 4));
    QuestAddNpc(QuestNpcTwo);
}

StoryRef StoryCreateFirst() {
    StoryRef story = StoryCreate();
    StoryCreateQuests();

    StoryBlockCreate(S1_BLOCK_START, _s("label_block_meadow"), "town", "forest");
    StoryBlockAddZone(StoryZoneCreate("meadow"));
    StoryAddSpawnFill({"enemyZombie", "enemyBat"}, "loop", 4, 2);
    StoryAddNpcSpawn(QuestNpcTwo, Fixed(6));
    StoryBlockAddZone(StoryZoneCreate("road"));
    StoryAddSpawnFill({"enemyZombie", "enemyWoodie", "enemyBat"}, "random", 5, 3);

    StoryBlockCreate(S1_BLOCK_SECOND, _s("label_block_mine"), "normal", "dungeon");
    StoryBlockAddZone(StoryZoneCreate("mine"));
    StoryAddNpcSpawn(QuestNpcOne, Fixed(5));
    StoryAddSpawnFill({"enemySkeletonSmallr", "enemyBat"}, "loop", 4, 2);
    StoryBlockAddZone(StoryZoneCreate("depths"));
    StoryAddSpawnFill({"enemySkeletonSmallr", "enemyBat", "enemyZombie"}, "loop", 10, 3);

    StoryBlockCreate(S1_BLOCK_BOSS, _s("label_block_keep"), "boss", "snow", true);
    StoryBlockAddZone(StoryZoneCreate("final"));
    StoryAddSpawn(SpawnFunc::Enemy, "enemyRig", -4);
    StoryAddNpcSpawn(QuestNpcFinalLady, Fixed(8));
    StoryAddNpcSpawn(QuestNpcFinalWIzzard, Fixed(10));
    StoryAddNpcSpawn(QuestNpcFinalGuy, Fixed(12));

    StoryMapQuests();
    return story;
}

}  // namespace game
