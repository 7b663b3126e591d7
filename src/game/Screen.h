#pragma once

// The four screens of the main loop.
enum Screen : int {
    Play = 0,
    Editor = 1,
    MainMenu = 2,
    Result = 3,
};
