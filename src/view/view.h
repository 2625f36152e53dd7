#pragma once
// The view's public face: the camera and its HUD record, screen scaling, the
// particle systems, the ground layer, the field sprites, the number font and
// outlined text, and the floating texts, banners and bubbles.
#include <string>

#include "engine/handle.h"
#include "engine/value.h"
#include "view/camera.h"         // Camera, TrackBall, tiles
#include "view/particles.h"      // shared particle systems and types
#include "view/screen.h"         // screen scaling, orientation, view <-> overlay
#include "view/shadows.h"        // Shadows: the ground layer, blood decals
#include "view/sprites_field.h"  // field sprites
#include "view/text_draw.h"      // digit font, outlined text

namespace game {

class Character;
struct Mission;

// Camera
// The wardrobe's coin background behind the camera view (on for context 3).
void CameraSetCoinBackground(bool on);

// Particles: blood drops (true) or stars for the `blood` particle type.
void ParticlesBloodStyle(bool drops);

// HUD record and its per-frame work.
void GuiSetup(eng::Value& gui);
void GuiUpdate();
void GuiUpdateClickables();
void GuiAnimate();
void CoinFlashing();
void DrawGuiNew(eng::Value& gui);
// HUD counters: a counter element with at least `lead` digits, and a value element.
void GuiStringUpdate(int index, double value, int lead = 4);
void GuiValueUpdate(int index, double value);
// The HUD points at the outfit button.
void PointToClothes();
// The experience bar's target (0 to 1); the bar eases toward it and its star bumps.
void GuiUpdateXp(double progress);

// Floating texts, banners, bubbles and health bars.
void PopHeal(Character& c, double amount, bool flag = false);
void PopUnlock(const std::string& text);
void PopDamage(Character& c, double amount, bool critical);
void PopText(double x, double y, const std::string& text, int colour);
// A number in the digit font rising from (x, y), tinted `colour`: it grows from
// `scale` to `scaleMax`, holds `hold` frames (swelling at the end with `pop`),
// then shrinks away; drawn late at `depth`. The pop, or none.
eng::Handle PopNumber(double x, double y, double value, int colour, double scale, double scaleMax, int hold,
                      bool pop, double depth);
void HidePopups();
void ChatSilent(eng::Handle owner, const std::string& text);
void SpeechBubbleSay(eng::Handle who, const std::string& text);
// A health bar's target hit points (the bar fills toward it).
void HpBarSetTarget(eng::Handle bar, double hp);
// One top banner per reward of a completed mission, queued in reward order.
void PopMissionCompleted(const Mission& mission);

}  // namespace game
