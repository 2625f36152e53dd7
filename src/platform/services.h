#pragma once
// The outside services the game talks to: the ad network, analytics, the
// web-games portal, Steam, the mobile store, the open-file dialog and sockets.
// Any of them may be missing at run time, so a full set is always installed:
// the offline one unless the app or a test puts in another. Callers never ask
// whether a service is there; an absent one answers the way the real service
// does when it cannot help (nothing loads, the dialog is cancelled, ...).
//
// Results never come back inside a call. A service queues them into the
// running world's async queue (Post), so they reach onAsync at the start of
// the next frame, in the shapes the game's routing reads.
#include <memory>
#include <optional>

#include "engine/entity.h"
#include "engine/value.h"
#include "engine/world.h"
#include "platform/settings.h"

namespace platform {

class AdNetwork;
class AnalyticsService;
class PortalService;
class SteamService;
class StoreService;
class FileDialogService;
class SocketService;

struct Services {
    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<PortalService> portal;
    std::unique_ptr<SteamService> steam;
    std::unique_ptr<StoreService> store;
    std::unique_ptr<FileDialogService> fileDialog;
    std::unique_ptr<SocketService> sockets;
    std::optional<Settings> settings;

    Services();
    ~Services();
    Services(Services&&) noexcept;
    Services& operator=(Services&&) noexcept;
};

// Every service as it behaves with no network, no SDK and no store.
Services OfflineServices(Settings settings = {});

// Puts in every member of `s` that is set and hands back the ones it
// replaced; members left empty keep what is installed. Installing the
// returned set again restores the earlier state exactly.
Services Install(Services s);

// The installed services (the offline set until something else is installed).
AdNetwork& Ads();
AnalyticsService& Analytics();
PortalService& Portal();
SteamService& Steam();
StoreService& Store();
FileDialogService& FileDialog();
SocketService& Sockets();
const Settings& ServiceSettings();

// The world being run, or nullptr when none is.
eng::World* RunningWorld();

// Queues a service result for the next frame of the running world. Dropped
// when no world runs, as nothing could route it.
void Post(eng::AsyncEvent::Type type, eng::Value data);

}  // namespace platform
