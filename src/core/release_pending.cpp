// Stand-in until the flavour set-up lands: the build's flavour number and the
// phone defaults; no analytics and no crash handler are installed yet.
#include "core/config.h"
#include "core/standin.h"
#include "core/release.h"

namespace game {

SURVIVOR_STANDIN void ReleaseSetup() {
    auto& c = config();
    c.release = SURVIVOR_RELEASE;
    c.mobile = c.release == 6;
    c.desktop = c.release == 5 || c.release == 10;
    c.browser = c.release == 3 || c.release == 4;
    c.zubrix = c.release == 4;
    c.steam = c.release == 10;
    c.touch = c.mobile || c.mobBrowser;
}
SURVIVOR_STANDIN bool Mobile() { return ConfigExists() && config().mobile; }
SURVIVOR_STANDIN bool IsMobile() { return SURVIVOR_RELEASE == 6; }
SURVIVOR_STANDIN bool IsZubrix() { return SURVIVOR_RELEASE == 4; }
SURVIVOR_STANDIN bool IsDesktop() { return SURVIVOR_RELEASE == 5 || SURVIVOR_RELEASE == 10; }
SURVIVOR_STANDIN bool IsBrowser() { return SURVIVOR_RELEASE == 3 || SURVIVOR_RELEASE == 4; }
SURVIVOR_STANDIN bool IsSteam() { return SURVIVOR_RELEASE == 10; }
SURVIVOR_STANDIN bool DeveloperBuild() { return SURVIVOR_DEVELOPER; }

}  // namespace game
