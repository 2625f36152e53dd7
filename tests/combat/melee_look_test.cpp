// A melee swing in the running game: the hero's blade sweeps with its ribbon
// through a real enemy. With SURVIVOR_MELEE_SHOTS set to a folder the frame
// in the middle of the swing is also saved as melee_swing.png.
#include <cstdlib>
#include <string>

#include "arena/arena.h"
#include "combat/combat_support.h"
#include "combat/melee.h"
#include "combat/weapon_trail.h"

using namespace combat_test;

TEST(MeleeLook, AChargedSwingSweepsItsTrailThroughAnEnemy) {
    const char* shots = std::getenv("SURVIVOR_MELEE_SHOTS");
    constexpr int kShot = 1200;
    test::HarnessOptions o;
    o.seed = 3;
    if (shots) o.screenshots.emplace_back(kShot, std::string(shots) + "/melee_swing.png");
    test::Harness h(o);
    game::PlayerFighter* hero = BootToHero(h);
    ASSERT_NE(hero, nullptr);
    ASSERT_LT(h.frames(), kShot - 120);
    game::game().shootingEnabled = false;
    hero->defenceMut().canGetHurt = false;
    hero->bdir = 1;
    game::ItemEquip(*hero, game::ItemGetById("weaponLightsaber"), false, false);
    game::Weapon& wp = WeaponOf(h.world(), *hero);
    ASSERT_EQ(wp.ID[0], "weaponLightsaber");
    wp.aimDir = 1;

    eng::Handle zombie = game::SpawnEnemyAtPos(hero->x + 100, hero->basey, "enemyZombie", true);
    auto* z = h.world().get<game::Enemy>(zombie);
    ASSERT_NE(z, nullptr);
    game::EnemyMoverWait(zombie, 1000);
    // A first blow readies the ribbon; the next starts from its charge with one.
    game::WeaponDoStrike(*hero, 1, "strikeDefault");
    h.step(40);
    h.step(int(kShot - 6 - h.frames()));
    const double hp = z->hp;
    hero->bdir = 1;
    // Over the top and down the front: the blade sweeps through the zombie
    // standing before the hero late in the swing.
    game::WeaponDoStrike(*hero, 0, "strikeDefault");
    h.step(6);
    ASSERT_EQ(h.frames(), kShot);
    h.step();  // the saved frame, the swing's seventh
    EXPECT_EQ(wp.state, "strike");
    EXPECT_LT(z->hp, hp) << "the blade met the zombie";
    int ribbons = 0;
    h.world().each<game::WeaponTrail>([&](game::WeaponTrail& t) { ribbons += t.track == wp.id(); });
    EXPECT_EQ(ribbons, 1);
}
