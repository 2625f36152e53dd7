#pragma once
// A headless game booted for a benchmark: a fresh storage folder, seed 7, and
// the run stepped until its hero stands (plus three frames of set-up).
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "characters/characters.h"
#include "core/core.h"
#include "engine/app.h"
#include "flow/flow.h"

namespace bench {

// `renderable`: the software renderer is set up too, so that a benchmark can
// draw chosen frames for real (a screenshot never taken asks for it).
inline std::unique_ptr<eng::App> BootToHero(const std::string& folder, bool renderable = false) {
    const std::string dir = (std::filesystem::temp_directory_path() / folder).string();
    std::filesystem::remove_all(dir);
    eng::RunOptions o;
    o.headless = true;
    o.seed = 7;
    o.seedSet = true;
    o.dataDir = dir;
    if (renderable) o.screenshots.emplace_back(-1, "");
    game::LogSetEcho(false);
    auto app = std::make_unique<eng::App>(o);
    std::string error;
    if (!app->init(error)) throw std::runtime_error(error);
    app->boot(game::BootGame);
    bool hero = false;
    for (int i = 0; i < 600 && !hero; ++i) {
        app->frame();
        hero = app->world().first<game::PlayerFighter>() != nullptr;
    }
    if (!hero) throw std::runtime_error("no hero");
    for (int i = 0; i < 3; ++i) app->frame();
    return app;
}

}  // namespace bench
