/*
 * Turns rule events into sound calls and view entries, keeping none of them itself.
 */
#include "game/GameOutput.h"

#include "game/SoundBank.h"
#include "view/FieldView.h"

void GameOutput::playEffect(Effect effect) { soundBank.playEffect(effect); }

void GameOutput::playEffectOnce(Effect effect) { soundBank.playEffectOnce(effect); }

// Needed after playEffectOnce, whose flag also holds back plain playEffect calls.
void GameOutput::endMute() { soundBank.muteOnce = false; }

void GameOutput::objectArrives(Cell to, Cell from, bool high, bool asLoad)
{
    view.arrivals.push_back({to, from, high, asLoad});
}

void GameOutput::figureJumps() { view.figureJumps = true; }
