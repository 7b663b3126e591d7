/*
 * Turns the game's arguments into a CommandLine and works out the display a start should open on.
 * readCommandLine goes through the arguments once and returns at the first one it cannot take,
 * with the complaint filled in and nothing else set. displayFor then lays what was asked for over
 * a copy of the remembered display. Nothing here prints or opens a window; the caller acts on the
 * result.
 */
#include "app/CommandLine.h"

const char* const gameHelp =
    "usage: quelmarsh [--window [WIDTHxHEIGHT] | --fullscreen]\n"
    "       quelmarsh --help | --version\n"
    "\n"
    "Quelmarsh, a turn-based puzzle game on a hexagonal marsh, with a level\n"
    "editor. The game's texts are German.\n"
    "\n"
    "  --window [WIDTHxHEIGHT]  play in a window, by default of the size it\n"
    "                           had last, or about 80 % of the desktop;\n"
    "                           at least 640x360\n"
    "  --fullscreen             play full screen at the desktop's size\n"
    "  --help                   print this help and exit\n"
    "  --version                print the version and exit\n"
    "\n"
    "Without an option the game opens as it was left, full screen the first\n"
    "time. F11 or Alt+Enter switches between window and full screen at any\n"
    "time. The volumes and the window are kept in settings.txt in the game's\n"
    "folder.\n";

namespace {

CommandLine badUsage(std::string complaint)
{
    CommandLine line;
    line.action = CommandLine::Action::BadUsage;
    line.complaint = std::move(complaint);
    return line;
}

bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

} // namespace

CommandLine readCommandLine(const std::vector<std::string>& args)
{
    CommandLine line;
    bool help = false;
    bool version = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h")
            help = true;
        else if (arg == "--version")
            version = true;
        else if (arg == "--fullscreen")
            line.fullScreen = true;
        else if (arg == "--window" || startsWith(arg, "--window=")) {
            line.window = true;
            // The size may follow as an argument of its own, or after "=".
            std::string size = arg == "--window" ? "" : arg.substr(9);
            // The next argument is taken as the size unless it starts with a dash, so "--window
            // --help" still sees the help option, while "--window big" ends in the complaint about
            // the size.
            if (arg == "--window" && i + 1 < args.size() && !startsWith(args[i + 1], "-"))
                size = args[++i];
            // Both "--window" and "--window=" get here with no size, which is not an error. A size
            // given by an earlier --window stays in force.
            if (size.empty())
                continue;
            line.windowSize = readWindowSize(size);
            if (!line.windowSize)
                return badUsage("the window size \"" + size + "\" is not WIDTHxHEIGHT of at least 640x360");
        } else {
            return badUsage(startsWith(arg, "-") ? "unknown option \"" + arg + "\""
                                                 : "unexpected argument \"" + arg + "\"");
        }
    }
    // Checked after the loop, so the order of the two options does not matter, and before the
    // help, so --help does not excuse the clash.
    if (line.window && line.fullScreen)
        return badUsage("--window and --fullscreen exclude each other");
    if (help)
        line.action = CommandLine::Action::Help;
    else if (version)
        line.action = CommandLine::Action::Version;
    return line;
}

Display displayFor(const CommandLine& line, const Display& remembered)
{
    Display display = remembered;
    if (line.fullScreen)
        display.fullScreen = true;
    if (line.window) {
        display.fullScreen = false;
        // Without a size the remembered one stays in the copy.
        if (line.windowSize)
            display.windowSize = *line.windowSize;
    }
    return display;
}
