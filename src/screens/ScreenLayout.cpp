#include "screens/ScreenLayout.h"

#include "game/Game.h"
#include "base/LayoutScale.h"
#include "base/TextCodec.h"
#include "levels/LevelLoader.h"
#include "levels/ProgressFile.h"
#include "screens/Captions.h"
#include "screens/PointedNames.h"
#include "play/Outcome.h"
#include "play/PlayerMarker.h"
#include "screens/ProgressDisplay.h"

#include <iterator>

namespace {

// Design lengths of a push button: x is either from the left edge, from the
// menu column or from the screen's centre; everything is scaled at set-up.
enum class Anchor { Left, MenuColumn, Centre };

struct ButtonSpec {
    const char* label;
    int screen;
    Anchor anchor;
    float x, y, width, height;
    float characterSize;
};

// Indexed like Game::buttons.
constexpr ButtonSpec buttonSpecs[] = {
    {"Menu", Editor, Anchor::Left, 40, 20, 50, 30, 16},
    {"Spielfeld leeren", Editor, Anchor::Left, 110, 20, 120, 30, 16},
    {"Design \xE4ndern", Editor, Anchor::Left, 110, 60, 120, 30, 16},
    {"Level neustarten", Play, Anchor::Left, 100, 20, 120, 30, 16},
    {"Level spielen", MainMenu, Anchor::MenuColumn, 0, 350, 475, 100, 40},
    {"Level bearbeiten", MainMenu, Anchor::MenuColumn, 525, 350, 475, 100, 40},
    {"", MainMenu, Anchor::MenuColumn, 400, 600, 600, 50, 20},
    {"<", MainMenu, Anchor::MenuColumn, 400, 700, 300, 50, 40},
    {">", MainMenu, Anchor::MenuColumn, 700, 700, 300, 50, 40},
    {"Preset 1", Editor, Anchor::Left, 1430, 20, 120, 30, 16},
    {"Preset 2", Editor, Anchor::Left, 1560, 20, 120, 30, 16},
    {"Preset 3", Editor, Anchor::Left, 1690, 20, 120, 30, 16},
    {"Preset 4", Editor, Anchor::Left, 1430, 60, 120, 30, 16},
    {"Preset 5", Editor, Anchor::Left, 1560, 60, 120, 30, 16},
    {"Preset 6", Editor, Anchor::Left, 1690, 60, 120, 30, 16},
    {"Speichern", Editor, Anchor::Left, 1190, 60, 120, 30, 16},
    {"", Editor, Anchor::Left, 250, 20, 120, 70, 16},
    {"/\\", Editor, Anchor::Left, 380, 20, 35, 35, 26},
    {"\\/", Editor, Anchor::Left, 380, 55, 35, 35, 26},
    {"X", Editor, Anchor::Left, 440, 60, 30, 30, 26},
    {"", Editor, Anchor::Left, 470, 60, 180, 30, 16},
    {"Ger\xE4usche: 50", MainMenu, Anchor::MenuColumn, 0, 500, 300, 50, 40},
    {"Musik: 50", MainMenu, Anchor::MenuColumn, 0, 650, 300, 50, 40},
    {"+", MainMenu, Anchor::MenuColumn, 150, 550, 150, 50, 40},
    {"-", MainMenu, Anchor::MenuColumn, 0, 550, 150, 50, 40},
    {"+", MainMenu, Anchor::MenuColumn, 150, 700, 150, 50, 40},
    {"-", MainMenu, Anchor::MenuColumn, 0, 700, 150, 50, 40},
    {"Hauptmenu", Result, Anchor::Centre, -200, 300, 400, 100, 40},
    {"Level neustarten", Result, Anchor::Centre, -200, 450, 400, 100, 40},
    {"Zur\xFC" "ck", Play, Anchor::Left, 230, 20, 120, 30, 16},
    // Hidden until the result screen offers them, in free space under its
    // other two, in one place as they never show together: "Weiter" after a
    // win, taking back the last action after a loss.
    {"Weiter", hiddenButtonScreen, Anchor::Centre, -200, 600, 400, 100, 40},
    {"Zur\xFC" "ck", hiddenButtonScreen, Anchor::Centre, -200, 600, 400, 100, 40},
};

constexpr bool sameText(const char* a, const char* b)
{
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// The table has every button, and the buttons other code names by index
// carry the labels they are named for.
static_assert(std::size(buttonSpecs) == buttonCount, "one spec per button");
static_assert(sameText(buttonSpecs[MenuButton].label, "Menu") && sameText(buttonSpecs[RestartButton].label, "Level neustarten") &&
                  sameText(buttonSpecs[FirstPresetButton].label, "Preset 1") &&
                  sameText(buttonSpecs[SaveButton].label, "Speichern") &&
                  sameText(buttonSpecs[SeedZeroButton].label, "X") &&
                  sameText(buttonSpecs[ResultMenuButton].label, "Hauptmenu") &&
                  sameText(buttonSpecs[EffectsLouderButton].label, "+") &&
                  sameText(buttonSpecs[MusicSofterButton].label, "-") &&
                  sameText(buttonSpecs[UndoButton].label, "Zur\xFC" "ck") &&
                  sameText(buttonSpecs[ContinueButton].label, "Weiter") &&
                  sameText(buttonSpecs[ResultUndoButton].label, "Zur\xFC" "ck"),
              "button specs out of order");

// The order in which the buttons are set up.
constexpr int buttonSetUpOrder[buttonCount] = {0,  1,  2,  16, 17, 18, 19, 20, 9,  10,
                                               11, 12, 13, 14, 15, 3,  4,  5,  6,  7,
                                               8,  21, 22, 23, 24, 25, 26, 27, 28, 29,
                                               30, 31};

unsigned scaledCharacterSize(float designSize) { return static_cast<unsigned>(designSize * layout().sy); }

float anchorX(Anchor anchor)
{
    switch (anchor) {
    case Anchor::MenuColumn: return layout().menuLeft;
    case Anchor::Centre: return layout().W / 2.0f;
    case Anchor::Left: break;
    }
    return 0.0f;
}

// Where a widget goes in the layout in force.
struct WidgetPlace {
    sf::Vector2f position;
    sf::Vector2f size;
    unsigned characterSize;
};

WidgetPlace buttonPlace(int index)
{
    const ButtonSpec& spec = buttonSpecs[index];
    const LayoutScale& s = layout();
    return {{anchorX(spec.anchor) + spec.x * s.sx, spec.y * s.sy},
            {spec.width * s.sx, spec.height * s.sy},
            scaledCharacterSize(spec.characterSize)};
}

WidgetPlace menuNameFieldPlace()
{
    const LayoutScale& s = layout();
    return {{s.menuLeft + 400.0f * s.sx, 500.0f * s.sy}, {600.0f * s.sx, 50.0f * s.sy}, scaledCharacterSize(16)};
}

WidgetPlace editorNameFieldPlace()
{
    const LayoutScale& s = layout();
    return {{800.0f * s.sx, 60.0f * s.sy}, {390.0f * s.sx, 30.0f * s.sy}, scaledCharacterSize(16)};
}

void setUpButton(Game& game, int index)
{
    const WidgetPlace place = buttonPlace(index);
    game.buttons[index].setUp(place.position, place.size, buttonSpecs[index].screen, game.font,
                              buttonSpecs[index].label, place.characterSize);
}

void placeButtonsAndFields(Game& game)
{
    for (int index : buttonSetUpOrder) {
        const WidgetPlace place = buttonPlace(index);
        game.buttons[index].place(place.position, place.size, place.characterSize);
    }
    const WidgetPlace menuField = menuNameFieldPlace();
    game.menuNameField.place(menuField.position, menuField.size, menuField.characterSize);
    const WidgetPlace editorField = editorNameFieldPlace();
    game.editorNameField.place(editorField.position, editorField.size, editorField.characterSize);
}

sf::Vector2f cellSize() { return {layout().tileWidth, layout().tileHeight}; }

// The sizes and places of texts and markers that follow the layout.
void placeTextsAndMarkers(Game& game)
{
    const LayoutScale& s = layout();
    game.titleText.setCharacterSize(scaledCharacterSize(40));
    game.resultCountsText.setCharacterSize(scaledCharacterSize(28));
    game.resultNoticeText.setCharacterSize(scaledCharacterSize(24));
    game.progressText.setCharacterSize(scaledCharacterSize(20));
    game.pointedNameText.setCharacterSize(scaledCharacterSize(26));
    game.closeShape.setSize({32.0f, 32.0f});
    game.closeShape.setPosition(s.W - 32.0f, 0.0f);
    game.hoverShape.setSize(cellSize());
    game.hoverShape.setPosition(-100.0f, -100.0f);
    game.playerMarker.setSize(cellSize());
}

void setUpTextsAndMarkers(Game& game)
{
    game.titleText.setFont(game.font);
    game.titleText.setFillColor(sf::Color::Black);
    game.titleBox.setFillColor(sf::Color(40, 40, 200, 255));
    game.titleBox.setOutlineColor(sf::Color::Black);
    game.titleBox.setOutlineThickness(5.0f);
    game.resultText.setFont(game.font);
    game.resultText.setCharacterSize(60);
    game.resultCountsText.setFont(game.font);
    game.resultCountsText.setFillColor(sf::Color::White);
    game.resultNoticeText.setFont(game.font);
    game.resultNoticeText.setFillColor(sf::Color(255, 220, 120));
    game.progressText.setFont(game.font);
    game.progressText.setFillColor(sf::Color::Black);
    game.pointedNameText.setFont(game.font);
    game.pointedNameText.setFillColor(sf::Color::Black);
    game.closeShape.setTexture(game.pictures ? &game.pictures->cross : nullptr, false);
    game.hoverShape.setTexture(game.texture(Sprite::Hover), false);
    game.playerMarker.setTexture(game.textureByCode[PlayerEntry], false);
    placeTextsAndMarkers(game);
}

TileTextures placementTextures(Game& game, int col, int row)
{
    return {isBorder(col, row) ? game.texture(Sprite::BorderBase) : game.textureByCode[InnerFlatBaseEntry],
            game.textureByCode[NormalBaseEntry], game.texture(Sprite::RaisedBase), game.texture(Sprite::LiftEmpty),
            game.textureByCode[LiftLoadedEntry]};
}

// The loading bar is in plain pixels; its last picture, drawn before the last
// row is placed, is 383 pixels wide. A Game without a window shows none.
void showLoadingBar(sf::RenderWindow& window, int row)
{
    const LayoutScale& s = layout();
    sf::RectangleShape loadingFrame({410.0f, 70.0f});
    loadingFrame.setPosition(s.W / 2.0f - 205.0f, s.H / 2.0f - 35.0f);
    loadingFrame.setFillColor(sf::Color::Black);
    sf::RectangleShape loadingBar({static_cast<float>(400 * row / gridRows), 60.0f});
    loadingBar.setPosition(s.W / 2.0f - 200.0f, s.H / 2.0f - 30.0f);
    loadingBar.setFillColor(sf::Color::Red);
    window.clear(sf::Color(250, 120, 20, 255));
    window.draw(loadingFrame);
    window.draw(loadingBar);
    window.display();
}

void placeTilesBehindLoadingBar(Game& game)
{
    for (int row = 0; row < gridRows; ++row) {
        if (game.window)
            showLoadingBar(*game.window, row);
        for (int col = 0; col < gridColumns; ++col)
            placeTile(game.tileAt(col, row), col, row, placementTextures(game, col, row));
    }
}

void putPlayerOnStartTile(Game& game)
{
    Tile& start = game.tileAt(17, 12);
    start.raised = false;
    start.base.setTexture(start.normalBaseTexture, false);
    start.overlay.setPosition(start.position);
    start.type = Ground;
    start.overlay.setTexture(nullptr);
    game.playerCol = 17;
    game.playerRow = 12;
}

void placePalette(Game& game)
{
    const LayoutScale& s = layout();
    for (int i = 0; i < textureCodeCount; ++i) {
        game.paletteShapes[i].setSize(cellSize());
        game.paletteShapes[i].setPosition(s.paletteLeft + static_cast<float>(i) * s.paletteStep, s.paletteTop);
    }
    game.paletteShapes[game.selectedBrush].move(0.0f, -20.0f);
}

void setUpPalette(Game& game)
{
    for (int i = 0; i < textureCodeCount; ++i)
        game.paletteShapes[i].setTexture(game.textureByCode[i], false);
    placePalette(game);
}

void placePanelAndIcons(Game& game)
{
    const LayoutScale& s = layout();
    game.panelShape.setSize({s.W, s.H});
    for (int item = 0; item < itemCount; ++item) {
        game.itemIcons[item].setSize(cellSize());
        game.itemIcons[item].setPosition(300.0f + 100.0f * static_cast<float>(item), s.H - 100.0f);
        game.itemNameTexts[item].setCharacterSize(scaledCharacterSize(18));
    }
    placeItemNames(game);
}

void setUpPanelAndIcons(Game& game)
{
    game.panelShape.setFillColor(sf::Color(150, 100, 30, 200));
    for (int item = 0; item < itemCount; ++item) {
        game.itemIcons[item].setTexture(game.textureByCode[AxePickup + item], false);
        game.itemNameTexts[item].setFont(game.font);
        game.itemNameTexts[item].setFillColor(sf::Color::Black);
    }
    placePanelAndIcons(game);
}

void placeSearchIcon(Game& game)
{
    const LayoutScale& s = layout();
    game.searchIcon.setPosition(s.menuLeft + 950.0f * s.sx, 500.0f * s.sy);
    game.searchIcon.setSize({50.0f * s.sx, 50.0f * s.sy});
}

void setUpFields(Game& game)
{
    game.searchIcon.setTexture(game.pictures ? &game.pictures->search : nullptr, false);
    placeSearchIcon(game);
    const WidgetPlace menuField = menuNameFieldPlace();
    game.menuNameField.setUpField(menuField.position, menuField.size, MainMenu, game.font, menuField.characterSize);
    const WidgetPlace editorField = editorNameFieldPlace();
    game.editorNameField.setUpField(editorField.position, editorField.size, Editor, game.font,
                                    editorField.characterSize);
}

// What glides is put where it is heading: a glide under way ends at once.
void settleOnField(Game& game)
{
    for (Tile& tile : game.tiles)
        if (tile.object)
            tile.object->fitToLayout(tile.overlay.getPosition());
    for (Enemy& enemy : game.enemies)
        fitEnemyToLayout(enemy);
    setMirrored(game.playerMarker, isMirrored(game.playerMarker));
    placeFigureAtOnce(game);
}

} // namespace

void buildInterface(Game& game, const std::string& firstLevel)
{
    setUpTextsAndMarkers(game);
    placeTilesBehindLoadingBar(game);
    putPlayerOnStartTile(game);
    setUpPalette(game);
    setUpPanelAndIcons(game);
    for (int index : buttonSetUpOrder)
        setUpButton(game, index);
    showVolumes(game);
    setUpFields(game);
    game.bestActionCounts = readProgress();
    if (!firstLevel.empty())
        openLevel(game, firstLevel, true);
    game.soundBank.startMusic();
}

void relayOut(Game& game, const LayoutScale& scale)
{
    setLayout(scale);
    for (int row = 0; row < gridRows; ++row)
        for (int col = 0; col < gridColumns; ++col)
            fitTileToLayout(game.tileAt(col, row), col, row);
    placeTextsAndMarkers(game);
    placePalette(game);
    placePanelAndIcons(game);
    placeButtonsAndFields(game);
    placeSearchIcon(game);
    placeLevelTitle(game);
    placeResultText(game);
    placeResultCounts(game);
    placeSelectedLevelProgress(game);
    settleOnField(game);
}

bool openLevel(Game& game, const std::string& name, bool full)
{
    if (!loadLevel(game, name, full))
        return false;
    if (full)
        showLevelSettings(game);
    return true;
}

void showLevelSettings(Game& game)
{
    showLevelTitle(game, game.levelName);
    game.buttons[LevelSelectorButton].setLabel(game.levelName);
    game.editorNameField.setLabel(game.levelName);
    game.buttons[SpawnRateLabelButton].setLabel(spawnRateCaption(game.spawnRate));
    game.buttons[SeedButton].setLabel(seedCaption(game.moveSeed));
}

void showVolumes(Game& game)
{
    game.buttons[EffectsVolumeLabel].setLabel(effectsVolumeCaption(game.soundBank.effectsVolume));
    game.buttons[MusicVolumeLabel].setLabel(musicVolumeCaption(game.soundBank.musicVolume));
}

void showLevelTitle(Game& game, const std::string& name)
{
    game.titleText.setString(toDisplayString(name));
    placeLevelTitle(game);
}

void placeLevelTitle(Game& game)
{
    const LayoutScale& s = layout();
    const float width = shownWidth(game.titleText);
    game.titleBox.setSize({width + 60.0f * s.sx, 50.0f * s.sy});
    game.titleText.setPosition(s.W / 2.0f - width / 2.0f, 0.0f);
    game.titleBox.setPosition(s.W / 2.0f - width / 2.0f - 30.0f * s.sx, 0.0f);
}
