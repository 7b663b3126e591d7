/*
 * Builds the German texts of the screens from plain values and keeps no state. The strings are
 * Windows-1252 bytes, so umlauts stand as hex escapes and the text has to be converted before it
 * is shown as Unicode. Captions that count moves in a sentence share moves(), which picks singular
 * or plural.
 */
#include "screens/Captions.h"

#include "levels/LevelCheck.h"

std::string spawnRateCaption(int spawnRate)
{
    return "Spawnrate:\n\nJeden " + std::to_string(spawnRate) + ". Zug";
}

std::string seedCaption(int moveSeed)
{
    // A seed of 0 shows as five zeros; other seeds are not padded, so 42 shows as 42.
    return "Seed f\xFCr Bewegung: " + (moveSeed == 0 ? std::string("00000") : std::to_string(moveSeed));
}

std::string effectsVolumeCaption(float volume)
{
    // The cast cuts the fraction off instead of rounding: 79.9 shows as 79.
    return "Ger\xE4usche: " + std::to_string(static_cast<int>(volume));
}

std::string musicVolumeCaption(float volume) { return "Musik: " + std::to_string(static_cast<int>(volume)); }

std::string actionCountCaption(int actions, std::optional<int> best)
{
    const std::string count = "Z\xFCge: " + std::to_string(actions);
    return best ? count + "   Bestleistung: " + std::to_string(*best) : count;
}

std::string hintsUsedCaption(int hints) { return "Tipps: " + std::to_string(hints); }

std::string hintAnswerCaption(HintAnswer answer)
{
    switch (answer) {
    case HintAnswer::Searching: return "Tipp wird gesucht ...";
    // The literal is split after the escape because a hex escape takes in every hex digit that
    // follows, and the c of "ck" is one.
    case HintAnswer::DeadEnd: return "Sackgasse! Zur\xFC" "ck oder Level neustarten";
    case HintAnswer::NotFound: return "Kein Tipp gefunden";
    case HintAnswer::None:
    case HintAnswer::NextAction: break;
    }
    return "";
}

namespace {

// German takes the singular for one move.
std::string moves(std::size_t count) { return std::to_string(count) + (count == 1 ? " Zug" : " Z\xFCgen"); }

// Thousands apart by dots, as German writes large numbers.
std::string grouped(std::size_t number)
{
    std::string digits = std::to_string(number);
    // Works from the right, so an inserted dot never shifts the places still to come: 1234567
    // becomes 1234.567 with at = 7, then 1.234.567 with at = 4, and at = 1 ends the loop.
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ".");
    return digits;
}

} // namespace

std::string progressCaption(std::optional<int> best)
{
    if (!best)
        return "Noch nicht gel\xF6st";
    return "Gel\xF6st in " + moves(static_cast<std::size_t>(*best));
}

std::string selectorHintCaption() { return "Klick auf den Namen l\xE4" "dt das Level"; }

std::string fieldProblemCaption(const LevelProblem& problem)
{
    return problem.cell ? "Zelle " + cellCoordinates(*problem.cell) + ": " + problem.german : problem.german;
}

std::string checkRunningCaption() { return "Pr\xFC" "fe..."; }

std::string solvableCaption(std::size_t actions) { return "L\xF6sbar in " + moves(actions); }

std::string unsolvableCaption() { return "Nicht l\xF6sbar"; }

std::string searchBoundCaption(std::size_t states)
{
    return "Keine L\xF6sung in " + grouped(states) + " Zust\xE4nden gefunden";
}

std::string testWonCaption(int actions) { return "Test: GESCHAFFT! in " + moves(static_cast<std::size_t>(actions)); }

std::string testLostCaption(int actions)
{
    return "Test: VERLOREN! nach " + moves(static_cast<std::size_t>(actions));
}
