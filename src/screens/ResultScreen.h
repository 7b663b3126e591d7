#pragma once

struct Game;

// Shows the result screen's third button when it can act: "Weiter" after a
// win when the index lists a level after this one, the one that takes an
// action back after a loss.
// Called when a level ends.
void offerResultButtons(Game& game);

// "GESCHAFFT!" or "VERLOREN!" over the field: "Hauptmenu" and "Level
// neustarten" both reload the level, then show the menu or resume play;
// "Weiter" loads and starts the next level of the index; after a loss the
// third button takes back the action that lost and resumes play.
void handleResultScreen(Game& game);
