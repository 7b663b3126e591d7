/*
 * Paints one frame from back to front: background, close cross, field, the widgets of the current
 * screen and, on the main menu and the result screen, a panel over it all. Nothing but this order
 * decides what covers what, so moving a draw call changes the picture. drawFrame works on any
 * render target, while renderFrame needs the game's window.
 */
#include "core/FrameRenderer.h"

#include "core/Game.h"

namespace {

bool drawsOverlay(const Tile& tile)
{
    // Relies on the order of the tile types: those up to Ground show their base alone. A Sanctuary
    // hides its overlay while an object stands on it.
    return tile.type > Ground && !(tile.type == Sanctuary && tile.object);
}

void drawCell(const Game& game, sf::RenderTarget& target, const Tile& tile, int col, int row)
{
    target.draw(tile.base);
    if (drawsOverlay(tile))
        target.draw(tile.overlay);
    if (tile.object)
        tile.object->draw(target);
    // Enemies are drawn with their cell, not after the whole field, so that whatever overlaps them
    // from a later cell covers them. The full list is searched for each cell.
    for (const Enemy& enemy : game.enemies)
        if (enemy.col == col && enemy.row == row)
            target.draw(enemy.shape);
}

void drawField(const Game& game, sf::RenderTarget& target)
{
    // Rows go from top to bottom, so a lower row is painted over the one above it.
    for (int row = 0; row < gridRows; ++row)
        for (int col = 0; col < gridColumns; ++col)
            drawCell(game, target, game.tileAt(col, row), col, row);
}

void drawButtonsOf(const Game& game, sf::RenderTarget& target, int screen)
{
    for (const Button& button : game.buttons)
        if (button.screen == screen)
            button.draw(target);
}

void drawScreenWidgets(const Game& game, sf::RenderTarget& target)
{
    // The marker is still drawn on the main menu, beneath its panel; the hover shape is not.
    if (game.screen != Result)
        target.draw(game.playerMarker);
    if (game.screen != Result && game.screen != MainMenu)
        target.draw(game.hoverShape);
    if (game.screen == Editor)
        for (const sf::RectangleShape& entry : game.paletteShapes)
            target.draw(entry);
    if (game.screen == Play)
        for (int item = 0; item < itemCount; ++item)
            if (game.items[item])
                target.draw(game.itemIcons[item]);
    // "Menu" belongs to the editor's row but is drawn on every screen.
    for (int i = 0; i < buttonCount; ++i)
        if (game.buttons[i].screen == game.screen || i == MenuButton)
            game.buttons[i].draw(target);
    if (game.screen == Editor)
        game.editorNameField.draw(target);
    target.draw(game.titleBox);
    target.draw(game.titleText);
}

void drawOverlayPanel(const Game& game, sf::RenderTarget& target)
{
    if (game.screen == MainMenu) {
        target.draw(game.panelShape);
        target.draw(game.closeShape);
        // drawScreenWidgets has drawn these buttons already, but the panel came after them, so
        // they are drawn again on top. The same goes for the close cross.
        drawButtonsOf(game, target, MainMenu);
        game.menuNameField.draw(target);
        target.draw(game.searchIcon);
    } else if (game.screen == Result) {
        target.draw(game.panelShape);
        target.draw(game.closeShape);
        target.draw(game.resultText);
        drawButtonsOf(game, target, Result);
    }
}

} // namespace

void drawFrame(const Game& game, sf::RenderTarget& target)
{
    target.clear(sf::Color(250, 120, 20, 255));
    target.draw(game.closeShape);
    drawField(game, target);
    drawScreenWidgets(game, target);
    drawOverlayPanel(game, target);
}

void renderFrame(Game& game)
{
    drawFrame(game, *game.window);
    game.window->display();
}
