/*
 * Builds the interface once and puts it in place again whenever the layout changes. A table of
 * design lengths describes the buttons, and small helpers turn those lengths into window pixels
 * through game.layout. buildInterface hands out fonts, colours and labels, using the same helpers
 * that relayOut calls later, so a new window size changes geometry only. The show functions copy
 * the level's settings and the volumes into captions; nothing here watches those values, so
 * whoever changes them has to call the matching function again.
 */
#include "screens/ScreenLayout.h"

#include "base/TextCodec.h"
#include "game/Game.h"
#include "game/LevelInPlay.h"
#include "levels/Placement.h"
#include "levels/ProgressFile.h"
#include "screens/Captions.h"
#include "screens/EditorCheck.h"
#include "screens/PlayTopBar.h"
#include "screens/PointedNames.h"
#include "screens/ProgressDisplay.h"
#include "screens/ResultScreen.h"

#include <iterator>

namespace {

// Design lengths of a push button: x is either from the left edge, from the
// menu column or from the screen's centre; everything is scaled at set-up.
enum class Anchor { Left, MenuColumn, Centre };

// x and y are offsets from the anchor in design units. Labels are single-byte text with escapes; a
// literal is split where a letter such as c follows the escape, because the compiler would read it
// as one more hex digit.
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
    // In the gap of the editor's lower row between the seed and the name
    // field, each with room beside it.
    {"Pr\xFC" "fen", Editor, Anchor::Left, 660, 60, 65, 30, 16},
    {"Testen", Editor, Anchor::Left, 730, 60, 65, 30, 16},
    {"Tipp", Play, Anchor::Left, 360, 20, 120, 30, 16},
};

// Usable while compiling, for the checks below. The loop stops at the first difference or at the
// end of a, so the last comparison holds only if both ended together: "Menu" against "Menus"
// compares the end mark with s and fails.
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
// A row added or removed ahead of a checked one shifts its label and stops the build. Rows with
// equal labels, such as the two "+" buttons or the two that take an action back, look alike to
// this check, so their order must be kept by hand.
static_assert(sameText(buttonSpecs[MenuButton].label, "Menu") && sameText(buttonSpecs[RestartButton].label, "Level neustarten") &&
                  sameText(buttonSpecs[FirstPresetButton].label, "Preset 1") &&
                  sameText(buttonSpecs[SaveButton].label, "Speichern") &&
                  sameText(buttonSpecs[SeedZeroButton].label, "X") &&
                  sameText(buttonSpecs[ResultMenuButton].label, "Hauptmenu") &&
                  sameText(buttonSpecs[EffectsLouderButton].label, "+") &&
                  sameText(buttonSpecs[MusicSofterButton].label, "-") &&
                  sameText(buttonSpecs[UndoButton].label, "Zur\xFC" "ck") &&
                  sameText(buttonSpecs[ContinueButton].label, "Weiter") &&
                  sameText(buttonSpecs[ResultUndoButton].label, "Zur\xFC" "ck") &&
                  sameText(buttonSpecs[CheckFieldButton].label, "Pr\xFC" "fen") &&
                  sameText(buttonSpecs[TestFieldButton].label, "Testen") &&
                  sameText(buttonSpecs[HintButton].label, "Tipp"),
              "button specs out of order");

// The order in which the buttons are set up.
constexpr int buttonSetUpOrder[buttonCount] = {0,  1,  2,  16, 17, 18, 19, 20, 9,  10,
                                               11, 12, 13, 14, 15, 3,  4,  5,  6,  7,
                                               8,  21, 22, 23, 24, 25, 26, 27, 28, 29,
                                               30, 31, 32, 33, 34};

// Follows the height alone, so a wider window does not enlarge the letters. The fraction is cut
// off: 16 at a scale of 0.7 gives 11.
unsigned scaledCharacterSize(const LayoutScale& s, float designSize) { return static_cast<unsigned>(designSize * s.sy); }

// The result is already in window pixels and must not be scaled again; only the offset added to it
// is.
float anchorX(const LayoutScale& s, Anchor anchor)
{
    switch (anchor) {
    case Anchor::MenuColumn: return s.menuLeft;
    case Anchor::Centre: return s.W / 2.0f;
    case Anchor::Left: break;
    }
    return 0.0f;
}

// Where a widget goes in the layout in force.
struct WidgetPlace {
    // Window pixels, ready to hand to a widget.
    sf::Vector2f position;
    sf::Vector2f size;
    unsigned characterSize;
};

// For "Hauptmenu" with W 960 and sx 0.5 this gives x = 480 - 100 = 380 and a width of 200, so it
// ends at 580 and is centred. The index must lie within the table.
WidgetPlace buttonPlace(const LayoutScale& s, int index)
{
    const ButtonSpec& spec = buttonSpecs[index];
    return {{anchorX(s, spec.anchor) + spec.x * s.sx, spec.y * s.sy},
            {spec.width * s.sx, spec.height * s.sy},
            scaledCharacterSize(s, spec.characterSize)};
}

// Spans 400 to 1000 design units from the menu column; the search icon covers the last 50 of them,
// so the two must be moved together.
WidgetPlace menuNameFieldPlace(const LayoutScale& s)
{
    return {{s.menuLeft + 400.0f * s.sx, 500.0f * s.sy}, {600.0f * s.sx, 50.0f * s.sy}, scaledCharacterSize(s, 16)};
}

// Fills the lower row from 800 to 1190, just where "Speichern" begins and 5 units after "Testen"
// ends. Widening it would overlap a button.
WidgetPlace editorNameFieldPlace(const LayoutScale& s)
{
    return {{800.0f * s.sx, 60.0f * s.sy}, {390.0f * s.sx, 30.0f * s.sy}, scaledCharacterSize(s, 16)};
}

// The only place that gives a button its font and its screen from the table. Empty labels are
// filled later by the show functions.
void setUpButton(Game& game, int index)
{
    const WidgetPlace place = buttonPlace(game.layout, index);
    game.ui.buttons[index].setUp(place.position, place.size, buttonSpecs[index].screen, game.assets.font,
                                 buttonSpecs[index].label, place.characterSize);
}

void placeButtonsAndFields(Game& game)
{
    // Passes on geometry only. Captions set since start-up, and the screen by which the result
    // screen hides or offers a button, are not given again.
    Interface& ui = game.ui;
    for (int index : buttonSetUpOrder) {
        const WidgetPlace place = buttonPlace(game.layout, index);
        ui.buttons[index].place(place.position, place.size, place.characterSize);
    }
    const WidgetPlace menuField = menuNameFieldPlace(game.layout);
    ui.menuNameField.place(menuField.position, menuField.size, menuField.characterSize);
    const WidgetPlace editorField = editorNameFieldPlace(game.layout);
    ui.editorNameField.place(editorField.position, editorField.size, editorField.characterSize);
}

// The sizes and places of the texts and shapes that follow the layout.
void placeTexts(Game& game)
{
    // Character sizes come first, since the place functions called below measure the words. The
    // title, the result texts and the menu's progress line get only their size here: they are
    // placed when their words are set, and by relayOut.
    const LayoutScale& s = game.layout;
    View& view = game.view;
    view.titleText.setCharacterSize(scaledCharacterSize(s, 40));
    view.resultCountsText.setCharacterSize(scaledCharacterSize(s, 28));
    view.resultNoticeText.setCharacterSize(scaledCharacterSize(s, 24));
    view.progressText.setCharacterSize(scaledCharacterSize(s, 20));
    view.pointedNameText.setCharacterSize(scaledCharacterSize(s, 26));
    view.editorOutcomeText.setCharacterSize(scaledCharacterSize(s, 18));
    view.actionCountText.setCharacterSize(scaledCharacterSize(s, 20));
    view.hintText.setCharacterSize(scaledCharacterSize(s, 18));
    for (sf::Text& name : view.itemNameTexts)
        name.setCharacterSize(scaledCharacterSize(s, 18));
    placeItemNames(game);
    placeFieldOutcome(game);
    placePlayTopBar(game);
    // Plain pixels in every layout, in keeping with the corner that answers a press.
    view.closeShape.setSize({32.0f, 32.0f});
    view.closeShape.setPosition(s.W - 32.0f, 0.0f);
}

void setUpTexts(Game& game)
{
    View& view = game.view;
    // sf::Text keeps a pointer to its font, so the font in game.assets must stay where it is for
    // as long as these texts are used.
    const sf::Font& font = game.assets.font;
    view.titleText.setFont(font);
    view.titleText.setFillColor(sf::Color::Black);
    view.titleBox.setFillColor(sf::Color(40, 40, 200, 255));
    view.titleBox.setOutlineColor(sf::Color::Black);
    view.titleBox.setOutlineThickness(5.0f);
    view.resultText.setFont(font);
    // Set once, as placeTexts leaves it alone; the counts below the result read it back to find
    // their own height.
    view.resultText.setCharacterSize(60);
    view.resultCountsText.setFont(font);
    view.resultCountsText.setFillColor(sf::Color::White);
    view.resultNoticeText.setFont(font);
    view.resultNoticeText.setFillColor(sf::Color(255, 220, 120));
    view.progressText.setFont(font);
    view.progressText.setFillColor(sf::Color::Black);
    view.pointedNameText.setFont(font);
    view.pointedNameText.setFillColor(sf::Color::Black);
    view.editorOutcomeText.setFont(font);
    view.editorOutcomeText.setFillColor(sf::Color::Black);
    view.editorOutcomeBox.setFillColor(sf::Color(250, 120, 20, 255));
    view.editorOutcomeBox.setOutlineColor(sf::Color(40, 40, 40, 255));
    // A negative thickness draws the outline inwards, so the box covers no more than its set size,
    // unlike the title box, whose outline adds 5 pixels on each side.
    view.editorOutcomeBox.setOutlineThickness(-2.0f);
    for (sf::Text* topBar : {&view.actionCountText, &view.hintText}) {
        topBar->setFont(font);
        topBar->setFillColor(sf::Color::Black);
    }
    for (sf::Text& name : view.itemNameTexts) {
        name.setFont(font);
        name.setFillColor(sf::Color::Black);
    }
    // Without pictures the shape simply has no texture. Otherwise it keeps a pointer to the
    // picture, which must outlive it.
    view.closeShape.setTexture(view.pictures ? &view.pictures->cross : nullptr, false);
    // Comes last, because measuring the words needs the fonts set above.
    placeTexts(game);
}

// The loading bar is in plain pixels; its last picture, drawn before the last
// row, is 383 pixels wide. A Game without a window shows none.
void showLoadingBar(sf::RenderWindow& window, const LayoutScale& s, int row)
{
    // Five pixels larger than the full bar on each side, which leaves a black rim around it.
    sf::RectangleShape loadingFrame({410.0f, 70.0f});
    loadingFrame.setPosition(s.W / 2.0f - 205.0f, s.H / 2.0f - 35.0f);
    loadingFrame.setFillColor(sf::Color::Black);
    // Whole-number arithmetic, so the multiplication must come first: row 12 of 24 gives 4800 / 24
    // = 200, while 12 / 24 would already be 0.
    sf::RectangleShape loadingBar({static_cast<float>(400 * row / gridRows), 60.0f});
    loadingBar.setPosition(s.W / 2.0f - 200.0f, s.H / 2.0f - 30.0f);
    loadingBar.setFillColor(sf::Color::Red);
    window.clear(sf::Color(250, 120, 20, 255));
    window.draw(loadingFrame);
    window.draw(loadingBar);
    window.display();
}

// The field is plain values and needs no placing; the bar still shows the
// start-up going on, one step per row.
void showLoadingProgress(Game& game)
{
    if (!game.window)
        return;
    for (int row = 0; row < gridRows; ++row)
        showLoadingBar(*game.window, game.layout, row);
}

void placePanel(Game& game)
{
    const LayoutScale& s = game.layout;
    // Covers the whole window; its fill is partly transparent, so what was drawn before it shows
    // through.
    game.view.panelShape.setSize({s.W, s.H});
}

void setUpPanel(Game& game)
{
    game.view.panelShape.setFillColor(sf::Color(150, 100, 30, 200));
    placePanel(game);
}

void placeSearchIcon(Game& game)
{
    // Width and height scale separately, so the icon is square only while sx equals sy.
    const LayoutScale& s = game.layout;
    game.view.searchIcon.setPosition(s.menuLeft + 950.0f * s.sx, 500.0f * s.sy);
    game.view.searchIcon.setSize({50.0f * s.sx, 50.0f * s.sy});
}

void setUpFields(Game& game)
{
    View& view = game.view;
    view.searchIcon.setTexture(view.pictures ? &view.pictures->search : nullptr, false);
    placeSearchIcon(game);
    const WidgetPlace menuField = menuNameFieldPlace(game.layout);
    game.ui.menuNameField.setUpField(menuField.position, menuField.size, MainMenu, game.assets.font,
                                     menuField.characterSize);
    const WidgetPlace editorField = editorNameFieldPlace(game.layout);
    game.ui.editorNameField.setUpField(editorField.position, editorField.size, Editor, game.assets.font,
                                       editorField.characterSize);
}

} // namespace

// Expects the layout, the font and the sounds to be ready. Buttons and fields are set up before a
// level is opened, because opening one writes its name, spawn rate and seed into them; set up
// afterwards, they would lose those captions.
void buildInterface(Game& game, const std::string& firstLevel)
{
    setUpTexts(game);
    showLoadingProgress(game);
    putPlayerOnStartCell(game.world);
    setUpPanel(game);
    for (int index : buttonSetUpOrder)
        setUpButton(game, index);
    // Replaces the "50" in the table's volume labels with the volumes in force.
    showVolumes(game);
    setUpFields(game);
    game.record.bestActionCounts = readProgress();
    // An empty name opens nothing: the captions stay as set up, and the music starts all the same.
    if (!firstLevel.empty())
        openLevel(game, firstLevel, true);
    game.assets.soundBank.startMusic();
}

void relayOut(Game& game, const LayoutScale& scale)
{
    // Must be stored first, since the place functions below read the scale from game.layout.
    game.layout = scale;
    placeTexts(game);
    placePanel(game);
    placeButtonsAndFields(game);
    placeSearchIcon(game);
    placeLevelTitle(game);
    // Before the counts, which hang below this text, and after placeTexts, which has set the sizes
    // that the later calls measure.
    placeResultText(game);
    placeResultCounts(game);
    placeSelectedLevelProgress(game);
    // What glides is put where it is heading: a glide under way ends at once.
    settle(game.view.field, game.world, game.layout);
    // Back to the value of a new FieldView, so that no point from the former layout is kept.
    game.view.field.hoverPoint = FieldView().hoverPoint;
}

// Returns false when loading fails, and then leaves the title and captions alone. They are also
// left alone when full is false, though the level did load.
bool openLevel(Game& game, const std::string& name, bool full)
{
    if (!loadLevel(game, name, full))
        return false;
    if (full)
        showLevelSettings(game);
    return true;
}

// The selector gets the loaded level's own name, which also makes showSelectedLevelProgress show
// how well it was won instead of the hint to click.
void showLevelSettings(Game& game)
{
    showLevelTitle(game, game.levelName);
    game.ui.buttons[LevelSelectorButton].setLabel(game.levelName);
    game.ui.editorNameField.setLabel(game.levelName);
    game.ui.buttons[SpawnRateLabelButton].setLabel(spawnRateCaption(game.world.spawnRate));
    game.ui.buttons[SeedButton].setLabel(seedCaption(game.world.moveSeed));
}

void showVolumes(Game& game)
{
    const SoundBank& sound = game.assets.soundBank;
    game.ui.buttons[EffectsVolumeLabel].setLabel(effectsVolumeCaption(sound.effectsVolume));
    game.ui.buttons[MusicVolumeLabel].setLabel(musicVolumeCaption(sound.musicVolume));
}

void showLevelTitle(Game& game, const std::string& name)
{
    // The words go in before placing, as the box takes its width from them.
    game.view.titleText.setString(toDisplayString(name));
    placeLevelTitle(game);
}

void placeLevelTitle(Game& game)
{
    const LayoutScale& s = game.layout;
    sf::Text& title = game.view.titleText;
    const float width = shownWidth(title);
    // The box reaches 30 design units beyond the words on either side. With W 1920, sx 1 and words
    // 200 wide, the title starts at 860 and the box runs from 830 to 1090.
    game.view.titleBox.setSize({width + 60.0f * s.sx, 50.0f * s.sy});
    title.setPosition(s.W / 2.0f - width / 2.0f, 0.0f);
    game.view.titleBox.setPosition(s.W / 2.0f - width / 2.0f - 30.0f * s.sx, 0.0f);
}
