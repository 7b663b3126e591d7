#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <string>

// The width a text takes on screen. A text whose font was never loaded (in a
// Game built without pictures) measures 0 without asking the font, which would
// need a graphics context, and so a display, for its glyph page.
float shownWidth(const sf::Text& text);

// The only widget: a rectangle with a caption centred across its top edge.
// Screens ask it whether the mouse is inside and act themselves.
class Button {
public:
    Button() = default;
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    void setUp(sf::Vector2f position, sf::Vector2f size, int screen, const sf::Font& font,
               std::string text, unsigned characterSize);
    void setUpField(sf::Vector2f position, sf::Vector2f size, int screen, const sf::Font& font,
                    unsigned characterSize);
    void setLabel(std::string text);
    // Moves and sizes the button anew; caption, colours and screen stay.
    void place(sf::Vector2f position, sf::Vector2f size, unsigned characterSize);

    // Left and top edges belong to the button, right and bottom ones do not.
    bool hitTest(sf::Vector2i mouse);
    bool hitTestField(sf::Vector2i mouse);

    // The caption as Windows-1252 bytes.
    std::string labelText() const;
    void draw(sf::RenderTarget& target) const;

    sf::RectangleShape shape;
    sf::Text label;
    int screen = 0;

private:
    void configure(int screen, const sf::Font& font, sf::Color fill, sf::Color outline);
    void centreLabel();
    bool contains(sf::Vector2i mouse) const;
};

namespace buttonColours {
const sf::Color pushFill(80, 80, 80, 255);
const sf::Color pushHover(60, 60, 60, 255);
const sf::Color pushOutline(40, 40, 40, 255);
const sf::Color fieldFill(120, 120, 120, 255);
const sf::Color fieldFocus(160, 160, 160, 255);
const sf::Color fieldOutline(60, 60, 60, 255);
} // namespace buttonColours
