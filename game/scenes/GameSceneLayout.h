#pragma once
// Where things stand on the run screen (canvas units: 1080 x 1920, y up, origin at the centre).
#include "engine/core/Math.h"

namespace GameSceneLayout {

inline constexpr float kCell = 216.758f;
inline constexpr ember::Vec2 kBackdropSize{8000, 60000};
// A boss stands a little taller than its cell, its feet on its row.
inline constexpr ember::Vec2 kBossFigure{1.3f * kCell, 1.3f * kCell};
inline constexpr ember::Vec2 kBossLift{0, 0.1f * kCell};
inline constexpr int kFinalBossCode = 32;  // the hell list's boss of the last boss row
// The faced cell's centre; the hero stands one cell below it.
inline constexpr ember::Vec2 kFacedCell{0, -60};
inline constexpr ember::Vec2 kHero{0, -60 - kCell};
inline constexpr float kHudTop = 960;
inline constexpr float kHudHeight = 330;
inline constexpr float kPanelTop = -600;  // the move panel fills the canvas below this
inline constexpr ember::Vec2 kTileName{0, 520};
inline constexpr ember::Vec2 kLevelUp{0, -430};
inline constexpr float kBadgeShown = 420;   // the enemy level badge when an enemy is faced
inline constexpr float kBadgeHidden = 700;  // tucked behind the HUD otherwise
// The hero screen's card (the inventory and the stats panels), between the HUD and the move
// panel.
inline constexpr ember::Vec2 kHeroCard{0, 15};
inline constexpr ember::Vec2 kHeroCardSize{1060, 1230};

}  // namespace GameSceneLayout
