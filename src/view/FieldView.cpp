/*
 * Keeps the drawn positions of objects, enemies and the figure apart from the world and moves them
 * toward it one step per pass. In runFieldPass, catchUp first matches the records to the world and
 * gives new things their starting points, then the rules settle the field, then glide moves
 * everything. An object record belongs to a cell and counts only while its shown copy equals the
 * object there; otherwise the point functions fall back to the resting place. settle skips the
 * gliding, while forgetField leaves the placing to the next catchUp.
 */
#include "view/FieldView.h"

#include "play/FieldMechanics.h"

#include <algorithm>

namespace {

// Subtracted from a box's point, since window y grows downward: a box at y 100 carries its load at
// y 93.
const sf::Vector2f aboveTheBox(0.0f, raiseOffset);

// The records of the enemies still in the world, in its order, each new one
// resting where it stands. Both lists grow at the end in the order of the
// enemies' numbers, so one walk through both finds every record.
bool sameEnemies(const FieldView& view, const World& world)
{
    if (view.enemies.size() != world.enemies.size())
        return false;
    for (std::size_t i = 0; i < view.enemies.size(); ++i)
        if (view.enemies[i].id != world.enemies[i].id)
            return false;
    return true;
}

void keepEnemyRecords(FieldView& view, const World& world, const LayoutScale& layout)
{
    // Most passes nobody came or went.
    if (sameEnemies(view, world))
        return;
    std::vector<FieldView::EnemyGlide> kept;
    kept.reserve(world.enemies.size());
    auto record = view.enemies.begin();
    for (const Enemy& enemy : world.enemies) {
        // Needs both lists rising by id. With records 1, 2, 4 and enemies 2, 4, 5, the walk passes
        // over 1, copies 2 and 4 with their glide positions, and starts 5 at its resting point.
        while (record != view.enemies.end() && record->id < enemy.id)
            ++record;
        if (record != view.enemies.end() && record->id == enemy.id)
            kept.push_back(*record);
        else
            kept.push_back({enemy.id, enemyRestingPoint(enemy, layout)});
    }
    view.enemies = std::move(kept);
}

void takeArrival(FieldView& view, const World& world, const FieldView::Arrival& arrival, const LayoutScale& layout)
{
    const GameObject& now = world.tileAt(arrival.to).object;
    FieldView::ObjectGlide& glide = view.objects[tileIndex(arrival.to.col, arrival.to.row)];
    const sf::Vector2f start = standingPoint(layout, arrival.from, arrival.high);
    // The cell may be empty again by the time of the catch-up; the arrival then has nothing to
    // place.
    if (!now) {
        glide.shown.reset();
        return;
    }
    // A load put on a box glides in alone while the box keeps its own place.
    if (arrival.asLoad)
        glide.loadPos = start;
    else
        glide.pos = glide.loadPos = start;
    glide.shown = now;
}

// What changed on a cell without the rules saying where it came from. A box
// that lost its load stays where it is; anything else is new and appears
// where it stands, a load on it too, as a load puts them.
void takeChange(FieldView::ObjectGlide& glide, const World& world, Cell cell, const LayoutScale& layout)
{
    const GameObject& now = world.tileAt(cell).object;
    if (glide.shown == now)
        return;
    const bool boxLostItsLoad = isLoadedBox(glide.shown.type) && now.type == BoxKind;
    // The load starts at the box's own point and climbs the 7 pixels by gliding: 3.5, 1.75 and
    // 0.875 remain, then it snaps.
    if (now && !boxLostItsLoad)
        glide.pos = glide.loadPos = cellStandingPoint(world, cell, layout);
    glide.shown = now;
}

} // namespace

sf::Vector2f figureRestingPoint(const World& world, const LayoutScale& layout)
{
    return standingPoint(layout, world.playerCell(), world.tileAt(world.playerCell()).raised);
}

sf::Vector2f enemyRestingPoint(const Enemy& enemy, const LayoutScale& layout)
{
    return standingPoint(layout, {enemy.col, enemy.row}, enemy.raised);
}

sf::Vector2f cellStandingPoint(const World& world, Cell cell, const LayoutScale& layout)
{
    return standingPoint(layout, cell, world.tileAt(cell).raised);
}

void forgetField(FieldView& view)
{
    for (FieldView::ObjectGlide& glide : view.objects)
        glide.shown.reset();
    view.enemies.clear();
    // Arrivals noted for the old field would otherwise set starting points on cells of the new
    // one.
    view.arrivals.clear();
    view.figureJumps = true;
}

void catchUp(FieldView& view, const World& world, const LayoutScale& layout)
{
    // Arrivals go first: each updates its cell's shown object, so the sweep below sees no
    // difference there. In the other order, a box still gliding when it received a load would jump
    // to its resting place.
    for (const FieldView::Arrival& arrival : view.arrivals)
        takeArrival(view, world, arrival, layout);
    view.arrivals.clear();
    for (int col = 0; col < gridColumns; ++col)
        for (int row = 0; row < gridRows; ++row)
            takeChange(view.objects[tileIndex(col, row)], world, {col, row}, layout);
    keepEnemyRecords(view, world, layout);
    if (view.figureJumps)
        view.markerPos = figureRestingPoint(world, layout);
    view.figureJumps = false;
}

void glide(FieldView& view, const World& world, const LayoutScale& layout)
{
    for (int col = 0; col < gridColumns; ++col) {
        for (int row = 0; row < gridRows; ++row) {
            FieldView::ObjectGlide& glide = view.objects[tileIndex(col, row)];
            const GameObject& object = world.tileAt(col, row).object;
            if (glide.shown != object) {
                // Gone since the catch-up, crushed by a closing gate.
                glide.shown.reset();
                continue;
            }
            if (!object)
                continue;
            // The load heads for a point above the box's target, not its
            // current position, so box and load arrive together.
            const sf::Vector2f target = cellStandingPoint(world, {col, row}, layout);
            glide.pos = glideStep(glide.pos, target);
            if (isLoadedBox(object.type))
                glide.loadPos = glideStep(glide.loadPos, target - aboveTheBox);
        }
    }
    // The loop below pairs records and enemies by index, which holds only right after this call,
    // as the rules ran on the world since catchUp.
    keepEnemyRecords(view, world, layout);
    for (std::size_t i = 0; i < view.enemies.size(); ++i)
        view.enemies[i].pos = glideStep(view.enemies[i].pos, enemyRestingPoint(world.enemies[i], layout));
    view.markerPos = glideStep(view.markerPos, figureRestingPoint(world, layout));
}

void runFieldPass(FieldView& view, World& world, RuleOutput& out, const LayoutScale& layout)
{
    // Catching up before the rules run places a new object at its cell's height so far; if
    // settling changes that height, the object glides the difference.
    catchUp(view, world, layout);
    settleField(world, out);
    glide(view, world, layout);
}

void settle(FieldView& view, const World& world, const LayoutScale& layout)
{
    for (int col = 0; col < gridColumns; ++col) {
        for (int row = 0; row < gridRows; ++row) {
            FieldView::ObjectGlide& glide = view.objects[tileIndex(col, row)];
            glide.shown = world.tileAt(col, row).object;
            glide.pos = cellStandingPoint(world, {col, row}, layout);
            glide.loadPos = glide.pos - aboveTheBox;
        }
    }
    // Emptied first so that no record is kept in mid-glide; every enemy then gets a fresh one at
    // its resting point.
    view.enemies.clear();
    keepEnemyRecords(view, world, layout);
    view.arrivals.clear();
    view.figureJumps = false;
    view.markerPos = figureRestingPoint(world, layout);
}

sf::Vector2f objectPoint(const FieldView& view, const World& world, Cell cell, const LayoutScale& layout)
{
    const FieldView::ObjectGlide& glide = view.objects[tileIndex(cell.col, cell.row)];
    // Until the next catch-up the record may still hold the place of the cell's previous object,
    // hence the comparison.
    return glide.shown == world.tileAt(cell).object ? glide.pos : cellStandingPoint(world, cell, layout);
}

sf::Vector2f loadPoint(const FieldView& view, const World& world, Cell cell, const LayoutScale& layout)
{
    const FieldView::ObjectGlide& glide = view.objects[tileIndex(cell.col, cell.row)];
    return glide.shown == world.tileAt(cell).object ? glide.loadPos
                                                     : cellStandingPoint(world, cell, layout) - aboveTheBox;
}

sf::Vector2f enemyPoint(const FieldView& view, const Enemy& enemy, const LayoutScale& layout)
{
    // The search stops at the first id not below the wanted one, so the id is checked again:
    // looking for 3 among 1, 2, 4 stops at 4 and yields the resting point.
    const auto record = std::lower_bound(view.enemies.begin(), view.enemies.end(), enemy.id,
                                         [](const FieldView::EnemyGlide& glide, std::uint32_t id) { return glide.id < id; });
    return record != view.enemies.end() && record->id == enemy.id ? record->pos : enemyRestingPoint(enemy, layout);
}

PlacedSprite figureSprite(const FieldView& view, const World& world, const LayoutScale& layout)
{
    // The lean is added only here, so markerPos and its glide stay free of it.
    return {Sprite::Player, view.markerPos + view.nudge.offset(world.playerCell(), layout), figureMirrored(world)};
}
