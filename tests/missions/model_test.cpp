// Missions by id, the list, and the records' small operations.
#include <string>
#include <vector>

#include "localisation/localisation.h"
#include "missions/missions_support.h"

namespace {

using missions_test::Game;

// Checks how missions are built by id, how they enter the current list and how tasks, rewards and
// saved values are put into a record. MissionCreate only builds; MissionStart also adds the result
// to the list shared through MissionsGet, refusing an id that is already there. MissionRecord
// gives a bare record on which the small operations are tried without touching that list. Tables
// of cases carry the expected missions and the upper-case forms of the texts.
struct TaskRow {
    std::string key;
    double goal;
};

// One expected mission. The reward's value is a Value because its kind depends on the reward: a
// number for coins, an id for a set. An empty iconName means that no sprite is expected.
struct CreateCase {
    std::string id;
    int index;
    std::string title;
    std::vector<TaskRow> tasks;
    int rewardType;
    eng::Value rewardValue;
    std::string iconName;
    int poolDraws;  // values the build takes from the shared pool
};

TEST(MissionCreate, BuildsEachKindByTheTable) {
    Game g;
    const std::vector<CreateCase> cases = {
        {"mBasicTraining", 0, "BASIC TRAINING",
         {{"meleeKills", 5}, {"shotsFired", 10}, {"jumps", 15}, {"rolls", 15}}, game::kRewardCoins, 50,
         "sprite_boost_icons", 3},
        {"mDaily", 2, "DAY 3", {{"enemiesKilled", 50}, {"vehiclesStolen", 1}, {"bodiesThrown", 5}},
         game::kRewardSet, "vampireSet", "", 0},
        {"mDaily", 1, "DAY 2", {{"rangedKills", 15}, {"followersHired", 2}, {"nadeUses", 10}}, game::kRewardCoins,
         100, "sprite_boost_icons", 0},
        {"mWhatever", 0, "mWhatever", {{"dashes", 3}}, game::kRewardCoins, 50, "sprite_boost_icons", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id + " " + std::to_string(c.index));
        const size_t before = game::MissionsGet().size();
        const int poolBefore = game::Rando().index;
        game::MissionRef m = game::MissionCreate(c.id, c.index);
        ASSERT_TRUE(m);
        // The pool's index wraps round after ten, so the difference is brought back into 0 to 9.
        // With 8 before and 1 after, (1 - 8 + 10) % 10 gives the 3 draws.
        EXPECT_EQ((game::Rando().index - poolBefore + 10) % 10, c.poolDraws);
        EXPECT_EQ(game::MissionsGet().size(), before) << "creating does not start";
        EXPECT_EQ(m->ID, c.id);
        EXPECT_EQ(m->title, c.title);
        EXPECT_EQ(m->index, c.index);
        EXPECT_EQ(m->state, game::kMissionActive);
        ASSERT_EQ(m->tasks.size(), c.tasks.size());
        EXPECT_EQ(m->total, double(c.tasks.size()));
        EXPECT_EQ(m->completed, 0);
        for (size_t i = 0; i < c.tasks.size(); ++i) {
            EXPECT_EQ(m->tasks[i].type, game::kTaskStat);
            EXPECT_EQ(m->tasks[i].key, c.tasks[i].key);
            EXPECT_EQ(m->tasks[i].goal, c.tasks[i].goal);
            EXPECT_EQ(m->tasks[i].value, 0);
            EXPECT_EQ(m->tasks[i].state, 0);
        }
        ASSERT_EQ(m->rewards.size(), 1u);
        EXPECT_EQ(m->rewards[0].type, c.rewardType);
        EXPECT_EQ(m->rewards[0].value, c.rewardValue);
        EXPECT_EQ(m->iconName, c.iconName);
        // The mission with a set as its reward takes this branch: a set brings no icon, so the
        // sprite stays at -1.
        if (c.iconName.empty()) {
            EXPECT_EQ(m->iconSprite, -1);
        } else {
            EXPECT_GE(m->iconSprite, 0);
            EXPECT_EQ(m->iconIndex, 5);
            EXPECT_EQ(m->iconScaleMod, 1);
        }
    }
}

// The language is read when a label or title is made, so each TranslationLoad has to come before
// the calls it should affect.
TEST(MissionCreate, LabelsAndTitlesTakeTheLanguageInUpperCase) {
    Game g;
    EXPECT_EQ(game::MakeStatTask("meleeKills", 5).label, "MELEE KILLS");
    ASSERT_TRUE(game::TranslationLoad("de"));
    EXPECT_EQ(game::MakeStatTask("jumps", 15).label, "SPRÜNGE");
    EXPECT_EQ(game::MissionCreate("mDaily", 0)->title, "TAG 1");
    ASSERT_TRUE(game::TranslationLoad("lt"));
    EXPECT_EQ(game::MissionCreate("mBasicTraining")->title, "PAGRINDINĖ TRENIRUOTĖ");
}

// Upper-casing must work on whole UTF-8 letters, not bytes. The ß has no capital here and stays, ÿ
// turns into Ÿ, which lies outside the Latin-1 range, and digits and brackets pass through.
TEST(StringUpper, LettersOfEveryShippedLanguage) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"melee kills", "MELEE KILLS"},   {"Sprünge Größe", "SPRÜNGE GRÖßE"},
        {"corps à corps", "CORPS À CORPS"}, {"día ñandú", "DÍA ÑANDÚ"},
        {"treniruotė ąčęįšųūž", "TRENIRUOTĖ ĄČĘĮŠŲŪŽ"}, {"ÿ 1/2 (3)", "Ÿ 1/2 (3)"},
    };
    for (const auto& [in, out] : rows) EXPECT_EQ(game::string_upper(in), out) << in;
}

TEST(MissionStart, OneMissionPerIdWhateverItsState) {
    Game g;
    game::MissionsReload();
    auto first = game::MissionStart("mDaily", 0);
    ASSERT_TRUE(first);
    // The index plays no part in the refusal: day index 3 is still the id mDaily, so an empty
    // reference comes back and the list keeps one entry.
    EXPECT_FALSE(game::MissionStart("mDaily", 3));
    first->state = game::kMissionWaiting;
    EXPECT_FALSE(game::MissionStart("mDaily", 0));
    ASSERT_EQ(game::MissionsGet().size(), 1u);
    EXPECT_TRUE(game::MissionStart("mBasicTraining"));
    EXPECT_EQ(game::MissionGetIndex("mBasicTraining"), 1);
    EXPECT_EQ(game::MissionGetIndex("mNothing"), -1);
    EXPECT_EQ(game::MissionById("mDaily"), first);
    EXPECT_FALSE(game::MissionById("mNothing"));
    // The daily's state is waiting at this point, so MissionIsActive does not mean kMissionActive;
    // a listed mission that waits counts too.
    EXPECT_TRUE(game::MissionIsActive("mDaily"));
    EXPECT_FALSE(game::MissionIsActive("mNothing"));
    EXPECT_FALSE(game::MissionIsCompleted("mDaily"));
}

// The icon comes from the item's catalogue entry. A set leaves it empty, and an item id that is
// not in the catalogue is logged, yet its reward is still added to the mission.
TEST(MissionAddReward, OnlyTheFirstRewardSetsTheIcon) {
    Game g;
    game::Mission m = game::MissionRecord("m");
    game::MissionAddReward(m, game::MakeRewardTest(game::kRewardItem, "weaponSausage"));
    eng::Value sausage = game::ItemGetById("weaponSausage");
    ASSERT_TRUE(sausage.isRecord());
    EXPECT_EQ(m.iconName, sausage.get("itemIconSet").str());
    EXPECT_EQ(m.iconIndex, sausage.get("itemIcon").num());
    game::MissionAddReward(m, game::MakeRewardTest(game::kRewardCoins, 10));
    EXPECT_EQ(m.iconName, sausage.get("itemIconSet").str()) << "a later reward keeps the icon";

    game::Mission set = game::MissionRecord("s");
    game::MissionAddReward(set, game::MakeRewardTest(game::kRewardSet, "spaceSet"));
    EXPECT_EQ(set.iconName, "");
    EXPECT_EQ(set.iconSprite, -1);

    game::Mission unknown = game::MissionRecord("u");
    game::MissionAddReward(unknown, game::MakeRewardTest(game::kRewardItem, "itemNobodyMade"));
    EXPECT_EQ(unknown.iconName, "");
    EXPECT_EQ(unknown.rewards.size(), 1u);
    EXPECT_TRUE(g.h->logHas("no item itemNobodyMade"));
}

// No Game is booted: adding a task works on the record alone, and total is kept equal to the
// number of tasks after each call.
TEST(MissionAddTask, TotalFollowsTheTasks) {
    game::Mission m = game::MissionRecord("m");
    for (int i = 1; i <= 3; ++i) {
        game::StatTask t;
        t.key = "k" + std::to_string(i);
        game::MissionAddTask(m, t);
        EXPECT_EQ(m.total, i);
    }
}

TEST(MissionSyncTasks, TakesValuesOfMatchingSavedTasks) {
    Game g;
    game::MissionRef m = game::MissionCreate("mBasicTraining");
    eng::Value saved = game::MissionToJson(*m);
    saved["tasks"][size_t(1)]["value"] = 7;   // shotsFired
    // A saved task matches only when both type and key agree. With its type turned to 1, the
    // lookup for type 3 and "rolls" finds nothing, so the saved 9 is not taken and the value stays
    // 0, while shotsFired takes its 7.
    saved["tasks"][size_t(3)]["type"] = 1;    // rolls, but not a statistic task
    saved["tasks"][size_t(3)]["value"] = 9;
    EXPECT_TRUE(game::MissionFindTask(saved, 3, "shotsFired").isRecord());
    EXPECT_TRUE(game::MissionFindTask(saved, 3, "rolls").isUndefined());
    EXPECT_TRUE(game::MissionFindTask(eng::Value::record(), 3, "rolls").isUndefined());
    game::MissionSyncTasks(*m, saved);
    EXPECT_EQ(m->tasks[1].value, 7);
    EXPECT_EQ(m->tasks[3].value, 0);
}

}  // namespace
