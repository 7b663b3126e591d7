/*
 * Turns what lies under the pointer into words on the screen. In play the picked cell is looked up
 * in the world, in the editor the pointer is matched to a palette entry and its brush; both write
 * into the same text object, so the last caller decides what it says and where it stands. The
 * string is set before the place is worked out, because centring measures the new words. The item
 * icons have texts of their own, filled and placed together.
 */
#include "screens/PointedNames.h"

#include "base/LayoutScale.h"
#include "base/TextCodec.h"
#include "draw/ScreenSprites.h"
#include "game/Game.h"
#include "screens/MousePick.h"
#include "screens/Palette.h"
#include "world/FieldNames.h"

#include <algorithm>
#include <optional>

namespace {

// placeItemNames counts up to itemCount through this table, so it must not be shorter.
static_assert(heldItemNames.size() == itemCount, "one name per item");

// Changing the string every pass would lay the text out again every pass.
void showName(sf::Text& text, const std::string& name)
{
    // Decoded first, because the text holds decoded characters to compare with.
    const sf::String shown = toDisplayString(name);
    if (text.getString() != shown)
        text.setString(shown);
}

// The first match in list order wins, null means none. The pointer leads into world.enemies, so
// use it before that list changes.
const Enemy* enemyOn(const World& world, Cell cell)
{
    for (const Enemy& enemy : world.enemies)
        if (enemy.col == cell.col && enemy.row == cell.row)
            return &enemy;
    return nullptr;
}

// The row of item icons is in window pixels, as are their places; the name
// follows it in the bottom bar, level with the icons.
void placeBesideItemRow(Game& game)
{
    const LayoutScale& s = game.layout;
    sf::Text& text = game.view.pointedNameText;
    // Four items, for instance, would end the row at 300 + 400 = 700.
    const float rowEnd = 300.0f + 100.0f * static_cast<float>(itemCount);
    const float middle = s.H - 100.0f + s.tileHeight * 0.5f;
    text.setPosition(rowEnd + 20.0f * s.sx, middle - static_cast<float>(text.getCharacterSize()) * 0.65f);
}

// Under the entry, kept inside the window.
void placeUnderPaletteEntry(Game& game, int entry)
{
    const LayoutScale& s = game.layout;
    sf::Text& text = game.view.pointedNameText;
    const float centre = s.paletteLeft + static_cast<float>(entry) * s.paletteStep + s.tileWidth * 0.5f;
    const float width = shownWidth(text);
    // With sx 1, a name 200 wide centred at 50 would start at -50 and is moved to 10. std::clamp
    // needs the name to fit between both margins.
    const float left = std::clamp(centre - width * 0.5f, 10.0f * s.sx, s.W - width - 10.0f * s.sx);
    text.setPosition(left, s.paletteTop + s.tileHeight + 2.0f * s.sy);
}

} // namespace

void showPointedCellName(Game& game, const MousePick& pick)
{
    std::string name;
    if (pick.hasCell) {
        const Cell cell = pick.cell;
        const bool player = cell == game.world.playerCell();
        name = cellName(game.world.tileAt(cell), cell.col, cell.row, enemyOn(game.world, cell), player);
    }
    // Off the field the name is empty, which blanks the text.
    showName(game.view.pointedNameText, name);
    placeBesideItemRow(game);
}

void showPointedPaletteName(Game& game)
{
    const std::optional<int> entry = paletteEntryAt(game.ui.mousePos, game.layout);
    showName(game.view.pointedNameText, entry ? brushName(*entry, game.ui.currentGroup) : std::string());
    if (entry)
        placeUnderPaletteEntry(game, *entry);
}

std::string brushName(int brush, int group)
{
    switch (brush) {
    case PlayerBrush: return playerName;
    case BoxBrush: return nameInGroup(objectNames[BoxKind], group);
    case SphereBrush: return nameInGroup(objectNames[SphereKind], group);
    case MonumentBrush: return nameInGroup(objectNames[MonumentKind], group);
    case BoatBrush: return nameInGroup(objectNames[BoatKind], group);
    case SpawnerBrush: return nameInGroup(objectNames[SpawnerKind], group);
    case EnemyBrush: return landEnemyName;
    default: break;
    }
    // Terrain codes index terrainNames directly, hence the check first; an unknown brush gets an
    // empty name.
    return isTerrainCode(brush) ? nameInGroup(terrainNames[brush], group) : std::string();
}

void placeItemNames(Game& game)
{
    for (int item = 0; item < itemCount; ++item) {
        sf::Text& text = game.view.itemNameTexts[item];
        text.setString(toDisplayString(heldItemNames[item]));
        const PlacedSprite icon = itemIcon(game, item);
        const sf::Vector2f size = placedSize(icon, game.layout);
        const float centre = icon.position.x + size.x * 0.5f;
        text.setPosition(centre - shownWidth(text) * 0.5f, icon.position.y + size.y);
    }
}
