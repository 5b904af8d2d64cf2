/*
 * Passes level building on to the row of strips; without a row nothing is built.
 */
#include "game/activities/vertical_puzzle/vertical_puzzle_manager.h"

#include "game/activities/vertical_puzzle/puzzle_panel_manager.h"

namespace game {

void VerticalPuzzleManager::BuildLevel() {
  if (PuzzlePanelManager* row = puzzlePanelManager.Get()) row->SetNextPuzzle();
}

}  // namespace game
