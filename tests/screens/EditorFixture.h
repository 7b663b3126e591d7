#pragma once

#include "base/LayoutScale.h"
#include "levels/LevelFormat.h"
#include "levels/LevelSaver.h"
#include "screens/ScreenLayout.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"
#include "support/TextFiles.h"


// The editor over a small level "1": ground, the player on (17, 12), the
// index listing "1". Tests reach the editor as a user does, through
// "Level bearbeiten".
class EditorFixture : public GameHarness {
protected:
    void prepareLevelFolder() override
    {
        writeLevel("1", LevelBytes().set(17, 12, "00b"));
        writeIndex("1\n");
    }

    void SetUp() override
    {
        GameHarness::SetUp();
        clickOn(game->ui.buttons[EditLevelButton]);
        ASSERT_EQ(game->ui.screen, Editor);
    }

    // Replaces the field by these bytes as a full load does.
    void openBytes(const std::string& bytes)
    {
        writeLevel("case", bytes);
        openLevel(*game, "case", true);
    }

    // A point inside the cell's band under the pointer's pick offsets; at
    // 1920 x 1080 it is inside the field area for columns 2 to 32 and rows 1
    // to 22.
    sf::Vector2i pointOnCell(int col, int row) const
    {
        const LayoutScale& s = game->layout;
        const float shift = row % 2 == 1 ? s.columnPitch * 0.5f : 0.0f;
        return {static_cast<int>(s.pickOffsetX + s.gridOriginX + s.columnPitch * (static_cast<float>(col) + 0.5f) + shift),
                static_cast<int>(s.pickOffsetY + s.gridOriginY + s.rowPitch * (static_cast<float>(row) + 0.6f))};
    }

    sf::Vector2i pointOnPaletteEntry(int entry) const
    {
        const LayoutScale& s = game->layout;
        return {static_cast<int>(s.paletteLeft + static_cast<float>(entry) * s.paletteStep + 28.0f * s.sx),
                static_cast<int>(s.paletteTop + 36.0f * s.sy)};
    }

    void clickCell(int col, int row, sf::Mouse::Button button = sf::Mouse::Left)
    {
        const sf::Vector2i point = pointOnCell(col, row);
        clickAt(point.x, point.y, button);
    }

    // One pass with the pointer over the cell and the event.
    void passOnCell(int col, int row, const sf::Event& event)
    {
        const sf::Vector2i point = pointOnCell(col, row);
        passAt(point.x, point.y, event);
    }

    void pickBrush(int entry)
    {
        const sf::Vector2i point = pointOnPaletteEntry(entry);
        clickAt(point.x, point.y);
    }

    void paint(int entry, int col, int row)
    {
        pickBrush(entry);
        clickCell(col, row);
    }

    // Gives the name field the keyboard and replaces its text.
    void retype(const std::string& windows1252)
    {
        clickOn(game->ui.editorNameField);
        for (std::size_t i = game->ui.editorNameField.labelText().size(); i > 0; --i)
            pass(scripted::textEntered(8));
        typeText(windows1252);
    }

    std::string nameField() const { return game->ui.editorNameField.labelText(); }

    static std::string levelFile(const std::string& name) { return fileBytes("level/" + name + ".txt"); }
};
