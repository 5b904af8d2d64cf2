#pragma once

#include <nlohmann/json.hpp>

#include "tools/artgen/src/fields.h"

namespace artgen {

/// One face of a cube seen from a corner (the classic isometric view), with a picture lying on
/// it: the flat picture is sheared and scaled onto the face, so it sits on the face as a child
/// would see it painted there. Keys: `face` ("left", "top" or "right"), `look` ("outline": the
/// face with the picture's dark silhouette; "finished": the face with the picture in colour;
/// "object": the picture alone in the face's perspective, as a loose piece), `glyph`; optional
/// `colors` [face, rim] and `silhouette` (the outline's colour).
///
/// The picture must have the face's proportions: a side face is cos 30° wide for every 1.5
/// high, the top face is twice cos 30° wide for every 1 high. The game sizes its faces the
/// same way, so the faces of three pictures meet along the cube's edges.
nlohmann::json CubeFaceRecipe(Fields& fields, int width, int height);

}  // namespace artgen
