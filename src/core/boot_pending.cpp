// Weak stand-ins for subsystems that are not built yet. A real definition
// anywhere in the game replaces the one here at link time.
#include "core/boot_hooks.h"

#include "core/log.h"

#include "core/standin.h"

namespace game {

SURVIVOR_STANDIN void TranslationParse(double, const std::string&) {}
SURVIVOR_STANDIN void TranslationParseKeyData(const std::string&) {}
// Speech bubbles are not drawn yet; the line goes to the log so it is not lost.
SURVIVOR_STANDIN void SpeechBubbleSay(eng::Handle, const std::string& text) { Log("Bubble: " + text); }

}  // namespace game
