#include "screens/EditorCommands.h"

#include "game/Game.h"
#include "base/Random.h"
#include "screens/ScreenInput.h"
#include "game/TextureTable.h"
#include "screens/EditorPainting.h"
#include "screens/Palette.h"
#include "levels/LevelFiles.h"
#include "levels/LevelSaver.h"
#include "levels/Placement.h"
#include "screens/Captions.h"
#include "screens/ScreenLayout.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <utility>

namespace {

constexpr int lowestSpawnRate = 1;
constexpr int highestSpawnRate = 9;
constexpr int presetCount = 6;
constexpr int minimumNameLength = 3;

const char* const noNameHint = "Levelnamen w\xE4hlen!";
const char* const shortNameHint = "Name muss mindestens 3 Buchstaben enthalten!";
const char* const refusedNameHint = "Ung\xFCltiger Levelname!";
const char* const saveFailedHint = "Speichern fehlgeschlagen!";
const char* const overwriteQuestion = "\xDC" "berschreiben? Nochmal speichern";

// At its limit a spawn-rate arrow does nothing at all, not even the click;
// it still shows the hover colour.
void stepSpawnRate(Game& game, Button& arrow, int step, bool withinLimit)
{
    if (!arrow.hitTest(game.mousePos) || !mousePressPending(game) || !withinLimit)
        return;
    game.soundBank.playEffect(Effect::Click);
    game.spawnRate += step;
    game.buttons[SpawnRateLabelButton].setLabel(spawnRateCaption(game.spawnRate));
}

void setSeed(Game& game, int seed)
{
    game.moveSeed = seed;
    game.buttons[SeedButton].setLabel(seedCaption(seed));
}

// Five digits, 10000 to 42767, from the game's generator seeded anew with
// the old seed and the clock.
void drawNewSeed(Game& game)
{
    random15::seed(static_cast<std::uint32_t>(game.moveSeed) + static_cast<std::uint32_t>(std::time(nullptr)));
    setSeed(game, random15::next() + 10000);
}

// Presets replace only the field: the level keeps its name and settings, so
// a later save writes the preset's field under the level's own name.
void loadPreset(Game& game, int number) { openLevel(game, "preset_" + std::to_string(number), false); }

// A level file is there under the name, and it is not the level being
// edited: the shipped levels and the player's others are not overwritten by
// a name typed by mistake.
bool wouldOverwriteAnotherLevel(const Game& game, const std::string& name)
{
    std::error_code ignored;
    return name != game.levelName && isSavableLevelName(name) &&
           std::filesystem::is_regular_file(*levelFilePath(name), ignored);
}

void saveWithoutAsking(Game& game, const std::string& name)
{
    switch (saveLevel(game, name)) {
    case SaveOutcome::Saved: showLevelTitle(game, name); break;
    case SaveOutcome::RefusedName: game.editorNameField.setLabel(refusedNameHint); break;
    case SaveOutcome::NotWritten: game.editorNameField.setLabel(saveFailedHint); break;
    }
}

void saveTypedName(Game& game)
{
    if (answerOverwriteQuestion(game))
        return;
    const std::string text = typedLevelName(game);
    if (text.empty())
        game.editorNameField.setLabel(noNameHint);
    else if (text.size() < minimumNameLength)
        game.editorNameField.setLabel(shortNameHint);
    else
        saveEditedLevel(game, text);
}

} // namespace

std::string typedLevelName(const Game& game)
{
    const std::string text = game.editorNameField.labelText();
    for (const char* hint : {noNameHint, shortNameHint, refusedNameHint, saveFailedHint, overwriteQuestion})
        if (text == hint)
            return "";
    return text;
}

void clearField(Game& game)
{
    game.enemies.clear();
    for (int col = 1; col < gridColumns - 1; ++col)
        for (int row = 1; row < gridRows - 1; ++row) {
            Tile& tile = game.tileAt(col, row);
            tile.object.reset();
            resetToWater(tile);
        }
    constexpr Cell start{17, 12};
    resetToGround(game.tileAt(start.col, start.row));
    placePlayer(game, start.col, start.row);
}

void cycleGroup(Game& game)
{
    useGroup(game, (game.currentGroup + 1) % 3);
}

void saveEditedLevel(Game& game, const std::string& name)
{
    if (wouldOverwriteAnotherLevel(game, name)) {
        game.overwriteAskedFor = name;
        game.editorNameField.setLabel(overwriteQuestion);
        return;
    }
    saveWithoutAsking(game, name);
}

bool answerOverwriteQuestion(Game& game)
{
    if (game.overwriteAskedFor.empty() || game.editorNameField.labelText() != overwriteQuestion)
        return false;
    const std::string name = std::exchange(game.overwriteAskedFor, std::string());
    // The question gives way to the name it asked about.
    game.editorNameField.setLabel(name);
    saveWithoutAsking(game, name);
    return true;
}

void runEditorCommands(Game& game)
{
    if (buttonFires(game, game.buttons[ClearFieldButton]))
        clearField(game);
    if (buttonFires(game, game.buttons[ChangeDesignButton]))
        cycleGroup(game);
    stepSpawnRate(game, game.buttons[SpawnRateUpButton], +1, game.spawnRate < highestSpawnRate);
    stepSpawnRate(game, game.buttons[SpawnRateDownButton], -1, game.spawnRate > lowestSpawnRate);
    if (buttonFires(game, game.buttons[SeedZeroButton]))
        setSeed(game, 0);
    if (buttonFires(game, game.buttons[SeedButton]))
        drawNewSeed(game);
    for (int preset = 0; preset < presetCount; ++preset)
        if (buttonFires(game, game.buttons[FirstPresetButton + preset]))
            loadPreset(game, preset + 1);
    if (buttonFires(game, game.buttons[SaveButton]))
        saveTypedName(game);
}
