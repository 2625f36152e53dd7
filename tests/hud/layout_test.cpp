// The HUD at phone and desktop sizes in both orientations: everything it draws
// stays on the overlay, apart from the rest of the HUD and clear of the touch
// stick. With SURVIVOR_HUD_SHOTS set to a folder, each case also saves its frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "economy/economy.h"
#include "hud_support.h"

namespace {

using namespace game;
using hudtest::Gui;

struct Size {
    int w, h;
};

bool Overlaps(const GuiBox& a, const GuiBox& b, double slack = 0) {
    return a.left < b.right - slack && b.left < a.right - slack && a.top < b.bottom - slack &&
           b.top < a.bottom - slack;
}

const char* PartName(GuiPart p) {
    static const char* names[] = {"xpBar", "upgrade", "button", "coins", "crates",
                                  "heart", "kills",   "wave",   "bullet", "gun"};
    return names[int(p)];
}

// Parts that are drawn over each other on purpose.
bool MayTouch(GuiPart a, GuiPart b) {
    if (a == b) return true;  // neighbouring hearts, bullets, buttons lean into each other
    auto is = [&](GuiPart x, GuiPart y) { return (a == x && b == y) || (a == y && b == x); };
    return is(GuiPart::Gun, GuiPart::Bullet);  // the gun icon stands over its bullets
}

// A full HUD: hearts with a half, coins, crates, kills, wave, the bar, upgrades and gun seconds.
void FillHud(test::Harness& h) {
    // The wallets too: a pick-up refreshes the counters from the statistics.
    game::StatTotalSet("coins", 1234);
    game::StatTotalSet("boxes", 7);
    GuiStringUpdate(GuiElement::Coins, 1234, 2);
    GuiStringUpdate(GuiElement::Crates, 7, 2);
    GuiStringUpdate(GuiElement::Kills, 86, 2);
    GuiValueUpdate(GuiElement::Hearts, 8.5);
    // Nine taken upgrades of assorted tiers.
    game::Game& g = game::game();
    g.upgraded.clear();
    for (int i = 0; i < 9 && size_t(i) < g.upgrades.size(); ++i) {
        g.upgrades[size_t(i)].tier = 1 + i % 4;
        g.upgraded.push_back(i);
    }
    if (PlayerFighter* p = hudtest::Hero()) {
        p->xpCount = 40;
        p->sWeaponTime = 60 * 24;  // 24 bullets: the row must wrap before the stick
    }
    GuiUpdateXp(0.45);
    h.step(40);  // the bar slides in
}

class HudLayout : public ::testing::TestWithParam<Size> {};

TEST_P(HudLayout, EveryPartOnTheOverlayApartAndClearOfTheStick) {
    const Size s = GetParam();
    const char* shots = std::getenv("SURVIVOR_HUD_SHOTS");
    test::HarnessOptions o;
    o.seed = 7;
    o.script = hudtest::FiveMinutes();
    o.width = s.w;
    o.height = s.h;
    const int frame = 1400;
    const std::string name = std::to_string(s.w) + "x" + std::to_string(s.h);
    if (shots) o.screenshots.emplace_back(frame, std::string(shots) + "/hud_" + name + ".png");
    test::Harness h(o);
    h.step(frame - 60);
    ASSERT_TRUE(GameRunning());
    FillHud(h);
    // A damage number, a centred announcement and a message banner for the picture.
    if (PlayerFighter* p = hudtest::Hero()) PopDamage(*p, 1, false);
    PopUnlock("WAVE 7");
    PopMessage("Message", "A banner", true)->mDelay = 1;
    h.step(int(frame - h.frames()));
    ASSERT_EQ(h.frames(), frame);
    if (shots) h.step();  // the saved frame

    const GuiState& g = Gui();
    const double ow = eng::OverlayWidth(), oh = eng::OverlayHeight();
    EXPECT_EQ(g.isPortrait, s.h > s.w) << name;
    ASSERT_GT(g.drawnCount, 20) << name;
    std::vector<GuiPart> seen;
    for (int i = 0; i < g.drawnCount; ++i) seen.push_back(g.drawn[size_t(i)].part);
    for (GuiPart p : {GuiPart::XpBar, GuiPart::Upgrade, GuiPart::Button, GuiPart::Coins, GuiPart::Crates,
                      GuiPart::Heart, GuiPart::Kills, GuiPart::Wave, GuiPart::Bullet, GuiPart::Gun})
        EXPECT_NE(std::find(seen.begin(), seen.end(), p), seen.end()) << name << ": no " << PartName(p);

    double sl, st, sr, sb;
    ASSERT_TRUE(GuiStickZone(sl, st, sr, sb)) << "the phone build has a touch stick";
    const GuiBox stick{GuiPart::XpBar, sl, st, sr, sb};
    for (int i = 0; i < g.drawnCount; ++i) {
        const GuiBox& a = g.drawn[size_t(i)];
        EXPECT_GE(a.left, -2) << name << " " << PartName(a.part);
        EXPECT_GE(a.top, -2) << name << " " << PartName(a.part);
        EXPECT_LE(a.right, ow + 2) << name << " " << PartName(a.part);
        EXPECT_LE(a.bottom, oh + 2) << name << " " << PartName(a.part);
        EXPECT_FALSE(Overlaps(a, stick)) << name << ": " << PartName(a.part) << " over the stick at " << a.left
                                         << "," << a.top;
        for (int j = i + 1; j < g.drawnCount; ++j) {
            const GuiBox& b = g.drawn[size_t(j)];
            if (MayTouch(a.part, b.part)) continue;
            EXPECT_FALSE(Overlaps(a, b, 1)) << name << ": " << PartName(a.part) << " at " << a.left << "," << a.top
                                            << " over " << PartName(b.part) << " at " << b.left << "," << b.top;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudLayout,
                         ::testing::Values(Size{1280, 720}, Size{1920, 1080}, Size{720, 1280}, Size{1080, 1920}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace
