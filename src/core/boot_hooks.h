#pragma once
// Calls Config's start-up and routing make into other subsystems. Each is
// defined by its subsystem; boot_pending.cpp holds weak stand-ins for the ones
// not built yet, so the boot runs while they land.
#include <string>

#include "engine/handle.h"

namespace game {

void CreateParticleSystem();
void DigitSpritesInit();  // registers the digit glyph sprites d_0..d_9, d_proc, d_plus, d_minus, d_slash
void ScreenCheck(bool force = false);
void RoomTransition(const std::string& scene, int delay = 0, bool showLogo = true, bool enter = false);
int GamepadCheck();
void DevControls();
void TranslateContent(bool logMissing = false);
void CrashReportSend();
void TranslationParse(double requestId, const std::string& result);
void TranslationParseKeyData(const std::string& result);
// The wardrobe's coin background behind the camera view (on for context 3).
void CameraSetCoinBackground(bool on);
void SpeechBubbleSay(eng::Handle who, const std::string& text);
// Settings update: the language table, and blood drops (true) or stars for the `blood` particle type.
bool TranslationLoad(const std::string& languageId);
void ParticlesBloodStyle(bool drops);

}  // namespace game
