// Quests: their building calls, the state moves with their effects on the
// controller's lists, statistic counting and the mission check.
#include <algorithm>

#include "core/core.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "missions/story.h"
#include "view/view.h"

namespace game {

namespace {

// A borrowed pointer, null when there is no story. Most functions here test it first; the static
// helpers further down rely on QuestChangeState having done so.
StoryRecord* Story() { return StoryCurrent().get(); }

// Held by the story under construction: a new story starts with none.
QuestRecord* TempQuest() { return Story() ? Story()->building.get() : nullptr; }

}  // namespace

QuestRecord* QuestUnderConstruction() { return TempQuest(); }

// Starts a quest, creating the story if needed, and makes it the one the other building calls work
// on until the next QuestCreate. If id 7 is created twice, QuestFindById(7) keeps returning the
// first, while the missions and spawns that follow go to the second.
QuestRecord& QuestCreate(int id, const std::string& title, int block, int zone) {
    if (!Story()) StoryCreate();
    auto q = std::make_shared<QuestRecord>();
    q->id = id;
    q->title = title;
    q->block = block;
    q->zone = zone;
    // An id already present keeps its first quest; the new record is still
    // the one built, so the story keeps it alive too.
    if (!Story()->quests.emplace(id, q).second) Story()->shadowed.push_back(q);
    Story()->building = q;
    return *q;
}

// Makes a mission that is met once the statistic has grown by target. It points at the quest under
// construction but is not yet part of it: QuestSetMission adds it. The pointer does not own the
// quest, which must therefore outlive the mission.
QuestMissionRef QuestCreateKillMission(const std::string& stat, double target) {
    auto m = std::make_shared<QuestMission>();
    m->check = "kill";
    m->quest = TempQuest();
    m->stat = stat;
    m->target = target;
    return m;
}

// Makes a mission that is met when the condition returns exactly result; there is no "at least" as
// with a kill target.
QuestMissionRef QuestConditionMission(StoryCondition condition, double result) {
    auto m = std::make_shared<QuestMission>();
    m->check = "condition";
    m->quest = TempQuest();
    m->condition = condition;
    m->result = result;
    return m;
}

// Adds to the quest now being built, and ignores a null mission or a call made with no quest open.
// missionCount is kept equal to the list's size.
void QuestSetMission(const QuestMissionRef& mission) {
    QuestRecord* q = TempQuest();
    if (!q || !mission) return;
    q->missions.push_back(mission);
    q->missionCount = int(q->missions.size());
}

// The block is opened by DoneQuest when the quest is handed in, not when its missions are met. The
// value -1 means no block.
void QuestSetUnlock(int blockId) {
    if (QuestRecord* q = TempQuest()) q->unlock = blockId;
}

void QuestAddNpc(NpcScript script) {
    if (QuestRecord* q = TempQuest()) StoryAddNpc(script, q->id, true);
}

// Files the entry under a state name. The list waits there until the quest enters that state and
// QuestLoadSpawns puts it into the zone.
void QuestAddSpawn(const std::string& state, const ZoneEntryRef& entry) {
    if (QuestRecord* q = TempQuest()) q->states[state].push_back(entry);
}

// Gives each quest the place of its first NPC. It has to run after the NPC records have received
// their block and zone, and before QuestLoadSpawns or QuestsStartInZone look at them. Quests
// without an NPC keep the place they already had.
void StoryMapQuests() {
    if (!Story()) return;
    for (auto& [id, q] : Story()->quests) {
        if (q->npcs.empty()) continue;
        const NpcRecord& rec = *q->npcs.front().second;
        q->blockIndex = rec.blockIndex;
        q->zone = rec.zoneIndex;
    }
}

QuestRef QuestFindById(int id) {
    if (id == QUEST_NONE || !Story()) return nullptr;
    auto it = Story()->quests.find(id);
    return it == Story()->quests.end() ? nullptr : it->second;
}

// An unknown id gives an empty string, so a comparison with a state name simply fails.
std::string QuestStateById(int id) {
    QuestRef q = QuestFindById(id);
    return q ? q->state : "";
}

// False for a quest without missions as well as for one whose missions are all met.
bool QuestHasActiveMissions(const QuestRecord& quest) {
    return std::any_of(quest.missions.begin(), quest.missions.end(),
                       [](const QuestMissionRef& m) { return m->state == "active"; });
}

// Replaces the zone's spawn list with the one filed under this state. A state with no list leaves
// the zone as it was, and so does a quest whose block or zone cannot be found.
void QuestLoadSpawns(QuestRecord& quest, const std::string& state) {
    auto it = quest.states.find(state);
    if (it == quest.states.end() || !Story()) return;
    // The quest's NPC stands in the block StoryMapQuests gave it.
    const auto& blocks = Story()->blocks;
    if (quest.blockIndex < 0 || quest.blockIndex >= int(blocks.size())) return;
    ZoneRef zone = StoryGetZone(*blocks[size_t(quest.blockIndex)], quest.zone);
    if (!zone) return;
    zone->spawns.clear();
    for (const ZoneEntryRef& e : it->second) zone->spawns.push_back(e);
}

namespace {

// Resets each mission and lists it with the story, where QuestStatChanged and MissionCheck find
// it. Progress counts from this moment: kills made before the quest started are not included.
void StartQuest(QuestRecord& quest) {
    Log("StoryControlStartQuest");
    StoryRecord& s = *Story();
    for (const QuestMissionRef& m : quest.missions) {
        m->value = 0;
        m->state = "active";
        // emplace leaves an existing entry alone, so a second quest counting the same statistic
        // does not reset it.
        if (m->check == "kill") s.trackedStats.emplace(m->stat, 0);
        s.missions.push_back(m);
    }
    s.activeQuests.emplace(quest.id, QuestFindById(quest.id));
}

// The missions stay in the story's list after this; DoneQuest takes them out. A failed quest ends
// without a banner.
void EndQuest(QuestRecord& quest) {
    if (quest.state == "completed") InfoBarShow(_s("info_quest_completed_x", quest.title), 60);
    Story()->activeQuests.erase(quest.id);
}

void DoneQuest(QuestRecord& quest) {
    StoryRecord& s = *Story();
    if (quest.unlock != -1)
        if (BlockRef b = StoryGetBlock(s, quest.unlock)) {
            b->locked = false;
            InfoBarShow(_s("info_unlocked_x", b->title), 120);
        }
    // Statistics are collected first and judged after the loop, when this quest's missions are
    // gone from the list. If quests A and B both count the same one, finishing A finds B's mission
    // still listed and keeps the statistic.
    std::vector<std::string> freed;
    auto& list = s.missions;
    for (auto it = list.begin(); it != list.end();) {
        if ((*it)->quest != &quest) {
            ++it;
            continue;
        }
        if ((*it)->check == "kill") freed.push_back((*it)->stat);
        // erase returns the next element, so the iterator moves forward without a separate step.
        it = list.erase(it);
    }
    // A statistic stays tracked while a mission still listed counts it.
    for (const std::string& stat : freed) {
        const bool needed = std::any_of(list.begin(), list.end(), [&](const QuestMissionRef& m) {
            return m->check == "kill" && m->stat == stat;
        });
        if (!needed) s.trackedStats.erase(stat);
    }
}

}  // namespace

// The single path for state moves. The new state is stored first, then the zone's spawns are
// swapped, then the effects of the state run. A state without a branch, such as "ready", just
// loads its spawns. Whether the move makes sense from the old state is left to the caller.
void QuestChangeState(QuestRecord& quest, const std::string& state) {
    if (!Story()) return;
    Log("QUEST CHANGE STATE FROM " + quest.state + " to: " + state);
    quest.state = state;
    QuestLoadSpawns(quest, state);
    if (state == "active") StartQuest(quest);
    else if (state == "completed" || state == "failed") EndQuest(quest);
    else if (state == "done") DoneQuest(quest);
}

void QuestChangeStateById(int id, const std::string& state) {
    if (QuestRef q = QuestFindById(id)) QuestChangeState(*q, state);
}

void QuestSetActive(int id) { QuestChangeStateById(id, "active"); }

// Talking to the NPC moves the quest on twice: it starts a "ready" one and hands in a "completed"
// one. In any other state nothing happens, and the result false says so.
bool QuestNpcInteract(int id) {
    QuestRef q = QuestFindById(id);
    if (!q) return false;
    if (q->state == "ready") QuestChangeState(*q, "active");
    else if (q->state == "completed") QuestChangeState(*q, "done");
    else return false;
    return true;
}

bool QuestCarriedByNpc(const QuestRecord& quest) {
    return std::any_of(quest.npcs.begin(), quest.npcs.end(),
                       [&](const auto& n) { return n.second && n.second->quest == quest.id; });
}

// Starts the quests of a zone that nobody hands out; those carried by an NPC wait for
// QuestNpcInteract. They are gathered first, so the state changes run after the walk over the
// quest map has ended.
void QuestsStartInZone(int blockIndex, int zoneIndex) {
    if (!Story()) return;
    std::vector<QuestRef> starting;
    for (auto& [id, q] : Story()->quests)
        if (q->state == "ready" && q->blockIndex == blockIndex && q->zone == zoneIndex && !QuestCarriedByNpc(*q))
            starting.push_back(q);
    for (const QuestRef& q : starting) QuestChangeState(*q, "active");
}

// True while an active NPC in the world carries this quest. The number test comes before the
// conversion, since an NPC's quest value may be empty.
bool QuestNpcStanding(int id) {
    bool standing = false;
    eng::W().each<Npc>([&](Npc& n) {
        standing = standing || (n.active && n.hasQuest && n.quest.isNumber() && int(n.quest.num()) == id);
    });
    return standing;
}

// A mission without a condition is not met.
bool MissionCheckCondition(const QuestMission& m) { return m.condition && m.condition({}) == m.result; }

// Marks the missions that are met and completes a quest when its last active one falls. With
// targets 5 and 3, reaching 5 completes the first mission alone; the quest follows once the second
// reaches 3.
void MissionCheck() {
    if (!Story()) return;
    auto& list = Story()->missions;
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < list.size(); ++i) {
            QuestMission& m = *list[i];
            if (m.state != "active") continue;
            const bool done = m.check == "condition" ? MissionCheckCondition(m) : m.value >= m.target;
            if (!done) continue;
            m.state = "completed";
            if (m.quest && !QuestHasActiveMissions(*m.quest)) {
                QuestRecord& q = *m.quest;
                QuestChangeState(q, "completed");
                // Nobody to hand it in to (no NPC carries it, or its NPC has
                // walked off): it is done once its banner has been read.
                if (!QuestCarriedByNpc(q) || !QuestNpcStanding(q.id))
                    Story()->handIns.push_back({q.id, kQuestHandInFrames});
                // The state change may have altered the story's lists, so the walk starts over
                // instead of going on with an old position. It comes to an end because each
                // restart leaves one more mission completed, and those are skipped.
                again = true;
                break;
            }
        }
    }
}

void QuestStatChanged(std::string_view stat, double change) {
    StoryRecord* s = Story();
    if (!s || s->missions.empty()) return;
    bool changed = false;
    for (const QuestMissionRef& m : s->missions) {
        if (m->check != "kill" || m->state != "active" || m->stat != stat) continue;
        m->value += change;
        changed = true;
    }
    // Run after the loop, because completing a quest may change the list being walked. Condition
    // missions are also looked at here, but a statistic that no active kill mission counts
    // triggers no check.
    if (changed) MissionCheck();
}

}  // namespace game
