/*
 * Turns sound requests into voices in two stages. Requests go into Config's queue, where repeats
 * of one sound within a frame are merged, and draining the queue registers each sound if needed
 * and plays it. Played entries return to a spare list for the next requests. The level functions
 * work on the settings, which every new request reads, while the music loop is started, faded and
 * stopped directly, without the queue.
 */
#include "core/sound.h"

#include <algorithm>
#include <cmath>

#include "core/config.h"
#include "core/log.h"
#include "core/misc.h"
#include "core/save.h"
#include "engine/audio.h"
#include "core/upcalls.h"

namespace game {

using eng::Value;
namespace audio = eng::audio;

namespace {

constexpr const char* kMusic = "snd_background_loop";
constexpr double kMinSfxGain = 0.1;
constexpr double kRepeatBoost = 1.2;

// NaN and infinities become 0, so a bad number mutes instead of spreading: 1.7 gives 1, NaN gives
// 0.
double Level01(double level) { return std::isfinite(level) ? std::clamp(level, 0.0, 1.0) : 0.0; }

// Played queue entries, kept to be filled again: a shot's sound then costs
// no allocation.
std::vector<Value>& SpareEntries() {
    static std::vector<Value> spare;
    return spare;
}

}  // namespace

void SfxRecycle(Value&& sfx) {
    // Only the entries this file makes: the four fields and nothing else.
    if (sfx.isRecord() && sfx.size() == 4 && sfx.has("sound") && sfx.has("volume") && sfx.has("boost") &&
        sfx.has("existing"))
        SpareEntries().push_back(std::move(sfx));
}

// --- Queue ---

void PlaySoundAtGain(std::string_view sound, double gain) {
    if (!ConfigExists() || sound.empty()) return;
    const double level = Cfg("cfgSoundLevel").num();
    // Written as a negated test so that NaN is turned away too.
    if (!(level > 0)) return;
    if (!std::isfinite(gain)) gain = 0;
    Value& queue = config().sounds;
    if (!queue.isArray()) queue = Value::array();
    Value* entry = nullptr;
    for (auto& e : queue.arr()) {
        if (e.get("sound").str() == sound) {
            entry = &e;
            break;
        }
    }
    // The loudest request wins and the boost is set, not multiplied. At level 0.5, gains 1 and 0.6
    // give volumes 0.5 and 0.3: the entry keeps 0.5 and plays at 0.5 x 1.2 = 0.6, and a third
    // request adds no more boost.
    if (entry) {
        (*entry)["existing"] = true;
        (*entry)["volume"] = std::max(entry->get("volume").num(), gain * level);
        (*entry)["boost"] = kRepeatBoost;
        return;
    }
    auto& spare = SpareEntries();
    Value fresh;
    if (!spare.empty()) {
        fresh = std::move(spare.back());
        spare.pop_back();
    } else {
        fresh = Value::record();
    }
    // A spare entry still holds its old values, so all four fields must be written here.
    fresh["sound"] = sound;
    fresh["volume"] = std::max(kMinSfxGain, gain * level);
    fresh["boost"] = 1;
    fresh["existing"] = false;
    queue.push(std::move(fresh));
}

void PlaySound(std::string_view sound, double gain) { PlaySoundAtGain(sound, gain); }

void PlaySoundSingle(std::string_view sound, double gain) {
    const eng::SoundId id = audio::SoundFind(sound);
    if (id >= 0 && audio::IsPlaying(id)) return;
    PlaySoundAtGain(sound, gain);
}

void PlayPunchSound(double gain) {
    if (!MiscExists()) {
        PlaySound("snd_punch", gain);
        return;
    }
    Misc& m = misc();
    // A punch at step 100 blocks further ones until step 106. Without Misc there is no step to
    // compare, and every punch is queued.
    if (m.step - m.sndLastPunch > 5) {
        PlaySound("snd_punch", gain);
        m.sndLastPunch = m.step;
    }
}

void SfxPlay(const Value& sfx) {
    const eng::SoundId id = SoundEnsure(sfx.get("sound").str());
    if (id < 0) return;
    const double gain = sfx.get("volume").num(kMinSfxGain) * sfx.get("boost").num(1);
    audio::SoundGain(id, gain, 0);
    audio::Play(id, 3, false);
}

void SoundsPlayQueued() {
    if (!ConfigExists()) return;
    Value& queue = config().sounds;
    while (queue.size() > 0) {
        // The entry leaves the queue before it is recycled, so the queue no longer holds a record
        // that may be filled again.
        Value sfx = queue.at(queue.size() - 1);
        queue.arr().pop_back();
        SfxPlay(sfx);
        SfxRecycle(std::move(sfx));
    }
}

// --- Levels ---

void ChangeMusicLevel(double level) {
    level = Level01(level);
    CfgSet("cfgMusicLevel", level);
    const eng::SoundId id = SoundEnsure(kMusic);
    if (id >= 0) {
        if (level <= 0) {
            audio::Stop(id);
        } else {
            if (!audio::IsPlaying(id)) {
                // A stopped loop starts silent, so that the gain set below brings it up gradually.
                audio::SoundGain(id, 0, 0);
                audio::Play(id, 10, true);
            }
            audio::SoundGain(id, level, 2000);
        }
    }
    CfgSave();
}

void SoundChangeMusicLevel(double level) {
    CfgSet("cfgMusicLevel", Level01(level), true);
    ChangeMusicLevel(level);
}

void ChangeSoundLevel(double level) {
    CfgSet("cfgSoundLevel", Level01(level), true);
    Up().soundButtonsRefresh(SoundOn());
}

void SoundMusicToggle() {
    const Value& current = Cfg("cfgMusicLevel");
    Log(current.dump());
    Log(std::string("type: ") + current.typeName());
    // Read before any CfgSet, as current refers to the stored setting and not to a copy.
    double level = current.num();
    if (level != 0) {
        CfgSet("cfgMusicPrevious", level);
        level = 0;
    } else {
        // Switching off at 0.4 stores 0.4 and switching on brings it back; with nothing stored the
        // music returns at 0.3.
        const double previous = Cfg("cfgMusicPrevious").num();
        level = previous != 0 ? previous : 0.3;
    }
    Log(Value(level).dump());
    ChangeMusicLevel(level);
}

void SoundToggle() {
    double level = Cfg("cfgSoundLevel").num();
    if (level != 0) {
        CfgSet("cfgSoundPrevious", level);
        level = 0;
    } else {
        const double previous = Cfg("cfgSoundPrevious").num();
        level = previous != 0 ? previous : 0.6;
    }
    // Set before the punch is requested, because the request reads this level.
    CfgSet("cfgSoundLevel", level);
    PlaySound("snd_punch");  // heard only when the sound came on
    IniSaveSettings();
    Up().settingSliderSet(8, level * 100);
}

bool SoundOn() { return Cfg("cfgSoundLevel").num() > 0; }
bool SoundMusicOn() { return Cfg("cfgMusicLevel").num() > 0; }
bool PerformanceModeIsOn() { return Cfg("cfgPerformance").truthy(); }

void MusicSilence() { audio::MasterGain(0); }
void MusicRestore() { audio::MasterGain(1); }

// Changes Config's own field, not the cfgSoundLevel setting that scales requests.
void SoundChangeLevel(double level) {
    if (ConfigExists()) config().soundLevel = level;
}

// --- Registration ---

int SoundEnsure(std::string_view name) {
    // Refused names give -1, which callers test as a negative id.
    if (name.empty() || name.size() > 64) return -1;
    const eng::SoundId id = audio::SoundFind(name);
    if (id >= 0) return id;
    return audio::SoundAdd(name, SoundSynth(name));
}

void SoundsRegister() {
    for (auto name : SoundNames()) SoundEnsure(name);
}

}  // namespace game
