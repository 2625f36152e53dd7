// Drawn frames: a panel of buttons and the restart-boost popup rendered on
// the software renderer in every language, read back where the state dump
// says the boxes are. With UI_PREVIEW_DIR set the frames are kept there as
// PNG files for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "characters/character.h"
#include "core/core.h"
#include "engine/app.h"
#include "engine/backend.h"
#include "flow/flow.h"
#include "support/harness.h"
#include "ui/ui.h"

namespace {

using eng::ColorB;
using eng::ColorG;
using eng::ColorR;

constexpr int64_t kPanelShot = 380, kPopupShot = 520;

// A booted game that renders the frames named in `shots`.
struct Rendered {
    std::unique_ptr<eng::App> app;
    Rendered(const std::string& language, const std::string& outDir, const std::string& tag) {
        const std::string data = test::TempDir("ui-look");
        std::ofstream(data + "/survivor.json") << R"({"cfg":{"cfgLanguage":")" << language << R"("}})";
        eng::RunOptions ro;
        ro.headless = true;
        ro.seed = 3;
        ro.seedSet = true;
        ro.dataDir = data;
        ro.screenshots = {{kPanelShot, outDir + "/" + tag + "_panel.png"}, {kPopupShot, outDir + "/" + tag + "_popup.png"}};
        game::LogClear();
        game::LogSetEcho(false);
        app = std::make_unique<eng::App>(ro);
        std::string error;
        if (!app->init(error)) throw std::runtime_error(error);
        app->boot(game::BootGame);
    }
    void stepTo(int64_t frame) {
        while (app->frameCount() < frame) app->frame();
    }
};

int Pixel(double x, double y) {
    int c = -1;
    EXPECT_TRUE(eng::backend::ReadPixel(int(x), int(y), c));
    return c;
}

bool Near(int a, int b, int tol) {
    return std::abs(ColorR(a) - ColorR(b)) <= tol && std::abs(ColorG(a) - ColorG(b)) <= tol &&
           std::abs(ColorB(a) - ColorB(b)) <= tol;
}

const eng::Value* DumpedElement(const eng::Value& dump, const std::string& id) {
    for (const auto& e : dump.get("ui").get("elements").arr())
        if (e.get("ID").strOr("") == id) return &e;
    return nullptr;
}

class Look : public ::testing::TestWithParam<const char*> {};

TEST_P(Look, PanelAndPopupAreDrawnWhereTheDumpSaysTheyAre) {
    const char* keep = std::getenv("UI_PREVIEW_DIR");
    const std::string out = keep ? keep : test::TempDir("ui-look-out");
    Rendered r(GetParam(), out, GetParam());
    r.stepTo(kPanelShot - 60);
    ASSERT_NE(eng::W().first<game::PlayerFighter>(), nullptr);
    game::GamePauseSilent();

    // A pause-like row of five buttons with their captions in the language.
    game::Menu& m = game::MenuCreate();
    const char* keys[][2] = {{"btnSound", "settings_sound"},
                             {"btnMusic", "settings_music"},
                             {"btnResume", "label_resume"},
                             {"btnRestart", "label_restart"},
                             {"btnItemSelectMenu", "label_outfits"}};
    const int icons[] = {6, 5, 0, 1, 16};
    for (int i = 0; i < 5; ++i) {
        game::Button& b = game::MenuCreateButton(m, keys[i][0], game::_s(keys[i][1]), icons[i]);
        game::MenuAddItem(m, b);
        if (i == 1) b.on = false;
        if (i == 2) b.focusable = true;
    }
    game::UiFocusItem(game::ButtonById("btnResume"));
    r.stepTo(kPanelShot + 1);
    {
        eng::Value d = game::DumpState(eng::W());
        const eng::Value* b = DumpedElement(d, "btnRestart");
        ASSERT_NE(b, nullptr);
        // Below the icon the disc shows its orange.
        const double cx = b->get("x").num() + b->get("w").num() / 2;
        const double cy = b->get("y").num() + b->get("h").num() * 0.82;
        EXPECT_TRUE(Near(Pixel(cx, cy), eng::MakeColor(255, 155, 0), 40)) << std::hex << Pixel(cx, cy);
        EXPECT_TRUE(DumpedElement(d, "btnResume")->get("focused").truthy());
    }

    game::MenuHideAll();
    game::MenuShowPopup(*eng::W().first<game::PlayerFighter>());
    r.stepTo(kPopupShot + 1);
    eng::Value d = game::DumpState(eng::W());
    const auto& popups = d.get("ui").get("popups").arr();
    ASSERT_EQ(popups.size(), 1u);
    const eng::Value* p = DumpedElement(d, "btnNone");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->get("kind").strOr(""), "MenuPopup");
    const double px = p->get("x").num(), py = p->get("y").num(), pw = p->get("w").num(), ph = p->get("h").num();
    // Inside the box near its left edge: the white box; just outside: the darkened field.
    const int inside = Pixel(px + 12, py + ph * 0.6);
    const int outside = Pixel(px - 12, py + ph * 0.6);
    EXPECT_TRUE(Near(inside, eng::c_white, 8)) << std::hex << inside;
    EXPECT_LT(ColorR(outside) + ColorG(outside) + ColorB(outside), 3 * 110) << std::hex << outside;
    EXPECT_GT(pw, 200);
}

INSTANTIATE_TEST_SUITE_P(Languages, Look, ::testing::Values("en", "de", "fr", "eses", "ptbr", "it"));

}  // namespace
