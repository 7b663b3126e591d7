/*
 * Checks a button's hit area, its hover colours and the placing and encoding of its label. All but
 * one test use the button built in SetUp, at (100, 200) and 120 by 30 in size, so the expected
 * numbers follow from that rectangle.
 */
#include "base/Button.h"

#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace {

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(font.loadFromFile((sourceDir() / "assets" / "SmallMemory.ttf").string()));
        button.setUp({100, 200}, {120, 30}, 1, font, "Speichern", 16);
    }
    // Declared before the button, so it is destroyed after it: an SFML text only points to its
    // font.
    sf::Font font;
    Button button;
};

TEST_F(ButtonTest, LeftAndTopEdgesAreInsideRightAndBottomAreNot)
{
    struct Case {
        sf::Vector2i mouse;
        bool inside;
    };
    // The last column inside is 100 + 120 - 1 = 219 and the last row 200 + 30 - 1 = 229.
    const Case cases[] = {
        {{100, 200}, true},  {{219, 229}, true},  {{220, 210}, false},
        {{150, 230}, false}, {{99, 210}, false},  {{150, 199}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(button.hitTest(c.mouse), c.inside) << c.mouse.x << "," << c.mouse.y;
}

TEST_F(ButtonTest, HitTestSetsTheHoverColour)
{
    // Called for its side effect: the test for a hit also recolours the shape, in both directions.
    button.hitTest({150, 210});
    EXPECT_EQ(button.shape.getFillColor(), sf::Color(60, 60, 60));
    button.hitTest({0, 0});
    EXPECT_EQ(button.shape.getFillColor(), sf::Color(80, 80, 80));
}

TEST_F(ButtonTest, FieldColoursAreLighter)
{
    Button field;
    field.setUpField({0, 0}, {100, 20}, 2, font, 16);
    EXPECT_EQ(field.shape.getFillColor(), sf::Color(120, 120, 120));
    EXPECT_TRUE(field.hitTestField({5, 5}));
    EXPECT_EQ(field.shape.getFillColor(), sf::Color(160, 160, 160));
    EXPECT_FALSE(field.hitTestField({500, 5}));
    EXPECT_EQ(field.shape.getFillColor(), sf::Color(120, 120, 120));
}

TEST_F(ButtonTest, LabelsAreCentredWhateverTheirLength)
{
    auto middle = [&] {
        const sf::FloatRect bounds = button.label.getGlobalBounds();
        return button.label.getPosition().x + bounds.width / 2.0f;
    };
    // The button's middle is 100 + 120 / 2 = 160.
    EXPECT_FLOAT_EQ(middle(), 160.0f);
    EXPECT_FLOAT_EQ(button.label.getPosition().y, 200.0f);
    button.setLabel("Ein viel zu langer Text f\xFCr diesen Knopf");
    EXPECT_FLOAT_EQ(middle(), 160.0f);
    // A label wider than the button is neither cut nor shrunk but sticks out past the left edge at
    // 100.
    EXPECT_LT(button.label.getPosition().x, 100.0f);
    button.setLabel("");
    EXPECT_FLOAT_EQ(button.label.getPosition().x, 160.0f);
}

TEST_F(ButtonTest, LabelTextComesBackAsWindows1252)
{
    // The umlaut is the single byte E4 in Windows-1252, so the text must come back byte for byte
    // and not as UTF-8, which needs two.
    button.setLabel("Ger\xE4usche: 50");
    EXPECT_EQ(button.labelText(), "Ger\xE4usche: 50");
}

} // namespace
