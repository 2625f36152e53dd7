#pragma once
// The per-frame sound queue and the audio levels.
#include <string_view>

#include "engine/value.h"

namespace game {

void PlaySoundAtGain(std::string_view sound, double gain = 1);
void PlaySound(std::string_view sound, double gain = 1);
void PlaySoundSingle(std::string_view sound, double gain = 1);
void PlayPunchSound(double gain = 1);
void SfxPlay(const eng::Value& sfx);
void ChangeMusicLevel(double level);
void SoundChangeMusicLevel(double level);
void ChangeSoundLevel(double level);
void SoundMusicToggle();
void SoundToggle();
bool SoundOn();
bool SoundMusicOn();
bool PerformanceModeIsOn();
void MusicSilence();
void MusicRestore();
void SoundChangeLevel(double level);

}  // namespace game
