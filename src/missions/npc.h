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
    int targetStatePrev = 0;  // the engaged player's state before the talk

    void onCreate() override;
    void onDestroy() override;
    void onTimer(int n) override;
    void onStep() override;
    void onEndStep() override;
    void onDraw() override;
};


NpcAction NpcCreateAction(const std::string& kind, const std::string& target, const eng::Value& value);
// Run as an NPC: appends one action.
void NpcAddAction(Npc& npc, const std::string& kind, const std::string& target, const eng::Value& value);
// A story zone's NPC at the strip slot (its script id is given to it later as
// its story id); none when it cannot be made.
eng::Handle SpawnNpc(int slot, const std::string& id);
// The player starts talking to the NPC; false when it cannot be engaged.
bool NpcEngage(Character& player, Npc& npc);
// Runs the NPC's next action, or ends the talk when none is left (the NPC is
// then done and walks off). Called to start and to advance a talk.
void NpcInteraction(Npc& npc);
// Run as an NPC: keeps the actions up to and including actIndex.
void NpcDeleteActions(Npc& npc);
void NpcLoadQuestActions();
// Closes the shop an engaged NPC opened (its trigger-4 buttons go).
void NpcShopCloseSwipe(Npc& npc);
// The engagement by a click on the NPC or its icon: only while the run runs,
// the NPC is active and free, and no NPC at all is engaged.
bool NpcClick(Npc& npc);
// The four cosmetic slots of an NPC record ("slotHead", "slotPants",
// "slotNeck", "slotGlasses": item ids) put on the NPC; a slot not named is
// skipped. The record's "slotWeapon" is left to the caller.
void NpcDressFromRecord(Npc& npc, const eng::Value& record);
// A look of its own for an NPC without a record: the n-th of a set of
// outfits drawn from the cosmetics, so NPCs placed side by side differ.
void NpcDressDistinct(Npc& npc, int n);

// What the NPC asks of the story, which fills these in when it is built:
// - questAction: an "actionQuest" hands its quest out or takes it back; true
//   when the quest changed hands (the NPC then thanks the player). Without it
//   quest actions are passed over.
// - questOfferText: the line said with the quest offer ("" for the generic one).
// - zoneEnemies: enemies left in the current story zone (0 without a story).
struct NpcStoryLink {
    bool (*questAction)(Npc& npc, const eng::Value& questId) = nullptr;
    std::string (*questOfferText)(Npc& npc, const eng::Value& questId) = nullptr;
    int (*zoneEnemies)() = nullptr;
};
NpcStoryLink& NpcStory();

// Routines an "npcActionExecute" action names; a routine returns true when
// the talk waits for it (it calls NpcInteraction itself later).
using NpcRoutine = bool (*)(Npc& npc);
void NpcRegisterRoutine(const std::string& name, NpcRoutine routine);
// Two come with the NPC: "npcWardrobe" and "npcWeaponShop" open the
// wardrobe or the weapon chooser hooked to the NPC, which waits until it
// closes. False when no routine has that name (the talk then goes on).
bool NpcRunRoutine(Npc& npc, const std::string& name, bool* waits = nullptr);

// Kinds of offer an info-strip message is asked for (NpcGetInfoMsg).
namespace NpcOffer {
inline constexpr int Talk = 1, Weapon = 2, Clothing = 3, Medic = 6, Taxi = 7, Pet = 8;
}
// The info-strip message of a kind of offer, worded for keys or touch; not
// set for a kind without one (0 and 5 among them).
InfoMsg NpcInfoMsg(int kind);
// An NPC standing on the ground line at x (its creator sets the rest).
Npc* NpcCreate(double x, double groundY);
// The offer, run in the NPC's frame update after the character step.
void NpcOfferStep(Npc& npc);
// The NPC half of the side-view controls, run on a player once its input is
// read: in a talk a press moves it on; near an offering NPC, Up engages it
// (true then: the player hops) and Down closes a waiting NPC's shop.
bool NpcPlayerControls(Player& p);
// An arena hero touching a trigger-4 NPC engages it with the shop framing.
void NpcTouchStep(Npc& npc);

}  // namespace game
