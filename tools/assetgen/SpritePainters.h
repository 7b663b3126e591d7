#pragma once

#include "Canvas.h"

// One painter per atlas picture; each paints into an empty 64 x 64 canvas.
// The ones taking a group paint the three colour variants.
namespace assetgen {

void paintWaterBase(Canvas& canvas);
void paintNormalBase(Canvas& canvas);
void paintRaisedBase(Canvas& canvas);
void paintBorderBase(Canvas& canvas);
void paintHover(Canvas& canvas);
void paintFloe(Canvas& canvas);
void paintCrackedFloe(Canvas& canvas);
void paintSanctuary(Canvas& canvas);
void paintPlank(Canvas& canvas);
// The faces and shades that high ground casts onto a low cell, as pieces.
void paintCliff(Canvas& canvas);

void paintTree(Canvas& canvas);
void paintRock(Canvas& canvas);
void paintMound(Canvas& canvas);
void paintAxe(Canvas& canvas);
void paintPickaxe(Canvas& canvas);
void paintShovel(Canvas& canvas);
void paintSword(Canvas& canvas);
void paintTrapClosed(Canvas& canvas);
void paintTrapOpen(Canvas& canvas);
void paintGoal(Canvas& canvas);
void paintGoalClosed(Canvas& canvas);
void paintSpring(Canvas& canvas);
void paintLiftEmpty(Canvas& canvas);
void paintLiftLoaded(Canvas& canvas);

void paintGateOpen(Canvas& canvas);
void paintGate(Canvas& canvas, int group);
void paintPlate(Canvas& canvas, int group);
void paintPortal(Canvas& canvas, int group);
void paintReceptacle(Canvas& canvas, int group);
void paintPainter(Canvas& canvas, int group);
void paintOneWay(Canvas& canvas, int group);
void paintSphere(Canvas& canvas, int group);
void paintMonument(Canvas& canvas, int group);

void paintBox(Canvas& canvas);
void paintBoat(Canvas& canvas);
void paintSpawnerLand(Canvas& canvas);
void paintSpawnerWater(Canvas& canvas);
void paintEnemyLand(Canvas& canvas);
void paintEnemyWater(Canvas& canvas);
void paintPlayer(Canvas& canvas);

} // namespace assetgen
