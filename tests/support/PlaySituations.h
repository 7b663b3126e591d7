#pragma once

#include "support/PlayField.h"

#include <vector>

// Small levels around the player's start at (10, 10), each with requests
// that together reach every kind of action: steps with the enemies' turn and
// spawning, random enemy steps, tools, items, planks and traps, pushes onto
// plates, receptacles, painters, lifts and boxes, the monument chain, boats,
// floes, the sword, portals and springs. Every request changes the play state,
// and the level stays in play.
struct PlaySituation {
    const char* name;
    LevelBytes level;
    // The keys W E D X Y A, or 'r' for a right click on the cell right of
    // the player.
    const char* requests;
};

const std::vector<PlaySituation>& playSituations();

// Ground with the player's start at (10, 10).
LevelBytes aroundStart(char spawnRate = '9', const std::string& seed = "00000");

// A play field that makes the requests of the situations.
class SituationField : public PlayField {
protected:
    void request(char letter);
};
