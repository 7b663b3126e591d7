/*
 * Implements the button: a rectangle and a caption that is centred again whenever the text, place
 * or size changes. Both set-up methods go through configure for colours and font and then through
 * place, which needs the font already set to measure the caption. The hit tests do two jobs,
 * answering whether the mouse is inside and recolouring the rectangle to match, so a screen that
 * calls them each pass also keeps the highlight current.
 */
#include "base/Button.h"

#include "base/TextCodec.h"

float shownWidth(const sf::Text& text)
{
    const sf::Font* font = text.getFont();
    if (!font || font->getInfo().family.empty())
        return 0.0f;
    return text.getGlobalBounds().width;
}

void Button::configure(int screenOfButton, const sf::Font& font, sf::Color fill, sf::Color outline)
{
    shape.setFillColor(fill);
    shape.setOutlineColor(outline);
    // A negative thickness draws the outline inwards, so the button covers exactly its size, the
    // same area that contains() tests.
    shape.setOutlineThickness(-2.0f);
    screen = screenOfButton;
    label.setFont(font);
    label.setFillColor(sf::Color::Black);
}

void Button::setUp(sf::Vector2f position, sf::Vector2f size, int screenOfButton,
                   const sf::Font& font, std::string text, unsigned characterSize)
{
    configure(screenOfButton, font, buttonColours::pushFill, buttonColours::pushOutline);
    label.setString(toDisplayString(text));
    place(position, size, characterSize);
}

void Button::setUpField(sf::Vector2f position, sf::Vector2f size, int screenOfButton,
                        const sf::Font& font, unsigned characterSize)
{
    configure(screenOfButton, font, buttonColours::fieldFill, buttonColours::fieldOutline);
    place(position, size, characterSize);
}

void Button::place(sf::Vector2f position, sf::Vector2f size, unsigned characterSize)
{
    shape.setPosition(position);
    shape.setSize(size);
    label.setCharacterSize(characterSize);
    centreLabel();
}

void Button::setLabel(std::string text)
{
    label.setString(toDisplayString(text));
    centreLabel();
}

void Button::centreLabel()
{
    const float width = shownWidth(label);
    const sf::Vector2f position = shape.getPosition();
    // For a button at x 100, 200 wide, with a caption 80 wide, the text starts at 100 + 100 - 40 =
    // 160. A width of 0 puts its start at the middle.
    label.setPosition(position.x + shape.getSize().x * 0.5f - width * 0.5f, position.y);
}

bool Button::contains(sf::Vector2i mouse) const
{
    const float x = static_cast<float>(mouse.x);
    const float y = static_cast<float>(mouse.y);
    const sf::Vector2f topLeft = shape.getPosition();
    const sf::Vector2f size = shape.getSize();
    // With the right and bottom edges left out, two buttons that share an edge are never both hit.
    return x >= topLeft.x && x < topLeft.x + size.x && y >= topLeft.y && y < topLeft.y + size.y;
}

bool Button::hitTest(sf::Vector2i mouse)
{
    const bool inside = contains(mouse);
    shape.setFillColor(inside ? buttonColours::pushHover : buttonColours::pushFill);
    return inside;
}

bool Button::hitTestField(sf::Vector2i mouse)
{
    const bool inside = contains(mouse);
    shape.setFillColor(inside ? buttonColours::fieldFocus : buttonColours::fieldFill);
    return inside;
}

std::string Button::labelText() const { return toWindows1252(label.getString()); }

void Button::draw(sf::RenderTarget& target) const
{
    target.draw(shape);
    target.draw(label);
}
