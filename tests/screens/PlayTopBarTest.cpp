#include "base/TextCodec.h"
#include "game/PlayHint.h"
#include "screens/Captions.h"
#include "screens/PlayTopBar.h"
#include "screens/ScreenLayout.h"
#include "support/OnDisplay.h"
#include "support/PlayField.h"
#include "support/TempWorkDir.h"
#include "support/TextFiles.h"

#include <algorithm>

namespace {

// Every campaign title with the longest words the top bar shows: the count
// with a best and the dead end's words keep clear of the title, of "Tipp",
// of the close cross and of the field's border, on every desktop.
class TopBarRoom : public WithPictures<PlayField> {
protected:
    void expectRoomBesideEveryTitle()
    {
        const sf::Vector2f tipp = game->ui.buttons[HintButton].shape.getPosition() +
                                  game->ui.buttons[HintButton].shape.getSize();
        const float fieldTop = positionOf(0, 0).y;
        for (const std::string& name : linesOf(fileBytes(sourceDir() / "level" / "l_summary.txt"))) {
            SCOPED_TRACE(name);
            game->levelName = name;
            showLevelTitle(*game, name);
            game->record.bestActionCounts[name] = 999;
            showPlayTopBar(*game);
            game->view.hintText.setString(toDisplayString(hintAnswerCaption(HintAnswer::DeadEnd)));
            placePlayTopBar(*game);
            const sf::FloatRect title = game->view.titleBox.getGlobalBounds();
            for (const sf::Text* text : {&game->view.actionCountText, &game->view.hintText}) {
                const sf::FloatRect bounds = text->getGlobalBounds();
                EXPECT_GT(bounds.left, std::max(title.left + title.width, tipp.x));
                EXPECT_LE(bounds.left + bounds.width, game->layout.W - 32.0f);
                EXPECT_LE(bounds.top + bounds.height, fieldTop);
            }
        }
    }
};

using Desktop2560x1440TopBarRoom = TopBarRoom;
using Desktop1280x720TopBarRoom = TopBarRoom;

TEST_F(TopBarRoom, TheCountAndTheHintsWordsFitBesideEveryCampaignTitle) { expectRoomBesideEveryTitle(); }
TEST_F(Desktop2560x1440TopBarRoom, TheCountAndTheHintsWordsFitBesideEveryCampaignTitle) { expectRoomBesideEveryTitle(); }
TEST_F(Desktop1280x720TopBarRoom, TheCountAndTheHintsWordsFitBesideEveryCampaignTitle) { expectRoomBesideEveryTitle(); }

} // namespace
