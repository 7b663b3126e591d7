#include "play/Outcome.h"

#include "core/Game.h"

void winCheck(Game&) {}
