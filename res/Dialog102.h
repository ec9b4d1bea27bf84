#pragma once

#include "res/DialogTemplate.h"

// The settings window.
namespace dialog102 {
inline constexpr int kId = 102;
inline constexpr int kDifferenceEdit = 1002;
inline constexpr int kDifferenceSpin = 1001;
inline constexpr int kShapeStandard = 1013;
inline constexpr int kShapeLed = 1014;
inline constexpr int kOk = 1000;
inline constexpr int kExit = 2;  // the cancel command: Esc and the close box come here too
inline constexpr int kAbout = 1008;
inline constexpr int kZone = 1007;
// One line of text under the buttons: which zone the clock follows, while one is in force.
inline constexpr int kZoneLine = 1015;
// The further zones of the tooltip and the menu, in the user's order, and what changes them.
inline constexpr int kMoreZones = 1016;
inline constexpr int kRemoveZone = 1017;
inline constexpr int kZoneUp = 1018;
inline constexpr int kZoneDown = 1019;
// A place search like the zone box's; a chosen place joins the further zones.
inline constexpr int kAddZoneEdit = 1020;
inline constexpr int kAddZone = 1021;
}  // namespace dialog102

const DialogTemplate& Dialog102();
