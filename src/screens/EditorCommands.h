#pragma once

#include <string>

struct Game;

// "Spielfeld leeren": water inside the border ring, the player alone on
// (17, 12), no enemies. The ring, the groups and the settings stay.
void clearField(Game& game);

// The "Design" button: what is placed next takes the next colour group.
void cycleGroup(Game& game);

// The text of the editor's name field, or nothing while it shows one of the
// game's hints: a hint is never saved as a level's name.
std::string typedLevelName(const Game& game);

// Saves under the name and shows it as the title. Before it overwrites
// another level that is there, the name field asks; a name that would break
// files, or a save that fails, puts a hint into the name field instead.
void saveEditedLevel(Game& game, const std::string& name);

// While the name field asks whether to overwrite a level, "Speichern" and
// Enter say yes: the level is saved under the name asked about. False when
// the field asks nothing.
bool answerOverwriteQuestion(Game& game);

// The buttons of the editor's top bar, in their order, for one pass.
void runEditorCommands(Game& game);
