/*
 * Builds the text that names a cell. cellName collects the layers from the top down, taking each
 * terrain or object name from its table through nameInGroup, then joins those that are not empty.
 */
#include "world/FieldNames.h"

#include "world/Enemy.h"
#include "world/Grid.h"
#include "world/Tile.h"

#include <vector>

std::string nameInGroup(const FieldName& name, int group)
{
    if (!name.coloured)
        return name.name;
    const bool known = group >= 0 && group < static_cast<int>(groupColourNames.size());
    return std::string(name.name) + " (" + groupColourNames[known ? group : 0] + ")";
}

namespace {

std::string terrainNameOf(const Tile& tile, int col, int row)
{
    // The outer ring's flat cells are drawn as its rocks, whatever they are.
    if (isBorder(col, row) && (tile.type == None || isFlatCode(tile.type)))
        return borderName;
    return isTerrainCode(tile.type) ? nameInGroup(terrainNames[tile.type], tile.group) : std::string();
}

std::string objectNameOf(const GameObject& object)
{
    // The comparison is unsigned, so a negative kind becomes a huge number and is refused here
    // too.
    if (object.type >= objectNames.size())
        return {};
    return nameInGroup(objectNames[object.type], object.getGroup());
}

} // namespace

std::string cellName(const Tile& tile, int col, int row, const Enemy* enemy, bool player)
{
    // A player hides an enemy on the same cell: only one of the two is named.
    std::vector<std::string> layers;
    if (player)
        layers.emplace_back(playerName);
    else if (enemy)
        layers.emplace_back(enemy->water ? waterEnemyName : landEnemyName);
    if (tile.object)
        layers.push_back(objectNameOf(tile.object));
    layers.push_back(terrainNameOf(tile, col, row));

    std::string name;
    for (const std::string& layer : layers) {
        if (layer.empty())
            continue;
        // The joining word comes only after a name already written, so a skipped empty layer
        // leaves no stray "auf" at either end.
        name += (name.empty() ? "" : " auf ") + layer;
    }
    if (tile.raised && !name.empty())
        name += std::string(", ") + raisedName;
    return name;
}
