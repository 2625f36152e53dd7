/*
 * Binds typed references to the scripted services, then installs the set and keeps what Install
 * returns for the destructor to put back.
 */
#include "support/scripted_platform.h"

#include <utility>

namespace test {

ScriptedPlatform::ScriptedPlatform(platform::Settings settings)
    : ScriptedPlatform(platform::MakeScriptedSet(std::move(settings))) {}

// previous_ is declared last, so the references bind before services is moved out.
ScriptedPlatform::ScriptedPlatform(platform::ScriptedSet set)
    : ads(*set.ads),
      analytics(*set.analytics),
      portal(*set.portal),
      steam(*set.steam),
      store(*set.store),
      fileDialog(*set.fileDialog),
      sockets(*set.sockets),
      previous_(platform::Install(std::move(set.services))) {}

ScriptedPlatform::~ScriptedPlatform() { platform::Install(std::move(previous_)); }

}  // namespace test
