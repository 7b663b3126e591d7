#pragma once

#include <cstdint>
#include <vector>

// Which way a figure looks: the enemies' own picture looks left, the
// player's right. Only the pictures read it.
enum class Facing : std::uint8_t { Left, Right };

struct Enemy {
    int col = 0, row = 0;
    int prevCol = 0, prevRow = 0;
    bool raised = false;
    // raised as it was at the last pass of the field mechanics; an enemy sent
    // back to where it came from takes it again.
    bool prevRaised = false;
    bool water = false;
    Facing facing = Facing::Left;
    // Tells the figures apart from turn to turn, so that each one glides
    // from where it was drawn; no rule reads it. The list gives it.
    std::uint32_t id = 0;
};

// An enemy standing on its cell, which it came from too.
Enemy makeEnemy(int col, int row, bool raised, Facing facing, bool water);

// Records a step; the facing follows the direction of the step (east looks
// right, west looks left, anything else keeps it).
void stepTo(Enemy& enemy, int col, int row, bool raised);

// Enemies face the player: those left of the player's column, or in it on an
// even row, look right.
Facing facingTowardPlayer(int enemyCol, int enemyRow, int playerCol);

// The enemies in the order in which they act and are drawn; each one added
// gets a number no enemy before it had.
class EnemyList {
public:
    using iterator = std::vector<Enemy>::iterator;
    using const_iterator = std::vector<Enemy>::const_iterator;

    void push_back(Enemy enemy)
    {
        enemy.id = nextId++;
        enemies.push_back(enemy);
    }
    iterator erase(const_iterator enemy) { return enemies.erase(enemy); }
    void clear() { enemies.clear(); }

    std::size_t size() const { return enemies.size(); }
    bool empty() const { return enemies.empty(); }
    iterator begin() { return enemies.begin(); }
    iterator end() { return enemies.end(); }
    const_iterator begin() const { return enemies.begin(); }
    const_iterator end() const { return enemies.end(); }
    Enemy& front() { return enemies.front(); }
    const Enemy& front() const { return enemies.front(); }
    Enemy& back() { return enemies.back(); }
    const Enemy& back() const { return enemies.back(); }
    Enemy& operator[](std::size_t i) { return enemies[i]; }
    const Enemy& operator[](std::size_t i) const { return enemies[i]; }

private:
    std::vector<Enemy> enemies;
    std::uint32_t nextId = 1;
};

// The first enemy in list order standing on the cell, or the list's end.
EnemyList::iterator firstEnemyOn(EnemyList& enemies, int col, int row);
bool enemyStandsOn(const EnemyList& enemies, int col, int row);
