#pragma once

#include "game/PlayHint.h"

#include <cstddef>
#include <optional>
#include <string>

struct LevelProblem;

// Texts built from values, in Windows-1252.
std::string spawnRateCaption(int spawnRate);
std::string seedCaption(int moveSeed);
std::string effectsVolumeCaption(float volume);
std::string musicVolumeCaption(float volume);

// The actions taken, and the level's best once it was won: under
// "GESCHAFFT!" and in the play screen's top bar.
std::string actionCountCaption(int actions, std::optional<int> best);
// On the result screen when the player asked for hints.
std::string hintsUsedCaption(int hints);
// What the hint says when it shows no action; nothing when it does or was
// not asked.
std::string hintAnswerCaption(HintAnswer answer);
// The menu's line for a level won in `best` actions, or not won yet.
std::string progressCaption(std::optional<int> best);
// The menu's line under the level selector while it shows a level that is
// not the loaded one.
std::string selectorHintCaption();

// The editor's check of its field: the first problem, with its cell when it
// has one; the search under way; and what the search found.
std::string fieldProblemCaption(const LevelProblem& problem);
std::string checkRunningCaption();
std::string solvableCaption(std::size_t actions);
std::string unsolvableCaption();
std::string searchBoundCaption(std::size_t states);

// How a test play of the editor's field ended.
std::string testWonCaption(int actions);
std::string testLostCaption(int actions);
