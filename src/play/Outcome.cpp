#include "play/Outcome.h"

#include "play/RuleOutput.h"
#include "play/SphereLeft.h"

void winCheck(World& world, RuleOutput& out)
{
    if (sphereLeft(world, winningScope))
        return;
    world.state = LevelState::Won;
    out.playEffect(Effect::Win);
}

void lossCheck(World& world, RuleOutput& out)
{
    if (!levelLost(world))
        return;
    world.state = LevelState::Lost;
    out.playEffect(Effect::Fail);
}

bool levelLost(const World& world) { return enemyStandsOn(world.enemies, world.playerCol, world.playerRow); }
