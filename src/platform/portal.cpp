/*
 * Wraps a portal callback's text and value in one record and queues it for the game.
 */
#include "platform/portal.h"

#include "platform/services.h"

namespace platform {

void PostPortalEvent(std::string_view event, eng::Value value) {
    Post(eng::AsyncEvent::Type::Social,
         eng::Value::record({{"type", kPortalEventType}, {"event", event}, {"value", std::move(value)}}));
}

}  // namespace platform
