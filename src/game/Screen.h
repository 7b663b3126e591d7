#pragma once

// The four screens of the main loop; Game::screen holds one of them as an int.
enum Screen : int {
    Play = 0,
    Editor = 1,
    MainMenu = 2,
    Result = 3,
};
