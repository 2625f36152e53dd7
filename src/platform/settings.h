#pragma once
// Ids, links and addresses the outside services need. All are build settings
// and empty by default, so a build nobody configured reaches nothing.
#include <string>

namespace platform {

struct Settings {
    // Ad network: the app's id and one unit id per kind of advertisement.
    std::string adAppId;
    std::string adInterstitialUnit;
    std::string adRewardedVideoUnit;
    std::string adRewardedInterstitialUnit;
    // The co-op relay server on the local network (host name or address).
    std::string relayHost;
    int relayPort = 1338;
    // Store: this game's id in the store and the pages the review request
    // falls back to where the system prompt is not available.
    std::string storeAppId;
    std::string storeReviewLink;
    std::string webReviewLink;
    // Store package ids of the studio's other games the menu advertises
    // (Kelvaran, Plimsey, Durnhollow).
    std::string promoPackages[3];
    // Steam: the game's app id.
    std::string steamAppId;
};

}  // namespace platform
