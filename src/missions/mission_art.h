#pragma once
// The painted art of the mission cards and the card font, made on first use.
#include "engine/draw.h"

namespace game::mission_art {

// Registers the sprites (only those not there already).
void Ensure();

eng::SpriteId CheckMark();   // the completed card's check, centred
eng::SpriteId Marker();      // a task line's bubble (white, tinted by the caller)
eng::SpriteId ExpandIcon();  // chevron pointing down
eng::SpriteId Badge();       // round backdrop of the reward icon
eng::SpriteId Gift();        // stands in for an item whose icon is not drawn yet
eng::SpriteId Outfit();      // stands in for a set whose outfit sprites are not there
// The card text's font (bold, 40 px); drawn at kFontScale times the card's text scales.
eng::FontId Font();
inline constexpr double kFontScale = 0.75;

// The shared boost-icon sheet; frame 5 is the coin.
inline constexpr const char* kBoostIcons = "sprite_boost_icons";
inline constexpr int kCoinFrame = 5;

}  // namespace game::mission_art
