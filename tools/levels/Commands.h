#pragma once

#include "ToolCommand.h"

// What each of the level tool's commands does once its command line was
// read; each returns the exit status.
int checkFiles(const Invocation& invocation, const CommandContext& context);
int renderLevel(const Invocation& invocation, const CommandContext& context);
int playLevel(const Invocation& invocation, const CommandContext& context);
int solveLevelFile(const Invocation& invocation, const CommandContext& context);
int analyseLevelFile(const Invocation& invocation, const CommandContext& context);
int deepenLevelFile(const Invocation& invocation, const CommandContext& context);

// The atlas render paints from, below a game folder or the repository.
constexpr const char* atlasFile = "assets/textures.png";
