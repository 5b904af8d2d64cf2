#include "game/activities/image_match/image_names.h"

#include <array>

namespace game {
namespace {

// The order decides what the levels show: a new record gives words_apple and words_architect to
// level 0, and the next three names to level 1 if nothing was replayed. The size is spelled out,
// so removing a name without lowering 120 still compiles and leaves an empty name at the end,
// while adding one without raising it does not compile. The record saves its own copy of the
// names, so an edit here does not by itself change the names in a saved record.
constexpr std::array<std::string_view, 120> kNames = {
    "words_apple",      "words_architect",    "words_artist",    "words_astronaut",
    "words_badminton",  "words_baker",        "words_banana",    "words_baseball",
    "words_basketball", "words_bee",          "words_bike",      "words_biliardo",
    "words_bird",       "words_black",        "words_blue",      "words_bowling",
    "words_builder",    "words_bus.png",      "words_camel",     "words_carrot",
    "words_cat",        "words_chef",         "words_cherry",    "words_circle",
    "words_cricket",    "words_doctor",       "words_dog",       "words_donut",
    "words_door",       "words_down",         "words_duck",      "words_elephant",
    "words_farmer",     "words_fireman",      "words_fish",      "words_flower",
    "words_football",   "words_frog",         "words_gardner",   "words_gloves",
    "words_golf",       "words_grapes",       "words_green",     "words_hen",
    "words_hexagon",    "words_hockey",       "words_hotdog",    "words_icecream",
    "words_iguana",     "words_jam",          "words_jar",       "words_judge",
    "words_key",        "words_kite",         "words_ladybug",   "words_lamp",
    "words_laptop",     "words_left",         "words_lemon",     "words_lion",
    "words_miner",      "words_monkey",       "words_mouse",     "words_musician",
    "words_notebook",   "words_nurse",        "words_octopus",   "words_orange",
    "words_oranges",    "words_panda",        "words_parrot",    "words_pentagon",
    "words_phone",      "words_photographer", "words_pink",      "words_pizza",
    "words_plane",      "words_plumber",      "words_policeman", "words_postman",
    "words_purple",     "words_queen",        "words_rabbit",    "words_radio",
    "words_red",        "words_rhombus",      "words_right",     "words_sailor",
    "words_shark",      "words_sheep",        "words_shoes",     "words_snake",
    "words_soccer",     "words_square",       "words_table",     "words_teacher",
    "words_tennis",     "words_trapeze",      "words_tree",      "words_triangle",
    "words_triangle1",  "words_truck",        "words_turtle",    "words_umbrella",
    "words_unicorn",    "words_up",           "words_vase",      "words_veterinarian",
    "words_violin",     "words_volleyball",   "words_watch",     "words_watermelon",
    "words_waterpolo",  "words_white",        "words_wizard",    "words_xylophone",
    "words_yacht",      "words_yarn",         "words_yellow",    "words_zebra",
};

}  // namespace

// The view and the names in it point to static storage, so they stay valid for the whole run and
// callers may keep them without copying.
std::span<const std::string_view> ImageMatchNames() {
  return kNames;
}

std::string ImageMatchPicturePath(std::string_view name) {
  return "ImageMatch/" + std::string(name);
}

}  // namespace game
