#pragma once
// The talking NPC: a rigged character that turns to the player, offers its
// actions within reach, slows the world while it talks and walks off when
// it is done. Story zones spawn NPCs and give them their scripts.
#include <string>
#include <vector>

#include "characters/characters.h"
#include "engine/handle.h"
#include "engine/value.h"
#include "missions/tutorial.h"

namespace game {

// One action of an NPC, run in order by its interaction: "actionChat" (a
// speaker word, "this" or "other", and the text to say), "actionQuest"
// ("this" and a quest id) or "npcActionExecute" (an entity kind and a routine).
struct NpcAction {
    std::string kind, target;
    eng::Value value;
};

class Npc : public Character {
    SURVIVOR_KIND(Npc, Character)
public:
    bool isShopNpc = true;
    eng::Value quest;  // the QuestRecord it carries; undefined for none
    bool wasUsed = false, hasQuest = false, isImportant = false;
    eng::SpriteId banner = -1;
    int icon = -1;  // frame of its type icon: 0 attention, 1 plain
    bool spawnHold = true;
    int trigger = 0;  // 5 through the action icon, 4 by touch, 0 by neither
    double triggerRange = 246;
    int triggerInput = 0;
    bool deactivateOnDone = false, blockedByEnemies = true;
    int showAlert = 0;
    bool showTypeIcon = true, showIcon = false;
    eng::SpriteId moveIcon = -1, iconSet = -1;
    double moveIconAngle = 90, iconIndex = 0, iconScale = 0.1, iconOffset = 0, icony = 0, iconAngle = 0;
    eng::Value items = -1;
    std::string targetType = "targetNpc";
    double range = 224;
    int talkDelay = 0, testValue = 0;
    bool usedFlag1 = false;
    std::vector<NpcAction> actions;
    int actIndex = 0;
    bool hasButtons = false, waiting = false;
    int lines = 0, line = 0, chatDelay = 120;
    InfoMsg infoMsg;
};

NpcAction NpcCreateAction(const std::string& kind, const std::string& target, const eng::Value& value);
// Run as an NPC: appends one action.
void NpcAddAction(Npc& npc, const std::string& kind, const std::string& target, const eng::Value& value);
// A story zone's NPC at the strip slot (its script id is given to it later as
// its story id); none when it cannot be made.
eng::Handle SpawnNpc(int slot, const std::string& id);
// The player starts talking to the NPC; false when it cannot be engaged.
bool NpcEngage(Character& player, Npc& npc);

}  // namespace game
