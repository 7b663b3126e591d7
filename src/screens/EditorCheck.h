#pragma once

#include <string>

struct Game;

// The editor's check button: the level tool's checks on the field as it would
// be saved; when they find no problem, a search for its shortest solution on
// a thread of its own, while the editor goes on. A line under the top bar
// shows the first problem, the search under way, or what the search found.
void startFieldCheck(Game& game);

// Once every editor pass: shows what the search found once it has ended. An
// edit of the field drops the search and whatever the line shows about the
// field, which no longer holds.
void followFieldCheck(Game& game);

// Stops the search and clears the outcome line.
void forgetFieldCheck(Game& game);

// Shows an outcome about the field as it stands now in the line under the
// top bar, until the field is edited.
void showFieldOutcome(Game& game, const std::string& windows1252);

// Puts the outcome where the layout in force wants it.
void placeFieldOutcome(Game& game);
