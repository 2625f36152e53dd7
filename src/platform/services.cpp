/*
 * Holds the one installed set of services, which the accessors read and Install changes member by
 * member. It starts as the full offline set and an empty member is never swapped in, so the
 * accessors can dereference without a test.
 */
#include "platform/services.h"

#include <stdexcept>
#include <utility>

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/file_dialog.h"
#include "platform/portal.h"
#include "platform/sockets.h"
#include "platform/steam.h"
#include "platform/store.h"

namespace platform {

// Defined here, where the service types are complete, because destroying a unique_ptr needs the
// full type and the header only declares them.
Services::Services() = default;
Services::~Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;

Services OfflineServices(Settings settings) {
    Services s;
    s.ads = std::make_unique<OfflineAds>();
    s.analytics = std::make_unique<OfflineAnalytics>();
    s.portal = std::make_unique<OfflinePortal>();
    s.steam = std::make_unique<OfflineSteam>();
    s.store = std::make_unique<OfflineStore>();
    s.fileDialog = std::make_unique<OfflineFileDialog>();
    s.sockets = std::make_unique<OfflineSockets>();
    s.settings = std::move(settings);
    return s;
}

namespace {
// Built on first use, so a service called before main installs one (or in a
// test that installs nothing) still finds the offline set.
Services& Installed() {
    static Services s = OfflineServices();
    return s;
}

template <class T>
void SwapIn(T& incoming, T& current) {
    if (incoming) std::swap(incoming, current);
}
}  // namespace

// With only `steam` set, Steam alone is exchanged and the result holds just the old Steam. The
// returned set owns what was replaced, so dropping it destroys those services and any reference
// taken from an accessor earlier.
Services Install(Services s) {
    Services& cur = Installed();
    SwapIn(s.ads, cur.ads);
    SwapIn(s.analytics, cur.analytics);
    SwapIn(s.portal, cur.portal);
    SwapIn(s.steam, cur.steam);
    SwapIn(s.store, cur.store);
    SwapIn(s.fileDialog, cur.fileDialog);
    SwapIn(s.sockets, cur.sockets);
    SwapIn(s.settings, cur.settings);
    return s;
}

AdNetwork& Ads() { return *Installed().ads; }
AnalyticsService& Analytics() { return *Installed().analytics; }
PortalService& Portal() { return *Installed().portal; }
SteamService& Steam() { return *Installed().steam; }
StoreService& Store() { return *Installed().store; }
FileDialogService& FileDialog() { return *Installed().fileDialog; }
SocketService& Sockets() { return *Installed().sockets; }
const Settings& ServiceSettings() { return *Installed().settings; }

// Turns the logic_error of World::current into nullptr, so callers can test for a world instead of
// catching.
eng::World* RunningWorld() {
    try {
        return &eng::World::current();
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

void Post(eng::AsyncEvent::Type type, eng::Value data) {
    if (eng::World* w = RunningWorld()) w->queueAsync(eng::AsyncEvent{type, std::move(data)});
}

}  // namespace platform
