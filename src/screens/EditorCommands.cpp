#include "screens/EditorCommands.h"

#include "game/Game.h"
#include "game/LevelInPlay.h"
#include "levels/LevelFiles.h"
#include "levels/Placement.h"
#include "screens/Captions.h"
#include "screens/EditorCheck.h"
#include "screens/EditorPainting.h"
#include "screens/ScreenInput.h"
#include "screens/ScreenLayout.h"
#include "screens/TestPlay.h"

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
    if (!arrow.hitTest(game.ui.mousePos) || !mousePressPending(game) || !withinLimit)
        return;
    game.assets.soundBank.playEffect(Effect::Click);
    game.world.spawnRate += step;
    game.ui.buttons[SpawnRateLabelButton].setLabel(spawnRateCaption(game.world.spawnRate));
}

void setSeed(Game& game, int seed)
{
    game.world.moveSeed = seed;
    game.ui.buttons[SeedButton].setLabel(seedCaption(seed));
}

// Five digits, 10000 to 42767, from the game's generator seeded anew with
// the old seed and the clock.
void drawNewSeed(Game& game)
{
    Random15& random = game.world.random;
    random.seed(static_cast<std::uint32_t>(game.world.moveSeed) + static_cast<std::uint32_t>(std::time(nullptr)));
    setSeed(game, random.next() + 10000);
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
    case SaveOutcome::RefusedName: game.ui.editorNameField.setLabel(refusedNameHint); break;
    case SaveOutcome::NotWritten: game.ui.editorNameField.setLabel(saveFailedHint); break;
    }
}

void saveTypedName(Game& game)
{
    if (answerOverwriteQuestion(game))
        return;
    const std::string text = typedLevelName(game);
    if (text.empty())
        game.ui.editorNameField.setLabel(noNameHint);
    else if (text.size() < minimumNameLength)
        game.ui.editorNameField.setLabel(shortNameHint);
    else
        saveEditedLevel(game, text);
}

} // namespace

std::string typedLevelName(const Game& game)
{
    const std::string text = game.ui.editorNameField.labelText();
    for (const char* hint : {noNameHint, shortNameHint, refusedNameHint, saveFailedHint, overwriteQuestion})
        if (text == hint)
            return "";
    return text;
}

void clearField(Game& game)
{
    World& world = game.world;
    world.enemies.clear();
    for (int col = 1; col < gridColumns - 1; ++col)
        for (int row = 1; row < gridRows - 1; ++row) {
            Tile& tile = world.tileAt(col, row);
            tile.object.reset();
            resetToWater(tile);
        }
    putPlayerOnStartCell(world);
    game.output.figureJumps();
}

void cycleGroup(Game& game) { game.ui.currentGroup = (game.ui.currentGroup + 1) % 3; }

void saveEditedLevel(Game& game, const std::string& name)
{
    if (wouldOverwriteAnotherLevel(game, name)) {
        game.ui.overwriteAskedFor = name;
        game.ui.editorNameField.setLabel(overwriteQuestion);
        return;
    }
    saveWithoutAsking(game, name);
}

bool answerOverwriteQuestion(Game& game)
{
    Interface& ui = game.ui;
    if (ui.overwriteAskedFor.empty() || ui.editorNameField.labelText() != overwriteQuestion)
        return false;
    const std::string name = std::exchange(ui.overwriteAskedFor, std::string());
    // The question gives way to the name it asked about.
    ui.editorNameField.setLabel(name);
    saveWithoutAsking(game, name);
    return true;
}

void runEditorCommands(Game& game)
{
    if (buttonFires(game, game.ui.buttons[ClearFieldButton]))
        clearField(game);
    if (buttonFires(game, game.ui.buttons[ChangeDesignButton]))
        cycleGroup(game);
    stepSpawnRate(game, game.ui.buttons[SpawnRateUpButton], +1, game.world.spawnRate < highestSpawnRate);
    stepSpawnRate(game, game.ui.buttons[SpawnRateDownButton], -1, game.world.spawnRate > lowestSpawnRate);
    if (buttonFires(game, game.ui.buttons[SeedZeroButton]))
        setSeed(game, 0);
    if (buttonFires(game, game.ui.buttons[SeedButton]))
        drawNewSeed(game);
    for (int preset = 0; preset < presetCount; ++preset)
        if (buttonFires(game, game.ui.buttons[FirstPresetButton + preset]))
            loadPreset(game, preset + 1);
    if (buttonFires(game, game.ui.buttons[SaveButton]))
        saveTypedName(game);
    if (buttonFires(game, game.ui.buttons[CheckFieldButton]))
        startFieldCheck(game);
    if (buttonFires(game, game.ui.buttons[TestFieldButton]))
        startTestPlay(game);
}
