#include "draw/FrameRenderer.h"

#include "draw/FieldBatch.h"
#include "draw/HeightCue.h"
#include "game/Game.h"

namespace {

// Draws each sprite at once with a draw call of its own.
class SpriteBySprite {
public:
    explicit SpriteBySprite(sf::RenderTarget& target) : target(target) {}

    void add(const sf::RectangleShape& shape) { target.draw(shape); }
    void add(const GameObject& object) { object.draw(target); }
    void flush() {}

private:
    sf::RenderTarget& target;
};

template <typename Painter>
void paintCell(const Game& game, Painter& painter, const Tile& tile, int col, int row)
{
    painter.add(tile.base);
    for (int piece = 0; piece < cliffPieceCount; ++piece)
        if (showsCliffPiece(game, col, row, static_cast<CliffPiece>(piece)))
            painter.add(cliffPieceShape(game, tile.position, static_cast<CliffPiece>(piece)));
    if (showsOverlay(tile))
        painter.add(tile.overlay);
    if (tile.object)
        painter.add(*tile.object);
    for (const Enemy& enemy : game.enemies)
        if (enemy.col == col && enemy.row == row)
            painter.add(enemy.shape);
}

// The figure where it glides, leaning toward a cell it could not enter.
sf::RectangleShape figureAsDrawn(const Game& game)
{
    sf::RectangleShape figure = game.playerMarker;
    figure.move(game.figureNudge.offset({game.playerCol, game.playerRow}));
    return figure;
}

// Everything drawn from the atlas, in the frame's order: the cells row by
// row, the player, the hover highlight, then the palette (drawn as it is, in
// its place) or the held items.
template <typename Painter>
void paintField(const Game& game, sf::RenderTarget& target, Painter& painter)
{
    for (int row = 0; row < gridRows; ++row)
        for (int col = 0; col < gridColumns; ++col)
            paintCell(game, painter, game.tileAt(col, row), col, row);
    if (game.screen != Result)
        painter.add(figureAsDrawn(game));
    if (game.screen != Result && game.screen != MainMenu)
        painter.add(game.hoverShape);
    if (game.screen == Editor) {
        painter.flush();
        for (const sf::RectangleShape& entry : game.paletteShapes)
            target.draw(entry);
    }
    if (game.screen == Play)
        for (int item = 0; item < itemCount; ++item)
            if (game.items[item])
                painter.add(game.itemIcons[item]);
    painter.flush();
}

void drawButtonsOf(const Game& game, sf::RenderTarget& target, int screen)
{
    for (const Button& button : game.buttons)
        if (button.screen == screen)
            button.draw(target);
}

void drawScreenWidgets(const Game& game, sf::RenderTarget& target)
{
    // "Menu" belongs to the editor's row but is drawn on every screen.
    for (int i = 0; i < buttonCount; ++i)
        if (game.buttons[i].screen == game.screen || i == MenuButton)
            game.buttons[i].draw(target);
    if (game.screen == Editor)
        game.editorNameField.draw(target);
    if (game.screen == Play)
        for (int item = 0; item < itemCount; ++item)
            if (game.items[item])
                target.draw(game.itemNameTexts[item]);
    if (game.screen == Play || game.screen == Editor)
        target.draw(game.pointedNameText);
    target.draw(game.titleBox);
    target.draw(game.titleText);
}

void drawOverlayPanel(const Game& game, sf::RenderTarget& target)
{
    if (game.screen == MainMenu) {
        target.draw(game.panelShape);
        target.draw(game.closeShape);
        drawButtonsOf(game, target, MainMenu);
        game.menuNameField.draw(target);
        target.draw(game.searchIcon);
        target.draw(game.progressText);
    } else if (game.screen == Result) {
        target.draw(game.panelShape);
        target.draw(game.closeShape);
        target.draw(game.resultText);
        target.draw(game.resultCountsText);
        target.draw(game.resultNoticeText);
        drawButtonsOf(game, target, Result);
    }
}

template <typename Painter>
void drawFrameWith(const Game& game, sf::RenderTarget& target, Painter& painter)
{
    target.clear(sf::Color(250, 120, 20, 255));
    target.draw(game.closeShape);
    paintField(game, target, painter);
    drawScreenWidgets(game, target);
    drawOverlayPanel(game, target);
}

} // namespace

void drawFrame(const Game& game, sf::RenderTarget& target)
{
    FieldBatch batch(target, game.pictures.get());
    drawFrameWith(game, target, batch);
}

void drawFrameSpriteBySprite(const Game& game, sf::RenderTarget& target)
{
    SpriteBySprite painter(target);
    drawFrameWith(game, target, painter);
}

void renderFrame(Game& game)
{
    drawFrame(game, *game.window);
    game.window->display();
}
