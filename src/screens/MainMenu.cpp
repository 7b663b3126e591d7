#include "screens/MainMenu.h"

#include "base/TextCodec.h"
#include "game/Game.h"
#include "levels/LevelIndex.h"
#include "game/RememberedSettings.h"
#include "screens/NameField.h"
#include "screens/ProgressDisplay.h"
#include "screens/ScreenInput.h"
#include "screens/ScreenLayout.h"

#include <algorithm>

namespace {

// Steps the selector through the index; a name that is not listed (or an
// empty index) leaves it alone.
void stepLevelSelector(Game& game, int step)
{
    Button& selector = game.ui.buttons[LevelSelectorButton];
    const std::vector<std::string> names = readLevelIndex();
    const auto found = std::find(names.begin(), names.end(), selector.labelText());
    if (found == names.end())
        return;
    const int count = static_cast<int>(names.size());
    const int next = (static_cast<int>(found - names.begin()) + step + count) % count;
    selector.setLabel(names[next]);
}

// The volumes are the player's settings: the next start has them too.
void changeEffectsVolume(Game& game, int direction)
{
    game.assets.soundBank.stepEffectsVolume(direction);
    showVolumes(game);
    rememberSettings(game);
}

void changeMusicVolume(Game& game, int direction)
{
    game.assets.soundBank.stepMusicVolume(direction);
    showVolumes(game);
    rememberSettings(game);
}

void handleMenuButtons(Game& game)
{
    if (buttonFires(game, game.ui.buttons[PlayLevelButton])) {
        game.ui.screen = Play;
        openLevel(game, game.levelName, true);
    }
    if (buttonFires(game, game.ui.buttons[EditLevelButton])) {
        game.ui.screen = Editor;
        game.ui.currentGroup = 0;
    }
    if (buttonFires(game, game.ui.buttons[LevelSelectorButton]))
        openLevel(game, game.ui.buttons[LevelSelectorButton].labelText(), true);
    if (buttonFires(game, game.ui.buttons[PreviousLevelButton]))
        stepLevelSelector(game, -1);
    if (buttonFires(game, game.ui.buttons[NextLevelButton]))
        stepLevelSelector(game, +1);
    if (buttonFires(game, game.ui.buttons[EffectsLouderButton]))
        changeEffectsVolume(game, +1);
    if (buttonFires(game, game.ui.buttons[EffectsSofterButton]))
        changeEffectsVolume(game, -1);
    if (buttonFires(game, game.ui.buttons[MusicLouderButton]))
        changeMusicVolume(game, +1);
    if (buttonFires(game, game.ui.buttons[MusicSofterButton]))
        changeMusicVolume(game, -1);
}

// Enter looks the typed name up in the index and puts it on the selector; the
// level itself loads only when the selector is clicked.
void searchTypedName(Game& game)
{
    game.assets.soundBank.playEffect(Effect::Click);
    const std::string typed = game.ui.menuNameField.labelText();
    if (isInLevelIndex(typed))
        game.ui.buttons[LevelSelectorButton].setLabel(typed);
    game.ui.menuNameField.setLabel("");
    endNameInput(game, game.ui.menuNameField);
}

// The search takes whatever names the index may hold.
bool anyByte(char) { return true; }

} // namespace

void handleMainMenu(Game& game)
{
    eventPrologue(game);
    handleMenuButtons(game);
    if (typeIntoField(game, game.ui.menuNameField, anyByte))
        searchTypedName(game);
    showSelectedLevelProgress(game);
}
