#pragma once

struct Game;

// After a request that ended the level: a win keeps its number of actions as
// the level's best when it beats it, writes the progress file and shows the
// count and the best under "GESCHAFFT!"; a loss shows no counts. Either
// shows how many hints were used, when there were any.
void showLevelEnd(Game& game, int actions);

// The menu's line under the level selector, for the level the selector shows:
// how well it was won, or, while it is not the loaded level, that a click on
// its name loads it.
void showSelectedLevelProgress(Game& game);

// Put the texts where the layout in force wants them.
void placeResultCounts(Game& game);
void placeSelectedLevelProgress(Game& game);
