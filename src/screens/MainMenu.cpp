/*
 * One pass serves the buttons, then the name field, then the progress display. The selector's
 * label carries the choice from browsing to loading: the arrows and the name search change just
 * that text, and a click on the selector hands it to openLevel. Play reopens game.levelName
 * instead, so a name merely browsed to is not what gets played. Typed text reaches the name field
 * only while game.inputFocus is set, which a mouse press decides anew.
 */
#include "screens/MainMenu.h"

#include "game/Game.h"
#include "screens/ScreenInput.h"
#include "base/TextCodec.h"
#include "game/TextureTable.h"
#include "levels/LevelIndex.h"
#include "screens/ScreenLayout.h"
#include "screens/NameField.h"
#include "screens/ProgressDisplay.h"
#include "levels/RememberedSettings.h"

#include <algorithm>

namespace {

// Steps the selector through the index; a name that is not listed (or an
// empty index) leaves it alone.
void stepLevelSelector(Game& game, int step)
{
    Button& selector = game.buttons[LevelSelectorButton];
    const std::vector<std::string> names = readLevelIndex();
    const auto found = std::find(names.begin(), names.end(), selector.labelText());
    // An empty index ends here too, so the remainder below never divides by zero.
    if (found == names.end())
        return;
    const int count = static_cast<int>(names.size());
    // Adding count keeps the sum from going negative: with 5 names, -1 from index 0 gives (0 - 1 +
    // 5) % 5 = 4, the last name, and +1 from index 4 gives 10 % 5 = 0.
    const int next = (static_cast<int>(found - names.begin()) + step + count) % count;
    selector.setLabel(names[next]);
}

// The volumes are the player's settings: the next start has them too.
void changeEffectsVolume(Game& game, int direction)
{
    game.soundBank.stepEffectsVolume(direction);
    showVolumes(game);
    rememberSettings(game);
}

void changeMusicVolume(Game& game, int direction)
{
    game.soundBank.stepMusicVolume(direction);
    showVolumes(game);
    rememberSettings(game);
}

void handleMenuButtons(Game& game)
{
    if (buttonFires(game, game.buttons[PlayLevelButton])) {
        game.screen = Play;
        openLevel(game, game.levelName, true);
    }
    // No level is opened here: the editor takes over the field as it stands in memory.
    if (buttonFires(game, game.buttons[EditLevelButton])) {
        game.screen = Editor;
        useGroup(game, 0);
    }
    if (buttonFires(game, game.buttons[LevelSelectorButton]))
        openLevel(game, game.buttons[LevelSelectorButton].labelText(), true);
    if (buttonFires(game, game.buttons[PreviousLevelButton]))
        stepLevelSelector(game, -1);
    if (buttonFires(game, game.buttons[NextLevelButton]))
        stepLevelSelector(game, +1);
    if (buttonFires(game, game.buttons[EffectsLouderButton]))
        changeEffectsVolume(game, +1);
    if (buttonFires(game, game.buttons[EffectsSofterButton]))
        changeEffectsVolume(game, -1);
    if (buttonFires(game, game.buttons[MusicLouderButton]))
        changeMusicVolume(game, +1);
    if (buttonFires(game, game.buttons[MusicSofterButton]))
        changeMusicVolume(game, -1);
}

// Enter looks the typed name up in the index and puts it on the selector; the
// level itself loads only when the selector is clicked.
void searchTypedName(Game& game)
{
    game.soundBank.playEffect(Effect::Click);
    const std::string typed = game.menuNameField.labelText();
    if (isInLevelIndex(typed))
        game.buttons[LevelSelectorButton].setLabel(typed);
    // The field is emptied whether or not the name was found; an unlisted name leaves the selector
    // as it was.
    game.menuNameField.setLabel("");
    endNameInput(game, game.menuNameField);
}

void typeIntoNameField(Game& game)
{
    const TypedCharacter typed = readTypedCharacter(game.event.text.unicode);
    switch (typed.kind) {
    case TypedCharacter::Backspace: eraseLastCharacter(game.menuNameField); break;
    case TypedCharacter::Enter: searchTypedName(game); break;
    case TypedCharacter::Append: appendCharacter(game.menuNameField, typed.byte); break;
    case TypedCharacter::Ignore: break;
    }
}

} // namespace

void handleMainMenu(Game& game)
{
    eventPrologue(game);
    handleMenuButtons(game);
    if (mousePressPending(game))
        game.inputFocus = game.menuNameField.hitTestField(game.mousePos);
    if (game.inputFocus && game.eventPending && game.event.type == sf::Event::TextEntered)
        typeIntoNameField(game);
    // Comes last because the buttons and the name field can both change the selector in this pass.
    showSelectedLevelProgress(game);
}
