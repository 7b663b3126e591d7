/*
 * Creates enemies, steps them from cell to cell and finds them by cell. The facing is kept nowhere
 * but in the sign of the shape's x scale, which setMirrored writes and isMirrored reads. stepTo
 * changes the cell at once and sets only the target for the glide, while makeEnemy and
 * fitEnemyToLayout also put pos and the shape on that target.
 */
#include "world/Enemy.h"

#include "base/LayoutScale.h"
#include "world/HexDirection.h"
#include "world/Tile.h"

#include <algorithm>

void setMirrored(sf::RectangleShape& figure, bool mirrored)
{
    if (mirrored) {
        figure.setScale(-1.0f, 1.0f);
        figure.setOrigin(layout().tileWidth, 0.0f);
    } else {
        figure.setScale(1.0f, 1.0f);
        figure.setOrigin(0.0f, 0.0f);
    }
}

bool isMirrored(const sf::RectangleShape& figure) { return figure.getScale().x < 0.0f; }

bool facesPlayerMirrored(int enemyCol, int enemyRow, int playerCol)
{
    // Odd rows sit half a column further right, so in the same column an enemy on an even row is
    // left of a player on an odd one.
    return enemyCol < playerCol || (enemyCol == playerCol && enemyRow % 2 == 0);
}

void stepTo(Enemy& enemy, int col, int row, bool raised)
{
    enemy.prevCol = enemy.col;
    enemy.prevRow = enemy.row;
    enemy.raised = raised;
    // The direction is measured from the old cell, so col and row may change only after this
    // switch. A target that is no neighbour gives 0 and leaves the facing alone.
    switch (directionTowards({enemy.col, enemy.row}, {col, row})) {
    case UpLeft:
    case Left:
    case DownLeft: setMirrored(enemy.shape, false); break;
    case UpRight:
    case Right:
    case DownRight: setMirrored(enemy.shape, true); break;
    default: break;
    }
    enemy.col = col;
    enemy.row = row;
    enemy.moving = true;
    enemy.target = standingPoint(pixelPosition(col, row), raised);
}

void fitEnemyToLayout(Enemy& enemy)
{
    enemy.shape.setSize({layout().tileWidth, layout().tileHeight});
    // The mirrored origin is one tile width, so it has to be set again after the layout changes or
    // the figure would stand beside its cell.
    setMirrored(enemy.shape, isMirrored(enemy.shape));
    enemy.target = standingPoint(pixelPosition(enemy.col, enemy.row), enemy.raised);
    enemy.pos = enemy.target;
    enemy.shape.setPosition(enemy.pos);
}

Enemy makeEnemy(const sf::Texture* texture, int col, int row, bool raised, bool mirrored, bool water)
{
    Enemy enemy;
    enemy.water = water;
    enemy.shape.setSize({layout().tileWidth, layout().tileHeight});
    enemy.shape.setTexture(texture, false);
    stepTo(enemy, col, row, raised);
    // stepTo ran from the default cell (0, 0) and may have set a facing, the previous cell and the
    // moving flag; the lines from here on replace them with those of an enemy at rest.
    setMirrored(enemy.shape, mirrored);
    enemy.prevCol = col;
    enemy.prevRow = row;
    enemy.shape.setPosition(enemy.target);
    enemy.pos = enemy.target;
    enemy.moving = false;
    return enemy;
}

namespace {
auto standingOn(int col, int row)
{
    // Captures by value because the predicate is used after col and row have gone out of scope.
    return [=](const Enemy& e) { return e.col == col && e.row == row; };
}
} // namespace

std::list<Enemy>::iterator firstEnemyOn(std::list<Enemy>& enemies, int col, int row)
{
    return std::find_if(enemies.begin(), enemies.end(), standingOn(col, row));
}

bool enemyStandsOn(const std::list<Enemy>& enemies, int col, int row)
{
    return std::any_of(enemies.begin(), enemies.end(), standingOn(col, row));
}
