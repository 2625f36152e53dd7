#pragma once
// Screen scaling and orientation: the world view and the overlay follow the
// window so that a minimum area is always visible, and coordinates convert
// between the two.
#include <string>

namespace game {

// Minimum visible areas: the world view (times the camera zoom) and the overlay.
inline constexpr double kViewMinLandscapeW = 1400, kViewMinPortraitW = 800, kViewMinH = 800;
inline constexpr double kGuiMinLandscapeW = 1000, kGuiMinLandscapeH = 500;
inline constexpr double kGuiMinPortraitW = 550, kGuiMinPortraitH = 1000;

// Measures the window; rescales when its size changed since the last time, or when forced.
void ScreenCheck(bool force = false);
// Rescales view and overlay for a window of w x h pixels; false (and nothing) when either is 0.
bool ScaleScreen(int w, int h);
bool ScaleScreen();  // Config.w x Config.h
// Landscape (2) when w > h, else portrait (1); a phone when h / w >= 1.5.
void OrientationCheck(int w, int h);
void OrientationUpdate(int orientation);
// View size = window size x camera zoom x Config.scaleZoom x Config.zoom, around the view's centre.
void ScaleUpdate();

bool IsLandscape();
bool IsPortrait();
bool IsPhone();

// World <-> overlay coordinates and lengths.
double view_x_to_gui(double x);
double view_y_to_gui(double y);
double gui_x_to_view(double x);
double gui_y_to_view(double y);
double view_to_gui(double length);
double gui_to_view(double length);

}  // namespace game
