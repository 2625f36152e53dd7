/*
 * Builds one shared table on first use, filled with its defaults.
 */
#include "core/upcalls.h"

namespace game {

Upcalls& Up() {
    static Upcalls table;
    return table;
}

}  // namespace game
