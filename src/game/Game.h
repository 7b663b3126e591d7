#pragma once

#include "game/AtlasCells.h"
#include "base/FileAccess.h"
#include "game/FigureNudge.h"
#include "game/GameTextures.h"
#include "base/InputSource.h"
#include "game/Screen.h"
#include "game/SoundBank.h"
#include "base/Button.h"
#include "base/Settings.h"
#include "world/Enemy.h"
#include "world/GameObject.h"
#include "world/Grid.h"
#include "world/Tile.h"

#include <SFML/Graphics.hpp>
#include <array>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>

// Scratch cell of the enemies' path search.
struct PathCell {
    float cost = 0;
    float estimate = 0;
    bool closed = false;
};

enum Item : int { Axe = 0, Pickaxe = 1, Shovel = 2, Sword = 3, PlankItem = 4, TrapItem = 5 };
constexpr int itemCount = 6;

constexpr int buttonCount = 32;
constexpr int textureCodeCount = 31;

// Entries of Game::textureByCode: the terrain codes 3..24 are their own
// entries; these are the others.
enum TextureEntry : int {
    PlayerEntry = 0,
    InnerFlatBaseEntry = 1,
    NormalBaseEntry = 2,
    LiftLoadedEntry = 17,
    BoxEntry = 25,
    SphereEntry = 26,
    MonumentEntry = 27,
    BoatEntry = 28,
    SpawnerEntry = 29,
    EnemyEntry = 30,
};

// Indices into Game::buttons of the buttons that other code names.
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
};

// The screen of a button that is drawn on none, as the result screen's
// "Weiter" after the last level.
constexpr int hiddenButtonScreen = -1;

class UndoHistory;

// How to build a Game without a window, for the rules, tools and tests: the
// layout comes from the given size, the sound bank is silent, and nothing is
// read from assets/ unless asked for.
struct Headless {
    // None makes no texture at all, so nothing needs a graphics context or a
    // display; Blank makes them empty (pointers to compare, nothing to draw);
    // Loaded also loads the font and cuts the sprites from the atlas, so
    // frames can be drawn into a render texture.
    enum class Pictures { None, Blank, Loaded };

    float width = 1920.0f;
    float height = 1080.0f;
    Pictures pictures = Pictures::None;
    // Loaded as the start-up loads level "1"; empty loads nothing.
    std::string level;
};

// The one context object: owns the window, the field, the enemies, every
// picture, text and button, and the sound bank.
struct Game {
    // Builds everything and shows the main menu over level "1", on the
    // display and with the volumes of the settings. With a silent sound bank
    // nothing is loaded from "sounds/".
    explicit Game(const Settings& settings = Settings(), SoundBank::Mode soundMode = SoundBank::Mode::Audible);
    explicit Game(const Headless& setup);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    std::unique_ptr<sf::RenderWindow> window;
    sf::VideoMode videoMode;
    // Full screen or a window, and the window's size.
    Display display;
    // What the event prologue saw of the window: F11 or Alt+Enter, and the
    // last new size. The main loop makes the change after the screen's step.
    bool displaySwitchRequested = false;
    std::optional<sf::Vector2u> windowResizedTo;
    // Alt+Enter also types an Enter, which must not confirm a name field.
    bool enterEchoPending = false;
    sf::Event event{};
    std::unique_ptr<RegularFile> fontFile;  // the font reads from it while it lives
    sf::Font font;
    sf::Vector2i mousePos;
    sf::Vector2f markerPos;
    sf::Vector2f markerTarget;
    FigureNudge figureNudge;
    SoundBank soundBank;
    bool eventPending = false;
    std::array<Tile, tileCount> tiles;
    std::array<bool, itemCount> items{};
    int screen = MainMenu;
    int selectedBrush = 0;
    int currentGroup = 0;
    int playerCol = 0;
    int playerRow = 0;
    std::string levelName = "1";
    std::list<Enemy> enemies;
    std::array<PathCell, tileCount> pathCells{};
    int moveSeed = 0;
    int spawnRate = 3;
    int spawnCounter = 0;
    // The actions of the level in play, to be taken back; every load clears it.
    std::unique_ptr<UndoHistory> undoHistory;
    // The player's progress: the fewest actions each level was won in.
    std::map<std::string, int> bestActionCounts;
    std::array<Button, buttonCount> buttons;
    Button menuNameField;
    Button editorNameField;
    bool inputFocus = false;
    // The level the editor's name field asks whether to overwrite.
    std::string overwriteAskedFor;
    sf::RectangleShape hoverShape;
    sf::RectangleShape closeShape;
    sf::RectangleShape playerMarker;
    std::array<sf::RectangleShape, itemCount> itemIcons;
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
    // Under the icons of the held items: their names.
    std::array<sf::Text, itemCount> itemNameTexts;
    sf::RectangleShape searchIcon;
    std::array<const sf::Texture*, textureCodeCount> textureByCode{};
    std::array<sf::RectangleShape, textureCodeCount> paletteShapes;
    // Every picture; none at all in a Game built without them, so that such
    // a Game needs no graphics context (and no display).
    std::unique_ptr<GameTextures> pictures;

    // Where the event prologue reads from; the window unless a test replaced it.
    std::unique_ptr<InputSource> input;
    bool closedWithoutWindow = false;

    // The texture of an atlas sprite, or null without pictures. A group
    // outside 0..2 has no look of its own and shows group 0.
    const sf::Texture* texture(Sprite sprite) const;
    const sf::Texture* groupTexture(Sprite groupZero, int group) const;

    // The window, or for a Game without one, whether nothing closed it yet.
    bool isOpen() const;
    void close();

    Tile& tileAt(int col, int row) { return tiles[tileIndex(col, row)]; }
    const Tile& tileAt(int col, int row) const { return tiles[tileIndex(col, row)]; }
};
