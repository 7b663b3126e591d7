#pragma once

#include "base/Button.h"
#include "base/FileAccess.h"
#include "base/InputSource.h"
#include "base/LayoutScale.h"
#include "base/Settings.h"
#include "game/GameOutput.h"
#include "game/PlayHint.h"
#include "game/Screen.h"
#include "game/SoundBank.h"
#include "levels/ProgressFile.h"
#include "play/SearchJob.h"
#include "play/UndoHistory.h"
#include "view/FieldView.h"
#include "view/GameTextures.h"
#include "world/World.h"

#include <SFML/Graphics.hpp>
#include <array>
#include <memory>
#include <optional>
#include <string>

constexpr int buttonCount = 35;

// Indices into Interface::buttons of the buttons that other code names.
enum ButtonId : int {
    MenuButton = 0,
    ClearFieldButton = 1,
    ChangeDesignButton = 2,
    RestartButton = 3,
    PlayLevelButton = 4,
    EditLevelButton = 5,
    LevelSelectorButton = 6,
    PreviousLevelButton = 7,
    NextLevelButton = 8,
    FirstPresetButton = 9,
    SaveButton = 15,
    SpawnRateLabelButton = 16,
    SpawnRateUpButton = 17,
    SpawnRateDownButton = 18,
    SeedZeroButton = 19,
    SeedButton = 20,
    EffectsVolumeLabel = 21,
    MusicVolumeLabel = 22,
    EffectsLouderButton = 23,
    EffectsSofterButton = 24,
    MusicLouderButton = 25,
    MusicSofterButton = 26,
    ResultMenuButton = 27,
    ResultRestartButton = 28,
    UndoButton = 29,
    ContinueButton = 30,
    ResultUndoButton = 31,
    CheckFieldButton = 32,
    TestFieldButton = 33,
    HintButton = 34,
};

// The screen of a button that is drawn on none, as the result screen's
// "Weiter" after the last level.
constexpr int hiddenButtonScreen = -1;

// How to build a Game without a window, for the rules, tools and tests: the
// layout comes from the given size, the sound bank is silent, and nothing is
// read from assets/ unless asked for.
struct Headless {
    // None makes no texture at all, so nothing needs a graphics context or a
    // display; Blank makes them empty (nothing to draw); Loaded also loads
    // the font and cuts the sprites from the atlas, so frames can be drawn
    // into a render texture.
    enum class Pictures { None, Blank, Loaded };

    float width = 1920.0f;
    float height = 1080.0f;
    Pictures pictures = Pictures::None;
    // Loaded as the start-up loads level "1"; empty loads nothing.
    std::string level;
};

// What is drawn besides the world: the pictures, where things glide, and the
// shapes and texts of the screens.
struct View {
    // Every picture; none at all in a Game built without them, so that such
    // a Game needs no graphics context (and no display).
    std::unique_ptr<GameTextures> pictures;
    FieldView field;
    sf::RectangleShape closeShape;
    sf::RectangleShape panelShape;
    sf::Text titleText;
    sf::RectangleShape titleBox;
    sf::Text resultText;
    // Under the result of a win: the actions taken and the level's best.
    sf::Text resultCountsText;
    // Under the counts, when the win could not be saved.
    sf::Text resultNoticeText;
    // Under the menu's level selector: whether and how well that level was won.
    sf::Text progressText;
    // In the bottom bar: the name of the cell under the pointer in play, of
    // the palette entry under it in the editor.
    sf::Text pointedNameText;
    // Under the editor's top bar, on a strip of its colour: what the check of
    // the field found, or how a test play of it ended.
    sf::Text editorOutcomeText;
    sf::RectangleShape editorOutcomeBox;
    // In the play screen's top bar: the actions taken so far, and the
    // level's best once it was won.
    sf::Text actionCountText;
    // Under the count: what the hint found when it names no action, or that
    // it is still looking.
    sf::Text hintText;
    // Under the icons of the held items: their names.
    std::array<sf::Text, itemCount> itemNameTexts;
    sf::RectangleShape searchIcon;

    // The texture of an atlas sprite, or null without pictures.
    const sf::Texture* texture(Sprite sprite) const;
};

// What the player works the screens with: the screen shown, its buttons and
// name fields, which of them has the keyboard, the editor's brush, and this
// pass's event and pointer.
struct Interface {
    Screen screen = MainMenu;
    std::array<Button, buttonCount> buttons;
    Button menuNameField;
    Button editorNameField;
    bool inputFocus = false;
    // The level the editor's name field asks whether to overwrite.
    std::string overwriteAskedFor;
    int selectedBrush = 0;
    // The colour group 0..2 given to what is placed next; a load leaves the
    // group of its last cell.
    int currentGroup = 0;
    sf::Event event{};
    bool eventPending = false;
    sf::Vector2i mousePos;
    // What the event prologue saw of the window: F11 or Alt+Enter, and the
    // last new size. The main loop makes the change after the screen's step.
    bool displaySwitchRequested = false;
    std::optional<sf::Vector2u> windowResizedTo;
    // Alt+Enter also types an Enter, which must not confirm a name field.
    bool enterEchoPending = false;
    // Where the event prologue reads from; the window unless a test replaced it.
    std::unique_ptr<InputSource> input;
};

// What is read from files to be seen and heard.
struct Assets {
    explicit Assets(SoundBank::Mode soundMode) : soundBank(soundMode) {}
    std::unique_ptr<RegularFile> fontFile;  // the font reads from it while it lives
    sf::Font font;
    SoundBank soundBank;
};

// What is kept of the player's play: the actions of the level in play, to be
// taken back (every load clears them), the fewest actions each level was won
// in, and the hint asked for in play.
struct PlayerRecord {
    UndoHistory undo;
    BestActionCounts bestActionCounts;
    PlayHint hint;
};

// How far the editor's check searches before it gives up.
constexpr SolveBounds editorCheckBounds{1'000'000, 256u << 20};

// What the editor's check of the field and its test play keep between
// passes.
struct Workbench {
    // The check's search, on a thread of its own over a copy of the field;
    // dropping it stops it.
    std::unique_ptr<SearchJob> search;
    // The level file's bytes of the field the search or the outcome shown is
    // about; empty while there is neither.
    std::string checkedField;
    SolveBounds checkBounds = editorCheckBounds;
    // The editor's field while the play screen plays it, to be put back
    // afterwards.
    std::optional<World> fieldUnderTest;
};

// The one context object, made of parts with one job each.
struct Game {
    // Builds everything and shows the main menu over level "1", on the
    // display and with the volumes of the settings. With a silent sound bank
    // nothing is loaded from "sounds/".
    explicit Game(const Settings& settings = Settings(), SoundBank::Mode soundMode = SoundBank::Mode::Audible);
    explicit Game(const Headless& setup);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The window's size laid out; each Game has its own.
    LayoutScale layout;
    World world;
    // The name of the level in play, as the title shows it.
    std::string levelName = "1";
    View view;
    Interface ui;
    Assets assets;
    PlayerRecord record;
    Workbench bench;
    // What the rules give out goes to the sound bank and the view.
    GameOutput output{assets.soundBank, view.field};
    std::unique_ptr<sf::RenderWindow> window;
    sf::VideoMode videoMode;
    // Full screen or a window, and the window's size.
    Display display;
    bool closedWithoutWindow = false;

    // The window, or for a Game without one, whether nothing closed it yet.
    bool isOpen() const;
    void close();
};
