#include "screens/Captions.h"

std::string spawnRateCaption(int spawnRate)
{
    return "Spawnrate:\n\nJeden " + std::to_string(spawnRate) + ". Zug";
}

std::string seedCaption(int moveSeed)
{
    return "Seed f\xFCr Bewegung: " + (moveSeed == 0 ? std::string("00000") : std::to_string(moveSeed));
}

std::string effectsVolumeCaption(float volume)
{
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
    case HintAnswer::DeadEnd: return "Sackgasse! Zur\xFC" "ck oder Level neustarten";
    case HintAnswer::NotFound: return "Kein Tipp gefunden";
    case HintAnswer::None:
    case HintAnswer::NextAction: break;
    }
    return "";
}

std::string progressCaption(std::optional<int> best)
{
    if (!best)
        return "Noch nicht gel\xF6st";
    // German takes the singular for one move.
    return "Gel\xF6st in " + std::to_string(*best) + (*best == 1 ? " Zug" : " Z\xFCgen");
}

std::string selectorHintCaption() { return "Klick auf den Namen l\xE4" "dt das Level"; }
