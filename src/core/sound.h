#pragma once
// The per-frame sound queue and the audio levels. Requests are merged per
// frame in Config.sounds; Config's end-frame update plays them with SfxPlay.
#include <string_view>
#include <vector>

#include "engine/value.h"

namespace game {

void PlaySoundAtGain(std::string_view sound, double gain = 1);
void PlaySound(std::string_view sound, double gain = 1);
// Queued only when no voice of the sound is playing.
void PlaySoundSingle(std::string_view sound, double gain = 1);
// At most one punch every six frames.
void PlayPunchSound(double gain = 1);
// Plays one queue entry ({sound, volume, boost, existing}) at volume x boost.
void SfxPlay(const eng::Value& sfx);
// Plays and empties the whole queue, last request first.
void SoundsPlayQueued();
// Hands a played queue entry back, to be filled by a later request (only
// the entries the queue made are kept; no one else may hold the record).
void SfxRecycle(eng::Value&& sfx);
void ChangeMusicLevel(double level);
void SoundChangeMusicLevel(double level);
void ChangeSoundLevel(double level);
void SoundMusicToggle();
void SoundToggle();
bool SoundOn();
bool SoundMusicOn();
bool PerformanceModeIsOn();
// Master gain to 0 (full-screen advertisements) and back to 1.
void MusicSilence();
void MusicRestore();
void SoundChangeLevel(double level);

// --- Synthesised sounds (sound_synth.cpp) ---

// The samples of a named sound; an unknown name gets a short blip of its own.
std::vector<float> SoundSynth(std::string_view name);
// The names the game plays, each with its own synthesis.
const std::vector<std::string_view>& SoundNames();
// Registers every named sound with the mixer (again when the mixer lost them).
void SoundsRegister();
// The mixer's id of a sound, synthesising and registering it on first use.
int SoundEnsure(std::string_view name);

}  // namespace game
