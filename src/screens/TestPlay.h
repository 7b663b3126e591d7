#pragma once

#include <string>

struct Game;

// "Testen" in the editor: the play screen plays the editor's field as a save
// would write it, without saving it. "Menu", a win or a loss bring the
// editor back with its field and widgets as they were; a win
// of a field that is no saved level is no best of any level.
void startTestPlay(Game& game);

bool testPlayRunning(const Game& game);

// "Level neustarten" during a test: the field as the test began.
void restartTestPlay(Game& game);

// Back to the editor; the outcome (empty for none) stays under its top bar
// until the field is edited.
void endTestPlay(Game& game, const std::string& outcome);
