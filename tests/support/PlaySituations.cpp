/*
 * Holds a table of small levels, each paired with a string of request letters, and turns such a
 * letter into input. A level begins as plain ground with the player's start and gets its objects
 * by further calls to set. The letters are meant for request one at a time and in order, because a
 * click is aimed from where the player stands by then.
 */
#include "support/PlaySituations.h"

#include <stdexcept>

namespace {

constexpr Cell start{10, 10};

// Takes six capitals only; another letter throws, so a slip in the table shows at once instead of
// dropping a request.
sf::Keyboard::Key keyFor(char letter)
{
    switch (letter) {
    case 'W': return sf::Keyboard::W;
    case 'E': return sf::Keyboard::E;
    case 'D': return sf::Keyboard::D;
    case 'X': return sf::Keyboard::X;
    case 'Y': return sf::Keyboard::Y;
    case 'A': return sf::Keyboard::A;
    default: throw std::invalid_argument(std::string("no key for ") + letter);
    }
}

} // namespace

LevelBytes aroundStart(char spawnRate, const std::string& seed)
{
    // The start is an ordinary cell set after the fill, so a later set on (10, 10) replaces it, as
    // the entries with "10b" do to raise it.
    return LevelBytes("00c", spawnRate, seed).set(start.col, start.row, "00b");
}

const std::vector<PlaySituation>& playSituations()
{
    // Built on the first call and kept, so the returned reference stays valid. Linked objects
    // share the middle digit: the plate "01n" and the gate "01s" are both in group 1.
    static const std::vector<PlaySituation> all = {
        {"steps, the enemies' turn and spawning", aroundStart('2', "12345").set(20, 10, "00O").set(25, 15, "00M"), "DDX"},
        {"an enemy out of reach steps at random",
         aroundStart('9', "4711").set(start.col, start.row, "10b").set(11, 10, "10c").set(12, 10, "10c").set(15, 12, "00O"),
         "DD"},
        {"picking up the axe and cutting a tree", aroundStart().set(11, 10, "00g").set(12, 10, "00d"), "DDD"},
        {"digging and breaking",
         aroundStart().set(11, 10, "00i").set(9, 10, "00h").set(12, 10, "00f").set(8, 10, "00e"), "DAAD"},
        {"placing a plank and a trap, arming a trap",
         aroundStart().set(11, 10, "00k").set(9, 10, "00m").set(12, 10, "00a").set(10, 9, "00l"), "DArDrDW"},
        {"a box onto a plate opens a gate", aroundStart().set(11, 10, "00z").set(12, 10, "01n").set(10, 12, "01s"), "D"},
        {"a sphere into its receptacle opens the goal",
         aroundStart().set(11, 10, "02B").set(12, 10, "02t").set(15, 15, "00o"), "D"},
        {"a monument chain",
         aroundStart().set(11, 10, "01D").set(11, 14, "01D").set(11, 16, "02D").set(15, 14, "00D"), "D"},
        {"a painter recolours a pushed sphere", aroundStart().set(11, 10, "00B").set(12, 10, "02u"), "D"},
        {"a loaded box passes on its load",
         aroundStart().set(start.col, start.row, "10b").set(11, 10, "00C").set(12, 10, "00z"), "D"},
        {"a box onto a lift", aroundStart().set(11, 10, "00z").set(12, 10, "00r"), "D"},
        {"boats and floes",
         aroundStart().set(11, 10, "00L").set(12, 10, "00a").set(13, 10, "00a").set(9, 10, "00w"), "ADADD"},
        {"the sword strikes an enemy", aroundStart().set(11, 10, "00j").set(13, 10, "00O"), "DDD"},
        {"a water enemy breaks a cracked floe",
         aroundStart().set(11, 10, "00x").set(12, 10, "00a").set(13, 10, "00P").set(9, 10, "00x"), "AD"},
        {"a portal", aroundStart().set(11, 10, "01p").set(20, 5, "01p"), "D"},
        {"a spring", aroundStart().set(11, 10, "00q"), "D"},
        {"an enemy caught in a trap", aroundStart().set(11, 10, "00m").set(13, 10, "00O"), "DD"},
    };
    return all;
}

void SituationField::request(char letter)
{
    // With the player at (11, 10) this clicks on (12, 10).
    if (letter == 'r')
        pressOn(Cell{player().col + 1, player().row}, sf::Mouse::Right);
    else
        press(keyFor(letter));
}
