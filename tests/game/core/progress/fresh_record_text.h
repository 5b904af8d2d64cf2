/*
 * Supplies the exact text expected for a new progress record, shared by the data manager and JSON
 * tests. Three name lists come first and are then spliced into the full record, so they have to
 * stay above it: the record is built from them when the program initialises its globals. The tests
 * compare by string equality, which makes field order, number format and the absence of spaces
 * part of the expectation, not just the values.
 */
#pragma once

#include <string>

namespace testing_support {

// The stored text of the record a first start makes: the form every installed copy has written,
// so it must never change by accident.

inline const std::string kFreshImageNames =
    "["
    R"("words_apple","words_architect","words_artist","words_astronaut","words_badminton",)"
    R"("words_baker","words_banana","words_baseball","words_basketball","words_bee",)"
    R"("words_bike","words_biliardo","words_bird","words_black","words_blue","words_bowling",)"
    R"("words_builder","words_bus.png","words_camel","words_carrot","words_cat","words_chef",)"
    R"("words_cherry","words_circle","words_cricket","words_doctor","words_dog","words_donut",)"
    R"("words_door","words_down","words_duck","words_elephant","words_farmer","words_fireman",)"
    R"("words_fish","words_flower","words_football","words_frog","words_gardner",)"
    R"("words_gloves","words_golf","words_grapes","words_green","words_hen","words_hexagon",)"
    R"("words_hockey","words_hotdog","words_icecream","words_iguana","words_jam","words_jar",)"
    R"("words_judge","words_key","words_kite","words_ladybug","words_lamp","words_laptop",)"
    R"("words_left","words_lemon","words_lion","words_miner","words_monkey","words_mouse",)"
    R"("words_musician","words_notebook","words_nurse","words_octopus","words_orange",)"
    R"("words_oranges","words_panda","words_parrot","words_pentagon","words_phone",)"
    R"("words_photographer","words_pink","words_pizza","words_plane","words_plumber",)"
    R"("words_policeman","words_postman","words_purple","words_queen","words_rabbit",)"
    R"("words_radio","words_red","words_rhombus","words_right","words_sailor","words_shark",)"
    R"("words_sheep","words_shoes","words_snake","words_soccer","words_square","words_table",)"
    R"("words_teacher","words_tennis","words_trapeze","words_tree","words_triangle",)"
    R"("words_triangle1","words_truck","words_turtle","words_umbrella","words_unicorn",)"
    R"("words_up","words_vase","words_veterinarian","words_violin","words_volleyball",)"
    R"("words_watch","words_watermelon","words_waterpolo","words_white","words_wizard",)"
    R"("words_xylophone","words_yacht","words_yarn","words_yellow","words_zebra")"
    "]";

// Spliced in as "puzzleNames" of verticalPuzzleData. There are 15 names for 25 levels, so the
// length of this list is not the level count.
inline const std::string kFreshPuzzleNames =
    "["
    R"("angel","candy","cart","castle","dog","dove","dragon","flowers","heart","mail",)"
    R"("message","prince","princess","ring","unicorn")"
    "]";

// Spliced in as "imageName" of findTheOddData. Its 37 names match that activity's numLevels, and
// the JSON tests rely on the length: index 40 is brought down to 36, the last name. Spellings such
// as "chimpunk" and "redy" are part of the stored text and have to stay as they are.
inline const std::string kFreshFamilyNames =
    "["
    R"("bluey","broccoli","butterfly_1","butterfly_2","butterfly_3","butterfly_4","camera",)"
    R"("cherry","chili","chimpunk","compass","corn","crocodile","eggplant","elephant","fox",)"
    R"("giraffe","hat","hedgehog","icecream_1","icecream_2","icecream_3","icecream_4","lemon",)"
    R"("leopard","lettuce","lion","mango","onion","owl","pinky","pumpkin","purpley","redy",)"
    R"("tiger","tomato","watermelon")"
    "]";

// Differs from a newly constructed GameData in two fields: activeActivityID is -1 (EMPTY) instead
// of 0, and initialized is true instead of false. Some starting values are not zero:
// mathMazeActivityData begins at level 1 with character 1, and findTheOddData.index begins at -1.
// diffActivityData stores 15 levels although the program runs to 37. Keys such as
// "memmoryActivityData" and "isActiveActivityGainedStras" are matched letter by letter, so tidying
// their spelling would change the stored form.
inline const std::string kFirstStartRecordText =
    std::string(
        "{"
        R"("activeActivityID":-1,)"
        R"("diffActivityData":{"currentLevel":0,"starCollected":0,"numLevels":15,"levelsData":{"levelsData":[]}},)"
        R"("blocksActivityData":{"currentLevel":0,"starCollected":0,"numLevels":50,"levelsData":{"levelsData":[]}},)"
        R"("sumActivityData":{"currentLevel":0,"starCollected":0,"numLevels":50,"levelsData":{"levelsData":[]}},)"
        R"("colorMatchActivityData":{"currentLevel":0,"starCollected":0,"numLevels":17,"levelsData":{"levelsData":[]}},)"
        R"("cubeActivityData":{"currentLevel":0,"starCollected":0,"numLevels":40,"levelsData":{"levelsData":[]}},)"
        R"("sortImageActivityData":{"currentLevel":0,"starCollected":0,"numLevels":50,"levelsData":{"levelsData":[]},"_imagesNames":)") +
    kFreshImageNames +
    std::string(
        R"(,"_imageIndex":0},)"
        R"("crosswordActivityData":{"currentLevel":0,"starCollected":0,"numLevels":20,"levelsData":{"levelsData":[]}},)"
        R"("squarePuzzleData":{"currentLevel":0,"starCollected":0,"numLevels":13,"levelsData":{"levelsData":[]}},)"
        R"("verticalPuzzleData":{"currentLevel":0,"starCollected":0,"numLevels":25,"levelsData":{"levelsData":[]},"puzzleNames":)") +
    kFreshPuzzleNames +
    std::string(
        R"(},)"
        R"("findTheOddData":{"currentLevel":0,"starCollected":0,"numLevels":37,"levelsData":{"levelsData":[]},"index":-1,"imageName":)") +
    kFreshFamilyNames +
    std::string(
        R"(},)"
        R"("shadowData":{"currentLevel":0,"starCollected":0,"numLevels":50,"levelsData":{"levelsData":[]}},)"
        R"("mathMazeActivityData":{"currentLevel":1,"starCollected":0,"numLevels":50,"levelsData":{"levelsData":[]},"currCharacterIndex":1,"maxCharacterIndex":13},)"
        R"("isActiveActivityGainedStras":false,)"
        R"("initialized":true,)"
        R"("reviewRequested":false,)"
        R"("memmoryActivityData":{"currentLevel":0,"starCollected":0,"numLevels":50,"levelsData":{"levelsData":[]}},)"
        R"("showNewBadgesv2":true)"
        "}");

}  // namespace testing_support
