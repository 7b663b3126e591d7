#pragma once

// The version of the game and its tools, as the build names the project.
const char* gameVersion();
