#pragma once

#include <SFML/Graphics/RectangleShape.hpp>
#include <list>

struct Enemy {
    sf::RectangleShape shape;
    int col = 0, row = 0;
    int prevCol = 0, prevRow = 0;
    bool raised = false;
    bool prevRaised = false;
    bool water = false;
    bool moving = false;
    sf::Vector2f pos;
    sf::Vector2f target;
};

Enemy makeEnemy(const sf::Texture* texture, int col, int row, bool raised, bool mirrored, bool water);

// Records a step and starts the glide; the facing follows the direction of
// the step (east mirrors, west unmirrors, anything else keeps it).
void stepTo(Enemy& enemy, int col, int row, bool raised);

// Sizes the figure for the layout in force and puts it on its cell at once,
// facing as it did.
void fitEnemyToLayout(Enemy& enemy);

void setMirrored(sf::RectangleShape& figure, bool mirrored);
bool isMirrored(const sf::RectangleShape& figure);

// Enemies face the player: those left of the player's column, or in it on an
// even row, are mirrored to look right.
bool facesPlayerMirrored(int enemyCol, int enemyRow, int playerCol);

// The first enemy in list order standing on the cell, or the list's end.
std::list<Enemy>::iterator firstEnemyOn(std::list<Enemy>& enemies, int col, int row);
bool enemyStandsOn(const std::list<Enemy>& enemies, int col, int row);
