/*
 * Checks the command line in three stages: readCommandLine turns arguments into an action, display
 * wishes or a complaint, displayFor merges those wishes with the remembered display, and
 * runGameCommand prints and returns an exit status. Most tests walk a table of cases, so a new
 * option usually means a new row. The last stage is run only for help, version and bad usage.
 */
#include "app/CommandLine.h"
#include "app/GameCommand.h"
#include "base/Version.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using Action = CommandLine::Action;

// Keeps both streams apart, so a test can also check that nothing went to the wrong one.
struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

// Only command lines that do not play: playing opens the game's window.
CommandRun runCommand(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = runGameCommand(args, out, err);
    return {status, out.str(), err.str()};
}

} // namespace

TEST(CommandLine, OptionsAskForADisplayOrForHelp)
{
    struct Case {
        std::vector<std::string> args;
        Action action;
        bool fullScreen, window;
        // Empty when no size was given, which is how a bare --window differs from one with
        // WIDTHxHEIGHT.
        std::optional<sf::Vector2u> size;
    };
    // The size may follow as its own argument or after an equals sign. In "--window --version" the
    // second word is read as an option and not as a size, and when version and help are both asked
    // for, help wins.
    const Case cases[] = {
        {{}, Action::Play, false, false, std::nullopt},
        {{"--fullscreen"}, Action::Play, true, false, std::nullopt},
        {{"--window"}, Action::Play, false, true, std::nullopt},
        {{"--window", "1280x720"}, Action::Play, false, true, sf::Vector2u(1280, 720)},
        {{"--window=800x600"}, Action::Play, false, true, sf::Vector2u(800, 600)},
        {{"--window", "--version"}, Action::Version, false, true, std::nullopt},
        {{"--version"}, Action::Version, false, false, std::nullopt},
        {{"--version", "--help"}, Action::Help, false, false, std::nullopt},
        {{"-h"}, Action::Help, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const CommandLine line = readCommandLine(c.args);
        // Names only the first argument in a failure message, so rows that begin alike, such as
        // the two starting with --version, print the same name.
        const std::string shown = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.fullScreen, c.fullScreen) << shown;
        EXPECT_EQ(line.window, c.window) << shown;
        EXPECT_EQ(line.windowSize, c.size) << shown;
    }
}

TEST(CommandLine, WhatItDoesNotUnderstandIsBadUsage)
{
    struct Case {
        std::vector<std::string> args;
        std::string complaint;
    };
    // A size can fail in two ways: "big" has no WIDTHxHEIGHT form, while 320x200 has the form but
    // lies below 640x360.
    const Case cases[] = {
        {{"--windowed"}, "unknown option \"--windowed\""},
        {{"-w"}, "unknown option \"-w\""},
        {{"level/1.txt"}, "unexpected argument \"level/1.txt\""},
        {{"--window", "big"}, "the window size \"big\" is not WIDTHxHEIGHT of at least 640x360"},
        {{"--window=320x200"}, "the window size \"320x200\""},
        {{"--window", "1280x720", "--fullscreen"}, "--window and --fullscreen exclude each other"},
        // Help does not hide a mistake beside it.
        {{"--help", "--bogus"}, "unknown option \"--bogus\""},
    };
    for (const Case& c : cases) {
        const CommandLine line = readCommandLine(c.args);
        EXPECT_EQ(line.action, Action::BadUsage) << c.complaint;
        // Searches for the text instead of comparing all of it, so a row may give just the telling
        // start of a complaint, as the 320x200 row does.
        EXPECT_NE(line.complaint.find(c.complaint), std::string::npos) << line.complaint;
    }
}

TEST(CommandLine, TheCommandLineChoosesTheDisplayOverTheRememberedOne)
{
    const Display rememberedWindow{false, {1024, 600}};
    const Display rememberedFullScreen{true, {1024, 600}};
    struct Case {
        std::vector<std::string> args;
        Display remembered;
        Display expected;
    };
    // A part the command line leaves out comes from the remembered display. --fullscreen keeps the
    // remembered 1024x600 for a later return to the window, while "--window 1280x720" replaces
    // both mode and size. With nothing remembered, a bare --window leaves the size at 0x0.
    const Case cases[] = {
        {{}, rememberedWindow, rememberedWindow},
        {{"--fullscreen"}, rememberedWindow, {true, {1024, 600}}},
        {{"--window"}, rememberedFullScreen, {false, {1024, 600}}},
        {{"--window", "1280x720"}, rememberedFullScreen, {false, {1280, 720}}},
        {{"--window"}, Display{}, {false, {0, 0}}},
    };
    for (const Case& c : cases) {
        const Display display = displayFor(readCommandLine(c.args), c.remembered);
        EXPECT_EQ(display.fullScreen, c.expected.fullScreen);
        EXPECT_EQ(display.windowSize, c.expected.windowSize);
    }
}

TEST(CommandLine, HelpAndVersionPrintAndSucceed)
{
    const CommandRun help = runCommand({"--help"});
    EXPECT_EQ(help.status, 0);
    // The first check ties the output to the shared help text; the loop below then makes sure that
    // text still mentions the options, the keys and the settings file.
    EXPECT_EQ(help.out, gameHelp);
    EXPECT_EQ(help.err, "");
    for (const char* part : {"--window [WIDTHxHEIGHT]", "--fullscreen", "--version", "F11", "Alt+Enter", "settings.txt"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;

    const CommandRun version = runCommand({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("quelmarsh ") + gameVersion() + "\n");
    EXPECT_EQ(version.err, "");
}

TEST(CommandLine, BadUsageExitsTwoWithTheComplaintAndTheHelpOnTheErrorStream)
{
    const CommandRun run = runCommand({"--fullscren"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // The complaint comes first, then a blank line, then the same help that --help prints to the
    // other stream.
    EXPECT_EQ(run.err, std::string("quelmarsh: unknown option \"--fullscren\"\n\n") + gameHelp);
}
