#include "draw/FrameRenderer.h"

#include "draw/FieldBatch.h"
#include "draw/HintMarks.h"
#include "draw/ScreenSprites.h"
#include "game/Game.h"

namespace {

// Draws each sprite at once with a draw call of its own.
class SpriteBySprite {
public:
    SpriteBySprite(sf::RenderTarget& target, const GameTextures* pictures, const LayoutScale& layout)
        : target(target), sprites(pictures, layout)
    {
    }

    void add(const PlacedSprite& sprite) { sprites.draw(target, sprite); }
    void flush() {}

private:
    sf::RenderTarget& target;
    LoneSprites sprites;
};

// Everything drawn from the atlas, in the frame's order: the cells row by
// row (with the heights beside them), the player (leaning after a refused
// move), the hover highlight, then the palette (each entry on its
// own, after what came before) or the held items and the item a hinted
// right press lays; the hint's outline goes over all of them.
template <typename Painter>
void paintField(const Game& game, sf::RenderTarget& target, Painter& painter)
{
    const Screen screen = game.ui.screen;
    forEachFieldSprite(game.view.field, game.world, game.layout, [&](const PlacedSprite& sprite) { painter.add(sprite); });
    if (screen != Result)
        painter.add(figure(game));
    if (screen != Result && screen != MainMenu)
        painter.add(hover(game));
    if (screen == Editor) {
        painter.flush();
        for (int entry = 0; entry < paletteEntryCount; ++entry)
            drawSpriteAlone(target, game.view.pictures.get(), game.layout, paletteEntry(game, entry));
    }
    if (screen == Play) {
        for (int item = 0; item < itemCount; ++item)
            if (game.world.items[item])
                painter.add(itemIcon(game, item));
        if (const std::optional<PlacedSprite> laid = hintedItem(game))
            painter.add(*laid);
    }
    painter.flush();
    drawHintOutline(game, target);
}

void drawButtonsOf(const Game& game, sf::RenderTarget& target, Screen screen)
{
    for (const Button& button : game.ui.buttons)
        if (button.screen == screen)
            button.draw(target);
}

void drawScreenWidgets(const Game& game, sf::RenderTarget& target)
{
    // "Menu" belongs to the editor's row but is drawn on every screen.
    for (int i = 0; i < buttonCount; ++i)
        if (game.ui.buttons[i].screen == game.ui.screen || i == MenuButton)
            game.ui.buttons[i].draw(target);
    const Screen screen = game.ui.screen;
    if (screen == Editor) {
        game.ui.editorNameField.draw(target);
        if (!game.view.editorOutcomeText.getString().isEmpty()) {
            target.draw(game.view.editorOutcomeBox);
            target.draw(game.view.editorOutcomeText);
        }
    }
    if (screen == Play) {
        for (int item = 0; item < itemCount; ++item)
            if (game.world.items[item])
                target.draw(game.view.itemNameTexts[item]);
        target.draw(game.view.actionCountText);
        target.draw(game.view.hintText);
    }
    if (screen == Play || screen == Editor)
        target.draw(game.view.pointedNameText);
    target.draw(game.view.titleBox);
    target.draw(game.view.titleText);
}

void drawOverlayPanel(const Game& game, sf::RenderTarget& target)
{
    const View& view = game.view;
    if (game.ui.screen == MainMenu) {
        target.draw(view.panelShape);
        target.draw(view.closeShape);
        drawButtonsOf(game, target, MainMenu);
        game.ui.menuNameField.draw(target);
        target.draw(view.searchIcon);
        target.draw(view.progressText);
    } else if (game.ui.screen == Result) {
        target.draw(view.panelShape);
        target.draw(view.closeShape);
        target.draw(view.resultText);
        target.draw(view.resultCountsText);
        target.draw(view.resultNoticeText);
        drawButtonsOf(game, target, Result);
    }
}

template <typename Painter>
void drawFrameWith(const Game& game, sf::RenderTarget& target, Painter& painter)
{
    target.clear(sf::Color(250, 120, 20, 255));
    target.draw(game.view.closeShape);
    paintField(game, target, painter);
    drawScreenWidgets(game, target);
    drawOverlayPanel(game, target);
}

} // namespace

void drawFrame(const Game& game, sf::RenderTarget& target)
{
    FieldBatch batch(target, game.view.pictures.get(), game.layout);
    drawFrameWith(game, target, batch);
}

void drawFrameSpriteBySprite(const Game& game, sf::RenderTarget& target)
{
    SpriteBySprite painter(target, game.view.pictures.get(), game.layout);
    drawFrameWith(game, target, painter);
}

void renderFrame(Game& game)
{
    drawFrame(game, *game.window);
    game.window->display();
}
