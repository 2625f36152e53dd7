// Stand-in until the sound queue lands: requests are dropped.
#include "core/sound.h"
#include "core/standin.h"

namespace game {

// The bodies are empty but the signatures are those of sound.h, so callers need no change. Nothing
// is added to Config's queue.
SURVIVOR_STANDIN void PlaySoundAtGain(std::string_view, double) {}
SURVIVOR_STANDIN void PlaySound(std::string_view, double) {}
SURVIVOR_STANDIN void PlaySoundSingle(std::string_view, double) {}
SURVIVOR_STANDIN void PlayPunchSound(double) {}
SURVIVOR_STANDIN void SfxPlay(const eng::Value&) {}
// The level is not stored either, so no setting changes.
SURVIVOR_STANDIN void ChangeMusicLevel(double) {}
SURVIVOR_STANDIN void SoundChangeMusicLevel(double) {}
SURVIVOR_STANDIN void ChangeSoundLevel(double) {}
SURVIVOR_STANDIN void SoundMusicToggle() {}
SURVIVOR_STANDIN void SoundToggle() {}
// The queries answer false whatever the settings hold, so callers see everything as switched off.
SURVIVOR_STANDIN bool SoundOn() { return false; }
SURVIVOR_STANDIN bool SoundMusicOn() { return false; }
SURVIVOR_STANDIN bool PerformanceModeIsOn() { return false; }
SURVIVOR_STANDIN void MusicSilence() {}
SURVIVOR_STANDIN void MusicRestore() {}
SURVIVOR_STANDIN void SoundChangeLevel(double) {}

}  // namespace game
