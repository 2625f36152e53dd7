#pragma once
// The view's public face: the camera and its HUD record, screen scaling, the
// particle systems, the ground layer, the field sprites, the number font and
// outlined text, and the floating texts, banners and bubbles.
#include <string>

#include "engine/handle.h"
#include "engine/value.h"
#include "view/camera.h"         // Camera, TrackBall, tiles
#include "view/hud.h"            // GuiState: the HUD record
#include "view/particles.h"      // shared particle systems and types
#include "view/popups.h"         // floating texts, banners, info strip, bubbles, health bars
#include "view/screen.h"         // screen scaling, orientation, view <-> overlay
#include "view/shadows.h"        // Shadows: the ground layer, blood decals
#include "view/sprites_field.h"  // field sprites
#include "view/text_draw.h"      // digit font, outlined text
#include "view/trail.h"          // ribbon trails

namespace game {

class Character;
struct Mission;

// Camera
// The wardrobe's coin background behind the camera view (on for context 3).
void CameraSetCoinBackground(bool on);

// Particles: blood drops (true) or stars for the `blood` particle type.
void ParticlesBloodStyle(bool drops);

// HUD record and its per-frame work.
void GuiSetup(GuiState& gui);
// The four corner buttons of the record: pause, outfits, music, sound.
void SetupClickables(GuiState& gui);
void GuiUpdate();
void GuiUpdateClickables();
void GuiAnimate();
void DrawGuiNew(GuiState& gui);
// At every scene start: looks up art made after the camera (the item icons).
void GuiSceneStart();
// HUD counters: a counter element with at least `lead` digits, and a value element.
void GuiStringUpdate(int index, double value, int lead = 4);
void GuiValueUpdate(int index, double value);
// The HUD points at the outfit button.
void PointToClothes();
// The experience bar's target (0 to 1); the bar eases toward it and its star bumps.
void GuiUpdateXp(double progress);
// The coin backdrop blinks `times` times in the colour, `frames` frames lit and plain.
void CoinBgFlash(int colour, int times, int frames);
void CoinFlashing();
// Begin-frame, before the players: a pointer press on an active corner button
// is the HUD's until it is released (also mirrored in Camera.uiHovered).
void GuiPointerTake();
// The HUD holds the pointer: the arena controls and the touch stick leave it alone.
bool GuiHoldsPointer();
// The touch stick's resting place in overlay pixels, which the HUD and the
// announcements keep clear; false when there is no stick.
bool GuiStickZone(double& left, double& top, double& right, double& bottom);

// Floating texts (none is made when there is nothing to show).
PopDmgText* PopDamage(Character& c, double amount, bool critical);
PopDmgText* PopText(double x, double y, const std::string& text, int colour);
PopDmgText* PopHeal(Character& c, double amount, bool flag = false);
PopDmgText* PopLevelUp(Character& c);
PopDmgText* PopBlocked(Character& c, double amount);
// A number in the digit font rising from (x, y), tinted `colour`: it grows from
// `scale` to `scaleMax`, holds `hold` frames (swelling at the end with `pop`),
// then shrinks away; drawn late at `depth`.
PopDmgText* PopNumber(double x, double y, double value, int colour, double scale, double scaleMax, int hold,
                      bool pop, double depth);
// The big centred announcement; it makes every earlier one hide.
PopDmgText* PopUnlock(const std::string& text);
void HidePopups();

// Banners: unlocked items (the list at 90-frame steps; one item queued behind
// the banners alive), messages and quick infos.
void PopUnlocks(const eng::Value& list);
PopupUnlock* PopUnlockItem(const std::string& id);
PopupUnlock* PopMessage(const std::string& label, const std::string& title = "", bool quiet = false);
PopupUnlock* PopQuickInfo(const std::string& label, const std::string& title);
// The rounded box of banners and menus; a colour of -1 skips the fill or the border.
void DrawRoundedCorners(double left, double top, double right, double bottom, int fill, int border,
                        double scale = 1);
void DrawOnlyBottom(double left, double top, double right, double bottom, int fill, int border, double scale = 1);

// Info strip: the text for that many frames; the same text already showing stays.
InfoBar* InfoBarShow(const std::string& text, int frames = 120);
// While the run runs; the showing strip of that text gets the new time. The strip that was showing, or none.
InfoBar* InfoBarShowWithIcon(const std::string& text, eng::SpriteId icon, double subImage, double angle, int frames);
// A message record (text, sprite, icon, angle); nothing for one that is not set.
void InfoBarShowMsg(const eng::Value& message, int frames = 15);
// Every strip not showing the text hides; the one showing it, or none.
InfoBar* InfoBarHideAll(const std::string& text);

// Speech bubbles.
ChatBubble* Chat(eng::Handle owner, const std::string& text, int duration = 60, bool hideOthers = true);
void ChatSilent(eng::Handle owner, const std::string& text);
void ChatHide();
// A bubble has shrunk away: the end of an NPC's line (auto-hiding, marked as
// NPC chat, waiting for its end) moves the talk of its engaged NPC on.
void ChatEnded(const ChatBubble& bubble);
// A character's line in a speech bubble (`Chat` with its defaults).
void SpeechBubbleSay(eng::Handle who, const std::string& text);

// Health bars.
HpBar* ShowHpBar(Character& c);
// A health bar's target hit points (the bar fills toward it).
void HpBarSetTarget(eng::Handle bar, double hp);
// The bar slides out and goes.
void HpBarHide(eng::Handle bar);

// One top banner per reward of a completed mission, queued in reward order.
void PopMissionCompleted(const Mission& mission);

}  // namespace game
