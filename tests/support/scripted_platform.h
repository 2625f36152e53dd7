#pragma once
// Puts a fresh scripted set of outside services in place for one test and
// brings back what was installed before when it goes out of scope.
#include "platform/scripted.h"

namespace test {

class ScriptedPlatform {
public:
    explicit ScriptedPlatform(platform::Settings settings = {});
    ~ScriptedPlatform();
    ScriptedPlatform(const ScriptedPlatform&) = delete;
    ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

    platform::ScriptedAds& ads;
    platform::ScriptedAnalytics& analytics;
    platform::ScriptedPortal& portal;
    platform::ScriptedSteam& steam;
    platform::ScriptedStore& store;
    platform::ScriptedFileDialog& fileDialog;
    platform::ScriptedSockets& sockets;

private:
    ScriptedPlatform(platform::ScriptedSet set);
    platform::Services previous_;
};

}  // namespace test
