// The talking NPC: it faces the nearest player, offers its action icon within
// reach, slows the world while it offers, works through its actions once
// engaged and walks off to the left when it is done.
#include "missions/npc.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/paint.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "missions/npc_button.h"
#include "missions/story.h"
#include "ui/ui.h"
#include "view/view.h"

namespace game {

namespace {

namespace in = eng::input;
namespace d = eng::draw;

// Runs a conversation as a list of actions that actIndex walks through. NpcEngage points NPC and
// player at each other through their pursuit targets and puts the player in Wait; NpcInteraction
// then runs actions until one needs time, and is called again by a press, a button or a closed
// shop. When the list is used up, TalkEnd undoes the links and clears active, which makes
// NpcOfferStep walk the NPC off. The step methods decide whether the offer icon shows, onEndStep
// places it, and onDraw paints it. Quest and story behaviour comes in through the hooks in g_story
// and the named routines in g_routines.
NpcStoryLink g_story;
// NpcRegisterRoutine replaces an entry whose name exists, so the list holds one entry for a name
// and lookups can stop at the first match.
struct RoutineEntry {
    std::string name;
    NpcRoutine routine;
};
std::vector<RoutineEntry> g_routines;

// Without Misc the wave is 0, so icons stand still instead of the draw code failing.
double Sin01() { return MiscExists() ? misc().sin01 : 0; }

// The NPC icon sheet: 0 the attention mark, 1 the plain talk bubble.
void PaintTypeIcon(int frame) {
    using namespace eng::paint;
    // The frame numbers must agree with the values onEndStep gives Npc::icon, since onDraw passes
    // that field straight on as the frame.
    if (frame == 0) {
        RimCircle(32, 32, 24, C(255, 212, 42), 4);
        RimRect(28, 14, 36, 38, eng::c_white, 0);
        Blob(32, 46, 5, eng::c_white);
    } else {
        RimRoundRect(8, 12, 56, 44, 12, eng::c_white, 4);
        StrokedPolygon({18, 42, 30, 42, 16, 56}, eng::c_white, 0);
        // The three dots of the bubble land at x 20, 32 and 44.
        for (int i = 0; i < 3; ++i) Blob(20 + i * 12, 28, 4, C(136, 170, 0));
    }
    Reset();
}

void PaintAlert(int) {
    using namespace eng::paint;
    StrokedPolygon({22, 4, 42, 4, 37, 44, 27, 44}, C(255, 80, 60), 4);
    RimCircle(32, 56, 6, C(255, 80, 60), 4);
    Reset();
}

eng::SpriteId TypeIconSheet() {
    static eng::SpriteId s = -1;
    // The cached id is checked against the name each time: if the name now finds another sprite or
    // none, the sheet is provided again instead of drawing a stale id.
    if (s < 0 || eng::SpriteFind("sprite_npc_icons") != s)
        s = eng::SpriteProvide("sprite_npc_icons", 64, 64, 32, 32, 2, PaintTypeIcon);
    return s;
}

eng::SpriteId AlertSprite() {
    static eng::SpriteId s = -1;
    if (s < 0 || eng::SpriteFind("sprite_npc_alert") != s)
        s = eng::SpriteProvide("sprite_npc_alert", 64, 64, 32, 32, 1, PaintAlert);
    return s;
}

// Dead players count too. On equal distances the one visited first stays, because the test is a
// strict less-than; without players the result is null.
Player* NearestPlayer(double x) {
    Player* best = nullptr;
    double bestDist = 0;
    eng::W().each<Player>([&](Player& p) {
        const double dist = std::abs(p.x - x);
        if (!best || dist < bestDist) {
            best = &p;
            bestDist = dist;
        }
    });
    return best;
}

// The talk's buttons shrink away.
void ButtonsDismiss(Npc& npc) {
    // The flag makes a repeated call cheap and harmless, so TalkEnd, NpcInteraction and onDestroy
    // can call this without checking for buttons first.
    if (!npc.hasButtons) return;
    const eng::Handle me = npc.id();
    eng::W().each<NPCButton>([&](NPCButton& b) {
        if (b.hookTo == me) b.active = false;
    });
    // The offer's line stood as long as its buttons.
    eng::W().each<ChatBubble>([&](ChatBubble& c) {
        // A duration of -1 is what OfferQuest gives its standing line; lines with another duration
        // are left to run out by themselves.
        if (c.owner == me && c.duration == -1) c.hide = true;
    });
    npc.hasButtons = false;
}

// The npcChat mark sets a line of the talk apart from the standing offer line, whose end must not
// advance the actions. No bubble may come back, hence the test.
ChatBubble* Say(Character& speaker, const std::string& text) {
    ChatBubble* b = Chat(speaker.id(), text);
    if (b) b->npcChat = true;
    return b;
}

// The quest offer: a line and a hold button beside the NPC; the hold takes
// the quest and the talk goes on.
void OfferQuest(Npc& npc, const eng::Value& questId) {
    // The story's own wording is used when the hook is set and returns text; otherwise the general
    // offer line stands in.
    std::string line = g_story.questOfferText ? g_story.questOfferText(npc, questId) : std::string();
    if (line.empty()) line = _s("chat_npc_quest_offer");
    // The line stays while the button stands: its end must not move the talk on.
    if (ChatBubble* b = Chat(npc.id(), line, -1)) b->npcChat = false;
    NPCButton* btn = NpcButtonCreate(npc, "btnNpcQuest", 3);
    btn->title = _s("label_npc_take_quest");
    // The callback keeps a handle and a copy of the quest id, not references: the NPC can be
    // destroyed before the button fires, and the lookup then gives null and nothing happens.
    const eng::Handle npcId = npc.id();
    const eng::Value quest = questId;
    btn->callback = [npcId, quest](UiElement&) {
        Npc* n = eng::W().get<Npc>(npcId);
        if (!n) return;
        const bool taken = g_story.questAction && g_story.questAction(*n, quest);
        n->wasUsed = true;
        // Dismissing first clears hasButtons. If it stayed set, NpcPlayerControls would treat the
        // thanks line as an offer and accept only Up held or Down.
        ButtonsDismiss(*n);
        // A taken quest is answered with a line that has to end or be pressed away; a refused one
        // goes straight to the next action, as actIndex already points past the offer.
        if (taken) Say(*n, _s("chat_npc_quest_thanks"));
        else NpcInteraction(*n);
    };
}

Player* Engager(Npc& npc) { return eng::W().get<Player>(npc.pursuit().target); }

// The talk is over: the player is free again and the NPC leaves.
void TalkEnd(Npc& npc) {
    // Buttons go first, then the NPC's own state, then the player's, which is reached through the
    // NPC's pursuit target; that target must therefore still be set here.
    ButtonsDismiss(npc);
    npc.fightMut().engaged = false;
    npc.waiting = false;
    npc.wasUsed = true;
    npc.active = false;
    npc.showIcon = false;
    // Keeps a longer delay that is already running: 50 stays 50, while 0 becomes 30. NpcOfferStep
    // counts it down by one a step and offers no talk icon before it reaches 0.
    npc.talkDelay = std::max(npc.talkDelay, 30);
    if (Player* p = Engager(npc)) {
        // The old state is put back only if the player is still in Wait, so a state that something
        // else set during the talk survives.
        if (p->state == CharState::Wait) p->state = npc.targetStatePrev;
        // The player's target is cleared only while it still names this NPC; a target chosen since
        // then is kept.
        if (eng::W().get<Npc>(p->pursuit().target) == &npc) p->pursuitMut().target = {};
        p->upToNpc = false;
    }
    Log("NpcInteraction: done");
}

}  // namespace

// ---- Actions ----

NpcAction NpcCreateAction(const std::string& kind, const std::string& target, const eng::Value& value) {
    return {kind, target, value};
}

void NpcAddAction(Npc& npc, const std::string& kind, const std::string& target, const eng::Value& value) {
    npc.actions.push_back(NpcCreateAction(kind, target, value));
}

void NpcDeleteActions(Npc& npc) {
    // Keeps the actions up to and including actIndex: with actIndex 1 and four actions, two
    // remain. NpcInteraction moves actIndex on before running an action, so a call from within one
    // also keeps the action after it. A negative index counts as 0.
    const size_t keep = size_t(std::max(0, npc.actIndex)) + 1;
    if (npc.actions.size() > keep) npc.actions.resize(keep);
}

void NpcLoadQuestActions() {}

// Hands out the shared link itself so that the story can fill in its hooks. Each hook may stay
// empty; the code here tests a hook before calling it.
NpcStoryLink& NpcStory() { return g_story; }

void NpcRegisterRoutine(const std::string& name, NpcRoutine routine) {
    for (RoutineEntry& e : g_routines)
        if (e.name == name) {
            e.routine = routine;
            return;
        }
    g_routines.push_back({name, routine});
}

// The result tells whether the name was found, and waits whether the talk has to pause. The two
// shop names are tested first, so a routine registered under one of them is not reached. For an
// unknown name waits is left untouched.
bool NpcRunRoutine(Npc& npc, const std::string& name, bool* waits) {
    // The shops of the kit: the talk waits until the panel has closed.
    if (name == "npcWardrobe" || name == "npcWeaponShop") {
        Player* p = Engager(npc);
        const bool opened = name == "npcWardrobe" ? WidgetShowClothingSelect(npc.id(), p)
                                                  : WidgetShowWeaponSelect(npc.id(), p);
        // When the panel does not open, waiting stays false and the talk goes on to its next
        // action at once; otherwise it would wait for a panel that can never close.
        npc.waiting = opened;
        if (waits) *waits = opened;
        return true;
    }
    for (const RoutineEntry& e : g_routines) {
        if (e.name != name || !e.routine) continue;
        // Only the shops set npc.waiting here. A registered routine that returns true stops the
        // action loop, but a press can still move the talk on unless the routine sets waiting
        // itself.
        const bool w = e.routine(npc);
        if (waits) *waits = w;
        return true;
    }
    return false;
}

// ---- Engagement and the talk ----

bool NpcEngaged() {
    bool any = false;
    eng::W().each<Npc>([&](Npc& n) { any = any || n.fight().engaged; });
    return any;
}

// Refuses an NPC that is already talking, leaving or dead, and changes nothing in that case. True
// means the talk began, even if it had no actions and ended within this call.
bool NpcEngage(Character& player, Npc& npc) {
    if (npc.fight().engaged || !npc.active || npc.dead) return false;
    npc.pursuitMut().target = player.id();
    npc.fightMut().engaged = true;
    npc.showIcon = false;
    // A player already in Wait must not have Wait stored as the state to return to, or TalkEnd
    // would put them back into it and they would stay stuck.
    npc.targetStatePrev = player.state == CharState::Wait ? npc.targetStatePrev : player.state;
    player.state = CharState::Wait;
    player.pursuitMut().target = npc.id();
    player.put(&Steering::thSpeed, 0);
    // The cast is valid only for a character flagged as a player, so the flag is tested first.
    if (player.isPlayer) static_cast<Player&>(player).upToNpc = true;
    npc.bdir = npc.fightMut().dirToTarget = player.x > npc.x ? 1 : -1;
    Log("NpcEngage: " + npc.ID);
    NpcInteraction(npc);
    return true;
}

// Stricter than NpcEngage: the game must be running and no other NPC may be in a talk. The click
// engages the world's first player, not the nearest, and no distance is checked.
bool NpcClick(Npc& npc) {
    if (npc.fight().engaged || !npc.active || !GameState("gameRunning") || NpcEngaged()) return false;
    Player* p = eng::W().first<Player>();
    return p && NpcEngage(*p, npc);
}

// One call runs actions until one has to wait for the player. With a line, a routine that does not
// wait and a second line, the first call says line one, the second runs the routine and says line
// two, and the third ends the talk.
void NpcInteraction(Npc& npc) {
    // A new step drops the buttons of the last one.
    if (npc.hasButtons) ButtonsDismiss(npc);
    while (npc.actIndex < int(npc.actions.size())) {
        // Taken as a copy because a routine may add or delete actions while it runs, which can
        // move the vector's storage and leave a reference dangling.
        const NpcAction a = npc.actions[size_t(npc.actIndex)];
        // Moved on before the action runs, so a nested or later call starts with the following
        // action instead of repeating this one.
        ++npc.actIndex;
        if (a.kind == "actionChat") {
            Character* speaker = &npc;
            // A target of "other" gives the line to the engaged player; if that player is gone,
            // the NPC says it.
            if (a.target == "other")
                if (Player* p = Engager(npc)) speaker = p;
            Say(*speaker, a.value.isString() ? a.value.str() : a.value.dump());
            return;
        }
        if (a.kind == "actionQuest") {
            // The story content writes "no quest" as the number QUEST_NONE.
            const bool none = a.value.isUndefined() || (a.value.isString() && a.value.str() == "QUEST_NONE") ||
                              (a.value.isNumber() && a.value.num() == double(QUEST_NONE));
            // Without a quest hook nobody could take the quest, so the offer is skipped and the
            // loop goes on.
            if (none || !g_story.questAction) continue;
            OfferQuest(npc, a.value);
            return;
        }
        if (a.kind == "npcActionExecute") {
            const std::string routine = a.value.isString() ? a.value.str() : "";
            Log("NpcInteraction: " + a.target + " runs " + routine);
            bool waits = false;
            // An unknown routine leaves waits false, so it is passed over and cannot block the
            // talk.
            if (NpcRunRoutine(npc, routine, &waits) && waits) return;
            continue;
        }
        Log("NpcInteraction: unknown action " + a.kind);
    }
    TalkEnd(npc);
}

void NpcShopCloseSwipe(Npc& npc) {
    const eng::Handle me = npc.id();
    bool closed = false;
    eng::W().each<NPCButton>([&](NPCButton& b) {
        if (b.hookTo == me && b.trigger == 4 && b.active) {
            b.active = false;
            closed = true;
        }
    });
    if (!closed || !npc.waiting) return;
    // Cleared before the talk goes on, since NpcPlayerControls ignores presses meant for a waiting
    // NPC. The next action may set it again by opening another shop.
    npc.waiting = false;
    NpcInteraction(npc);
}

// ---- The players' side ----

namespace {

// The edges belong to the button. A dismissed button no longer counts, so a press on one that is
// shrinking away moves the talk on.
bool PointerOverButton(double px, double py) {
    bool over = false;
    eng::W().each<NPCButton>([&](NPCButton& b) {
        over = over || (b.active && px >= b.left && px <= b.right && py >= b.top && py <= b.bottom);
    });
    return over;
}

}  // namespace

// Returns true only when Up started a talk in this call. Moving a talk on, working its buttons or
// closing a shop all return false.
bool NpcPlayerControls(Player& p) {
    eng::World& w = eng::W();
    const bool press = p.upPress || p.downPress || p.leftPress || p.rightPress || p.mPress;
    const bool pointerPress = in::MousePressed() || in::TouchPressed(0);
    // In a talk: a press moves it on. While the NPC offers its buttons, Up
    // held holds the first one and Down turns the offer down; the pointer
    // works the buttons itself.
    if (p.state == CharState::Wait) {
        Npc* n = w.get<Npc>(p.pursuit().target);
        // A waiting NPC's shop is shut by Down below, not by any press.
        if (n && n->fight().engaged && n->pursuit().target == p.id() && !n->waiting) {
            if (n->hasButtons) {
                // The step in which Up goes down is left out, so the press that brought up the
                // offer does not begin the hold as well.
                if (NPCButton* b = NpcButtonOf(n->id()); b && p.upCheck && !p.upPress) {
                    NPCButtonSelect(*b);
                    NPCButtonHold(*b);
                } else if (p.downPress) {
                    NpcInteraction(*n);
                }
            } else if (press || (pointerPress && !PointerOverButton(in::MouseWorldX(), in::MouseWorldY()))) {
                NpcInteraction(*n);
            }
            // Leaving here keeps one press from doing two things, such as ending this talk and at
            // once engaging another NPC below.
            return false;
        }
    }
    if (!press) return false;
    // Worked out afresh on each press: it becomes true only if an active NPC that targets this
    // player is offering or already talking.
    p.upToNpc = false;
    const eng::Handle me = p.id();
    w.each<Npc>([&](Npc& n) {
        if (n.active && (n.showIcon || n.fight().engaged) && n.pursuit().target == me) p.upToNpc = true;
    });
    if (!p.upToNpc) return false;
    if (p.upPress) {
        Npc* found = nullptr;
        w.each<Npc>([&](Npc& n) {
            if (!found && n.active && n.trigger == 5 && !n.fight().engaged && n.showIcon &&
                n.pursuit().target == me)
                found = &n;
        });
        if (found && NpcEngage(p, *found)) {
            RigJump(p, -3, 0, false);
            p.roll = 0;
            p.postureMut().targetAngle = p.postureMut().bodyAngle = 0;
            return true;
        }
    }
    if (p.downPress) {
        Npc* waiting = nullptr;
        w.each<Npc>([&](Npc& n) {
            if (!waiting && n.fight().engaged && n.waiting) waiting = &n;
        });
        if (waiting) {
            // Buttons with a nonzero ignore are not counted, so a shop whose buttons all still
            // ignore input stays open.
            int shops = 0;
            w.each<NPCButton>([&](NPCButton& b) {
                if (b.active && b.trigger == 4 && b.ignore == 0) ++shops;
            });
            for (int i = 0; i < shops; ++i) NpcShopCloseSwipe(*waiting);
        }
    }
    return false;
}

// A touch on a trigger-4 NPC by the arena hero frames the shop and engages it.
void NpcTouchStep(Npc& npc) {
    if (npc.trigger != 4 || npc.fight().engaged || !npc.active) return;
    PlayerFighter* toucher = nullptr;
    eng::W().each<PlayerFighter>([&](PlayerFighter& p) {
        // The hero's position is tested as a point against the NPC's half extents on both axes;
        // touching the exact edge is not enough. The first living hero found is taken.
        if (!toucher && !p.dead && std::abs(p.x - npc.x) < npc.traits().bbWidthHalf && std::abs(p.y - npc.y) < npc.traits().bbHeightHalf)
            toucher = &p;
    });
    if (!toucher) return;
    eng::W().each<TrackBall>([](TrackBall& t) { t.type = TrackMode::Shop; });
    NpcEngage(*toucher, npc);
    // Roll, slide and body angles are cleared so that a hero who tumbled into the shop stands
    // upright during the talk.
    toucher->roll = toucher->tumbleMut().slide = 0;
    toucher->postureMut().bodyAngle = toucher->postureMut().targetAngle = 0;
}

// ---- Dressing ----

void NpcDressFromRecord(Npc& npc, const eng::Value& record) {
    if (!record.isRecord()) return;
    for (const char* slot : {"slotHead", "slotPants", "slotNeck", "slotGlasses"}) {
        // A slot that is absent, empty or not a string keeps what the NPC wears, as does an id
        // that finds no item. A record can therefore be laid over an earlier look.
        const eng::Value& id = record.get(slot);
        if (!id.isString() || id.str().empty()) continue;
        const eng::Value item = ItemGetById(id.str());
        if (!item.isUndefined()) ItemEquip(npc, item, true, false);
    }
}

void NpcDressDistinct(Npc& npc, int n) {
    // Hat, pants, neck, glasses: no two share a piece, so any two differ.
    static const char* const kLooks[][4] = {
        {"cookHat", "cookOutfit", "mustache", ""},
        {"itemPirateHat", "itemJacket", "", "itemEyePatch"},
        {"farmHat", "farmDress", "itemFlowerGarland", ""},
        {"tophat", "kingsCloak", "itemGoldChain", "itemMonocle"},
        {"itemNurseHat", "itemLabCoat", "", "itemGlasses"},
        {"policeHat", "hunterOutfit", "neckBatTie", "itemAviators"},
        {"itemWarmHat", "elfCoat", "ltScarf", "nerdGlasses"},
        {"hardhat", "suspenderPants", "itemWhiteBeard", "heartGlasses"},
    };
    constexpr int kCount = int(sizeof(kLooks) / sizeof(kLooks[0]));
    // The double modulo keeps the index in range for negative numbers too: with eight looks, -1
    // gives 7 and 9 gives 1.
    const auto& look = kLooks[((n % kCount) + kCount) % kCount];
    eng::Value rec = eng::Value::record();
    const char* slots[4] = {"slotHead", "slotPants", "slotNeck", "slotGlasses"};
    for (int i = 0; i < 4; ++i)
        if (look[i][0] != '\0') rec[slots[i]] = look[i];
    NpcDressFromRecord(npc, rec);
}

// ---- Making NPCs ----

Npc* NpcCreate(double x, double groundY) {
    auto* n = eng::W().create<Npc>(x, groundY - 58);
    n->ground = groundY;
    n->basex = n->basexp = x;
    // Height comes from the trait that onCreate sets to 58, so a ground of 690 puts y at 632. The
    // base positions get the same values as the current one.
    n->basey = n->baseyp = n->y = groundY - n->traits().heightFix;
    n->onGround = true;
    return n;
}

eng::Handle SpawnNpc(int slot, const std::string& id) {
    const eng::Value map = LevelDataCurrent();
    const double ground = map.isRecord() ? map.get("floor").num(690) : 690;
    // A look of its own to start with; the story's record dresses it over.
    const int standing = eng::W().count<Npc>();
    Npc* n = NpcCreate(SpotToDistance(slot), ground);
    n->trigger = 5;
    n->infoMsg = NpcInfoMsg(NpcOffer::Talk);
    // The id goes into name. ID keeps the value from onCreate, so the branches of onTimer and
    // onEndStep that test ID do not react to this id.
    n->name = id;
    NpcDressDistinct(*n, standing);
    Log("SpawnNpc: " + id);
    return n->id();
}

void NpcSpawnWeaponShop(const eng::Value& levelMap, double slot) {
    const double ground = levelMap.isRecord() ? levelMap.get("floor").num(690) : 690;
    Npc* n = NpcCreate(SpotToDistance(slot), ground);
    n->ID = "weaponShop";
    n->trigger = 5;
    n->infoMsg = NpcInfoMsg(NpcOffer::Weapon);
    NpcDressDistinct(*n, 5);
    // The order of the two actions is the course of the talk: the greeting first, then the shop,
    // which holds the talk until its panel closes. After that the list is used up and the keeper
    // leaves.
    NpcAddAction(*n, "actionChat", "this", _s("info_weapon_npc"));
    NpcAddAction(*n, "npcActionExecute", "Npc", "npcWeaponShop");
}

// ---- The kind ----

void Npc::onCreate() {
    Character::onCreate();
    depth = 1;
    isShopNpc = true;
    spawnHold = true;
    targetType = "targetNpc";
    range = 224;
    type = "5";
    defenceMut().hitable = false;
    rig = true;
    RigInit(*this);
    appearanceMut().legSprite = RigSprites().leg;
    traitsMut().heightFix = 58;
    iconSet = TypeIconSheet();
    moveIcon = LevelSprite("sprite_action_arrow");
    ID = "0";
    state = CharState::Decide;
    // Puts the dressing in onTimer off until after creation, because callers such as
    // NpcSpawnWeaponShop set ID only once the NPC has been made.
    timer[0] = 1;
}

void Npc::onDestroy() {
    actions.clear();
    // Buttons and the offer line are separate entities tied to the NPC by handle, so they would
    // stay behind if they were not dismissed here.
    ButtonsDismiss(*this);
}

void Npc::onTimer(int n) {
    if (n != 0) return;
    if (ID == "4") RigDressUp(*this, eng::SpriteFind("sprite_wizzards_hat"), eng::SpriteFind("sprite_ballerina_skirt"),
                              -1, eng::SpriteFind("sprite_nerd_glasses"));
}

void Npc::onStep() {
    CharStep(*this);
    NpcOfferStep(*this);
    NpcTouchStep(*this);
}

void NpcOfferStep(Npc& npc) {
    eng::World& w = eng::W();
    if (npc.talkDelay > 0) --npc.talkDelay;
    // A distance beyond normal reach, which stands if no target is found below.
    npc.fightMut().distToTarget = 9999;
    // The target follows the nearest player only until a talk begins. From then on it must stay
    // fixed, because Engager and TalkEnd find the talking player through it.
    if (!npc.fight().engaged && npc.active) {
        Player* p = NearestPlayer(npc.x);
        npc.pursuitMut().target = p ? p->id() : eng::Handle{};
    }
    Character* t = w.get<Character>(npc.pursuit().target);
    if (t && npc.active) {
        if (t->dead || t->state == CharState::Idle || t->state == CharState::Wait) npc.state = 0;
        npc.fightMut().dirToTarget = npc.bdir = t->x > npc.x ? 1 : -1;
        npc.fightMut().distToTarget = std::abs(npc.x - t->x);
        if (npc.trigger == 5) {
            const LevelControl* lc = levelControl();
            // Enemies hold the offer back only for an NPC flagged blockedByEnemies, and only where
            // a level control exists to count them.
            const bool clear = !npc.blockedByEnemies || !lc || lc->enemyCount == 0;
            npc.showIcon = npc.fight().distToTarget < npc.triggerRange && !npc.fight().engaged && t->state != CharState::Wait &&
                           clear && npc.talkDelay == 0 && GameState("gameRunning");
        }
        if (npc.showIcon) {
            const InfoMsg& m = npc.infoMsg;
            if (m.set) InfoBarShowWithIcon(m.text, m.sprite, m.icon, m.angle, 15);
            if (MiscExists()) {
                Misc& m = misc();
                // Lowers the speed by spdChange a step and never below 0.8. With a change of 0.15,
                // a speed of 1 goes to 0.85 and then 0.8. The small margin keeps rounding from
                // causing another step.
                if (m.spd > 0.8 + 1e-9) m.spd = std::max(0.8, m.spd - m.spdChange);
                m.spdStay = 10;
            }
            const bool released = in::MouseReleased() || in::TouchReleased(0);
            if (released) {
                // If a touch and the mouse are both released in the same step, the touch gives the
                // position.
                const bool touch = in::TouchReleased(0);
                const double mx = touch ? in::TouchWorldX(0) : in::MouseWorldX();
                const double my = touch ? in::TouchWorldY(0) : in::MouseWorldY();
                if (std::hypot(mx - npc.x, my - npc.icony) <= 64) {
                    NpcClick(npc);
                    // The release is used up here, so the body click in onEndStep does not handle
                    // it a second time.
                    eng::input_feed::ClearFrame();
                }
            }
        }
    }
    if (!npc.active) {
        npc.showIcon = false;
        // The hit lock runs out before the NPC starts walking off.
        if (npc.hits().lock > 0) {
            --npc.hitsMut().lock;
        } else {
            npc.put(&Steering::thSpeed, -6.5);
            npc.bdir = -1;
            if (CameraExists()) {
                const Camera& cam = camera();
                // Removed once it is more than 64 outside the view on either side, so an NPC left
                // behind on the right goes at once. Without a camera it is not removed here.
                if (npc.x < cam.vLeft - 64 || npc.x > cam.vRight + 64) w.destroy(&npc);
            }
        }
    }
}

void Npc::onEndStep() {
    if (ID == "9") {
        // A story NPC carries its quest's id (the story keeps the state); a
        // scene may hand it a record of its own.
        const QuestRef q = hasQuest && quest.isNumber() ? QuestFindById(int(quest.num())) : nullptr;
        if (q || (hasQuest && quest.isRecord())) {
            showTypeIcon = true;
            const std::string& st = q ? q->state : quest.get("state").str();
            icon = (st == "ready" || st == "completed") ? 0 : 1;
        } else {
            icon = (isImportant && !wasUsed) ? 0 : 1;
        }
        // Must follow the quest branch, which turns the icon on: enemies left in the zone override
        // it.
        if (g_story.zoneEnemies && g_story.zoneEnemies() != 0) showTypeIcon = false;
    }
    const double s01 = Sin01();
    if (showIcon) {
        // onDraw leaves the scale at 0.1 while no offer shows, so a new offer grows from 0.1 to
        // 0.6 in ten steps. The margin stops rounding from adding an eleventh.
        if (iconScale < 0.6 - 1e-9) iconScale += 0.05;
        iconIndex += 0.1;
        // Closes a fifth of the gap each step: coming from 144 towards 128, the offset goes to
        // 140.8 and then 138.24.
        iconOffset += (128 - iconOffset) / 5;
        icony = y - iconOffset;
    } else {
        icony = y - iconOffset;
        iconScale = 0.9 + std::abs(s01 * 0.1);
        iconOffset += (144 - iconOffset) / 5;
        iconAngle = s01 * 10;
    }
    // A click on the NPC itself (not on its icon) engages it too.
    if (!showIcon && (in::MouseReleased() || in::TouchReleased(0))) {
        const bool touch = in::TouchReleased(0);
        const double mx = touch ? in::TouchWorldX(0) : in::MouseWorldX();
        const double my = touch ? in::TouchWorldY(0) : in::MouseWorldY();
        if (mx >= x - 40 && mx <= x + 40 && my >= y - 70 && my <= ground) NpcClick(*this);
    }
}

void Npc::onDraw() {
    RigDraw(*this);
    const double s01 = Sin01();
    // The cases are in order of precedence: a running delay hides every icon, the offer hides the
    // alert, and the alert hides the type icon. The cases without an offer reset the scale to 0.1
    // so that the next offer grows in.
    if (talkDelay > 0) {
        iconScale = 0.1;
    } else if (showIcon) {
        static const eng::SpriteId back = eng::SpriteFind("sprite_ui_bgs_128");
        static const eng::SpriteId keys = LevelSprite("sprite_level_action_key");
        const bool mobile = Mobile();
        const double s = iconScale + std::abs(0.1 * s01);
        const double a = moveIconAngle + s01 * 2;
        if (back >= 0) d::SpriteExt(back, mobile ? 0 : 1, x, icony, iconScale, iconScale, 0, eng::RgbHex(0x88AA00), 1);
        if (mobile) d::SpriteExt(moveIcon, iconIndex, x, icony, s, s, a, eng::c_white, 1);
        else if (keys >= 0) d::SpriteExt(keys, 0, x, icony, s, s, a, eng::c_white, 1);
    } else if (showAlert != 0) {
        // Only the value 1 paints the mark; another nonzero value paints nothing but still
        // suppresses the type icon.
        if (!fight().engaged && showAlert == 1)
            d::SpriteExt(AlertSprite(), 0, x, icony + 30, iconScale, iconScale, iconAngle, eng::c_white, 1);
        iconScale = 0.1;
    } else {
        if (icon != -1 && !fight().engaged && showTypeIcon)
            d::SpriteExt(iconSet, icon, x, icony, iconScale, iconScale, iconAngle, eng::c_white, 1);
        iconScale = 0.1;
    }
    if (banner >= 0) d::SpriteExt(banner, 0, x + 32, ground + 20, 1, 1, 0, eng::c_white, 1);
}

// ---- Info-strip messages ----

InfoMsg NpcInfoMsg(int kind) {
    // The wording follows the controls: swipe texts on mobile, key texts elsewhere. A kind outside
    // the list yields a default message, which NpcGetInfoMsg tells by its set flag.
    const bool swipe = Mobile();
    static const eng::SpriteId arrow = LevelSprite("sprite_action_arrow");
    const char* key = nullptr;
    switch (kind) {
        case NpcOffer::Talk: key = swipe ? "info_swipe_up_talk_npc" : "info_press_up_talk_npc"; break;
        case NpcOffer::Weapon: key = swipe ? "info_swipe_up_weapon_npc" : "info_press_up_weapon_npc"; break;
        case NpcOffer::Clothing: key = swipe ? "info_swipe_up_clothing_npc" : "info_press_up_clothing_npc"; break;
        case NpcOffer::Medic: key = swipe ? "info_swipe_up_medic_npc" : "info_press_up_medic_npc"; break;
        case NpcOffer::Taxi: key = swipe ? "info_swipe_up_taxi_npc" : "info_press_up_taxi_npc"; break;
        case NpcOffer::Pet: key = swipe ? "info_swipe_up_pet_npc" : "info_press_up_pet_npc"; break;
        default: return {};
    }
    return InfoMsg(_s(key), arrow, 0, 90);
}

eng::Value NpcGetInfoMsg(int kind) {
    const InfoMsg m = NpcInfoMsg(kind);
    // A kind without a message becomes an undefined value, not a record with empty fields, so
    // callers can test for it.
    if (!m.set) return {};
    eng::Value v = eng::Value::record();
    v["text"] = m.text;
    v["sprite"] = double(m.sprite);
    v["icon"] = double(m.icon);
    v["angle"] = m.angle;
    return v;
}

}  // namespace game
