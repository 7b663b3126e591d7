#pragma once

struct Game;

// "GESCHAFFT!" or "VERLOREN!" over the field: "Hauptmenu" and "Level
// neustarten" both reload the level, then show the menu or resume play.
void handleResultScreen(Game& game);
