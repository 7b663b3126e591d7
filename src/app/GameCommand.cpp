#include "app/GameCommand.h"

#include "app/CommandLine.h"
#include "game/Game.h"
#include "app/MainLoop.h"
#include "levels/RememberedSettings.h"
#include "base/Version.h"

#include <memory>
#include <ostream>

namespace {

constexpr int exitBadUsage = 2;

// The settings file tells how the game was left; the command line may ask
// for another display this time, which is then remembered like a switch.
void play(const CommandLine& line)
{
    const Settings remembered = readSettings();
    Settings settings = remembered;
    settings.display = displayFor(line, remembered.display);
    auto game = std::make_unique<Game>(settings);
    if (!(currentSettings(*game) == remembered))
        rememberSettings(*game);
    runMainLoop(*game);
}

} // namespace

int runGameCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const CommandLine line = readCommandLine(args);
    switch (line.action) {
    case CommandLine::Action::Help: out << gameHelp; return 0;
    case CommandLine::Action::Version: out << "quelmarsh " << gameVersion() << '\n'; return 0;
    case CommandLine::Action::BadUsage: err << "quelmarsh: " << line.complaint << "\n\n" << gameHelp; return exitBadUsage;
    case CommandLine::Action::Play: break;
    }
    play(line);
    return 0;
}
