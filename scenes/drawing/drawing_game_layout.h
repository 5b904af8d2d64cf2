#pragma once

#include <string_view>

#include "engine/ui/orientation_layout.h"

// Where the drawing screen's controls sit: on a wide screen the page in the middle with the
// tools down the left and the contents down the right (1280 x 768 reference); on a tall one the
// page across the width with the top buttons above it and the tools, thicknesses and contents
// in rows below it (768 x 1280 reference, the screen's whole height), every button a finger's
// size. The page keeps its 4:3 shape in both.
namespace scenes::drawing_layout {

using engine::Placement;

/// Both placements of one control of the screen, by its name.
struct NamedPlacement {
  std::string_view name;
  Placement wide, tall;
};

inline constexpr float kTopY = 345, kTopButton = 64;  // wide
inline constexpr float kTallTopY = 575, kTallSecondY = 465, kTallTopButton = 88;
inline constexpr float kTallSmallButton = 84;  // the second row holds seven

inline constexpr NamedPlacement kNamed[] = {
    {"AlbumButton",
     {{-590, kTopY}, {kTopButton, kTopButton}},
     {{-320, kTallTopY}, {kTallTopButton, kTallTopButton}}},
    {"HomeButton",
     {{-490, kTopY}, {kTopButton, kTopButton}},
     {{-192, kTallTopY}, {kTallTopButton, kTallTopButton}}},
    {"UndoButton",
     {{-330, kTopY}, {kTopButton, kTopButton}},
     {{-64, kTallTopY}, {kTallTopButton, kTallTopButton}}},
    {"RedoButton",
     {{-250, kTopY}, {kTopButton, kTopButton}},
     {{64, kTallTopY}, {kTallTopButton, kTallTopButton}}},
    {"TrashButton",
     {{330, kTopY}, {kTopButton, kTopButton}},
     {{192, kTallTopY}, {kTallTopButton, kTallTopButton}}},
    {"PrintButton",
     {{450, kTopY}, {kTopButton, kTopButton}},
     {{320, kTallTopY}, {kTallTopButton, kTallTopButton}}},
    {"PreviousButton",
     {{-110, kTopY}, {kTopButton, kTopButton}},
     {{-110, kTallSecondY}, {kTallSmallButton, kTallSmallButton}}},
    {"ShapeOrder", {{0, kTopY}, {140, kTopButton}}, {{0, kTallSecondY}, {120, kTallSmallButton}}},
    {"NextButton",
     {{110, kTopY}, {kTopButton, kTopButton}},
     {{110, kTallSecondY}, {kTallSmallButton, kTallSmallButton}}},
    {"ZoomOutButton",
     {{-470, -240}, {80, 80}},
     {{-330, kTallSecondY}, {kTallSmallButton, kTallSmallButton}}},
    {"ZoomInButton",
     {{-470, -150}, {80, 80}},
     {{-226, kTallSecondY}, {kTallSmallButton, kTallSmallButton}}},
    {"ResetZoomButton",
     {{-470, -330}, {80, 80}},
     {{226, kTallSecondY}, {kTallSmallButton, kTallSmallButton}}},
    {"CursorZoomOutput",
     {{525, -318}, {120, 120}},
     {{330, kTallSecondY}, {kTallSmallButton, kTallSmallButton}}},
    {"DrawArea", {{0, 0}, {800, 600}}, {{0, 130}, {744, 558}}},
    {"Tools", {{0, 0}, {1280, 768}}, {{0, 0}, {768, 1280}}},
    {"ToolContents", {{0, 0}, {1280, 768}}, {{0, 0}, {768, 1280}}},
};

/// Tool button i (from the top, or from the left).
constexpr engine::Placement ToolPlace(int i, bool tall) {
  const float f = static_cast<float>(i);
  return tall ? Placement{{-312 + 104 * f, -210}, {88, 88}}
              : Placement{{-580, 250 - 92 * f}, {80, 80}};
}

/// Thickness button i, thinnest first.
constexpr engine::Placement ThicknessPlace(int i, bool tall) {
  const float f = static_cast<float>(i);
  return tall ? Placement{{-165 + 110 * f, -312}, {72, 72}}
              : Placement{{-470, 250 - 92 * f}, {64, 64}};
}

/// Content button k of the chosen tool: two columns on a wide screen, rows of six on a tall one.
constexpr engine::Placement ContentPlace(int k, bool tall) {
  if (tall)
    return {{-290 + 116 * static_cast<float>(k % 6), -420 - 110 * static_cast<float>(k / 6)},
            {88, 88}};
  return {{k % 2 == 0 ? 475.0f : 575.0f, 250 - 92 * static_cast<float>(k / 2)}, {80, 80}};
}

/// The placements of the named control, or null for a name not in the table.
constexpr const NamedPlacement* Named(std::string_view name) {
  for (const NamedPlacement& p : kNamed)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace scenes::drawing_layout
