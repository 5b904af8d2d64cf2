#pragma once

#include "scenes/puzzle/scenery.h"

namespace scenes {

// Where each page puts the garden's decorations, in the canvas units of the 1280 x 768
// reference. They stay clear of the page's buttons and of the surfaces a finger swipes, so
// every decoration can be pulled and none peeks out from behind a button.

/// The flowers in the grass along the bottom, the same on every page, either side of the play
/// button and the page dots.
inline constexpr SceneryDecoration kGrassFlowers[] = {
    {"Flower0", "Scenery/flower_0", {-380, -330}, {70, 70}},
    {"Flower1", "Scenery/flower_1", {-240, -345}, {60, 60}},
    {"Flower2", "Scenery/flower_2", {260, -335}, {70, 70}},
    {"Flower3", "Scenery/flower_0", {420, -350}, {56, 56}},
};

/// The title page: the sun beside the title, trees either side of the play button.
inline constexpr SceneryDecoration kTitlePageDecorations[] = {
    {"Sun", "Scenery/sun", {555, 120}, {150, 150}},
    {"TreeLeft", "Scenery/tree", {-540, -170}, {190, 190}},
    {"TreeRight", "Scenery/tree", {530, -190}, {160, 160}},
};

/// The activity menu: the tile strip and the level pages fill the middle band from edge to
/// edge, so the sun rises in the sky below the top bar and small trees stand in the grass
/// beneath the band.
inline constexpr SceneryDecoration kMenuDecorations[] = {
    {"Sun", "Scenery/sun", {250, 300}, {120, 120}},
    {"TreeLeft", "Scenery/tree", {-560, -330}, {100, 100}},
    {"TreeRight", "Scenery/tree", {560, -332}, {96, 96}},
};

}  // namespace scenes
