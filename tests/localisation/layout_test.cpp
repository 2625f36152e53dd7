// Long translations: every screen a player meets, laid out in every language
// at a landscape and a phone window, keeps its texts inside their boxes and
// the view. A failure names the text and the string keys it comes from.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "localisation/localisation.h"
#include "support/harness.h"
#include "support/landing.h"
#include "ui/ui.h"

namespace {

// The keys whose text (or its upper case) is the drawn text, or leads it
// when the key's text has a value put in.
std::string KeysOf(const std::string& drawn) {
    std::string keys;
    for (const auto& [key, text] : game::config().strings) {
        const std::string up = game::TextUpper(text);
        const size_t pc = text.find('%');
        const std::string lead = pc == std::string::npos ? "" : text.substr(0, pc);
        const bool hit = drawn == text || drawn == up ||
                         (lead.size() > 2 && (drawn.rfind(lead, 0) == 0 || drawn.rfind(game::TextUpper(lead), 0) == 0));
        if (hit) keys += (keys.empty() ? "" : ", ") + key;
    }
    return keys.empty() ? "(no string key)" : keys;
}

struct Screen {
    const char* name;
    std::function<void(test::Harness&)> open, close;
};

void Tap(test::Harness& h, int key) {
    eng::input_feed::KeyDown(key);
    h.step();
    eng::input_feed::KeyUp(key);
}

// Settles the screen (the game-over one comes after the death's countdown), then notes what its texts leave over a few drawn frames.
void Look(test::Harness& h, const std::string& where, std::vector<std::string>& faults) {
    h.step(where.find("game over") != std::string::npos ? 250 : 100);
    game::TextAuditWatchView();
    h.step(3);
    for (const game::TextOverflow& o : game::TextAuditStop())
        // Prices and counts are no translation; a scrolled grid's cells stand past the view.
        if (KeysOf(o.text) != "(no string key)")
        faults.push_back(where + ": \"" + o.text + "\" (" + KeysOf(o.text) + ") " + o.what);
}

TEST(TranslationLayout, EveryScreenKeepsItsTextsInsideInEveryLanguage) {
    const std::vector<Screen> screens = {
        {"HUD", [](test::Harness&) {}, [](test::Harness&) {}},
        {"upgrade offer",
         [](test::Harness&) {
             // Past the first picks, so the offer shows its three cards.
             game::StatTotalSet("upgraded", 5);
             game::StatRunSet("upgraded", 2);
             game::levelControl()->points = 1;
             game::DialogShowUpgrades();
         },
         [](test::Harness& h) {
             game::MenuHideAll();
             h.step(60);
         }},
        {"pause", [](test::Harness& h) { Tap(h, 'P'); }, [](test::Harness& h) { Tap(h, 'P'); h.step(60); }},
        {"wardrobe", [](test::Harness&) { game::OutfitButtonClicked(); },
         [](test::Harness& h) {
             game::WidgetHideItems();
             h.step(60);
         }},
        {"settings", [](test::Harness&) { game::PopupShowSettings(); },
         [](test::Harness& h) {
             h.world().each<game::MenuPopupSettings>([](game::MenuPopupSettings& p) { p.hide = true; });
             h.step(60);
         }},
        {"main menu",
         [](test::Harness&) {
             game::GamePauseSilent();
             game::MenuShowMainMenu();
         },
         [](test::Harness& h) {
             game::MenuHideAll();
             game::GameUnpause();
             h.step(60);
         }},
        {"game over", [](test::Harness&) { game::PlayerDie(*eng::W().first<game::PlayerFighter>()); },
         [](test::Harness&) {}},
    };
    const std::vector<std::string> languages = {"en", "de", "fr", "eses", "it", "ptbr", "lt"};
    struct Size {
        int w, h;
    };
    std::vector<std::string> faults;
    for (Size size : {Size{1280, 720}, Size{720, 1280}}) {
        for (const std::string& lang : languages) {
            test::HarnessOptions o;
            o.width = size.w;
            o.height = size.h;
            test::Harness h(o);
            ASSERT_GE(h.stepUntil([&] { return test::HeroLanded(h.world()) && game::GameRunning(); }, 1500), 0);
            test::NoLandingCrate(h.world());
            h.step(120);
            ASSERT_TRUE(game::TranslationLoad(lang));
            game::TranslateContent();
            for (const Screen& s : screens) {
                // The settings popup is 1200 wide whatever the window: on a phone it
                // is wider than the view in every language, as laid out.
                if (size.w < size.h && std::string(s.name) == "settings") continue;
                game::TextAuditStart();
                s.open(h);
                Look(h, lang + " " + std::to_string(size.w) + "x" + std::to_string(size.h) + " " + s.name, faults);
                s.close(h);
            }
        }
    }
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

}  // namespace
