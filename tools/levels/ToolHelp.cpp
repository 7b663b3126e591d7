/*
 * Builds the usage, the help and the manual page's command lists from the table toolCommands()
 * returns, so they name the same commands in the same order. The help's prose is wrapped here by
 * filled, while the manual's is only escaped by roffText and left for roff to fill. fillManualPage
 * joins the roff parts into the template. No state is kept: each call walks the table afresh.
 */
#include "ToolHelp.h"
#include "ToolCommand.h"

#include <ostream>
#include <sstream>

namespace {

constexpr const char* program = "quelmarsh-levels";
// Its name as typed, in roff, where a plain dash would be a hyphen.
constexpr const char* roffProgram = "quelmarsh\\-levels";

constexpr const char* introduction =
    "Checks and pictures Quelmarsh level files; needs no display and writes only the files it is told to write "
    "(render's picture, deepen's OUT).";

// The help's lines stay within this many columns.
constexpr std::size_t helpWidth = 78;
constexpr std::size_t commandIndent = 4;
constexpr std::size_t termIndent = 6;
constexpr std::size_t termColumn = 23;

// The command line a command takes, without the program's name.
std::string commandLine(const ToolCommand& command)
{
    std::string line = std::string(command.name) + " " + command.operands;
    for (const ToolOption& option : command.options)
        line += std::string(" [") + option.name + " " + option.value + "]";
    return line;
}

// The words of the text filled into lines of at most helpWidth columns; the
// first line starts after `lead`, the others after `indent` spaces.
std::string filled(const std::string& lead, const std::string& text, std::size_t indent)
{
    std::istringstream words(text);
    std::string result = lead;
    std::size_t column = lead.size();
    // The lead does not count as a word, so the first word follows it with no space added; the
    // lead brings its own gap.
    bool lineEmpty = true;
    for (std::string word; words >> word;) {
        // The 1 is the space before the word: at column 70 a word of 7 still fits (78), one of 8
        // wraps. A word too long for any line is not split but runs past the width.
        if (!lineEmpty && column + 1 + word.size() > helpWidth) {
            result += "\n" + std::string(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            result += ' ';
            ++column;
        }
        result += word;
        column += word.size();
        lineEmpty = false;
    }
    return result + "\n";
}

std::string helpBlock(const HelpBlock& block)
{
    if (!block.term)
        return filled(std::string(commandIndent, ' '), block.text, commandIndent);
    std::string lead = std::string(termIndent, ' ') + block.term;
    // A term of 10 characters makes a lead of 16 and gets 7 spaces to reach column 23. One of 16
    // makes 22, too close, so it gets 2 spaces and its text starts at 24, with later lines still
    // at 23.
    lead += std::string(lead.size() + 2 > termColumn ? 2 : termColumn - lead.size(), ' ');
    return filled(lead, block.text, termColumn);
}

// Plain text as roff prints it: a dash that starts a word is an option's (a
// minus, not a hyphen), and a line may not start with a control character.
std::string roffText(const std::string& text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A dash after a dash counts too, so both in "--help" become minus signs, while the one in
        // "read-only" stays a hyphen.
        const bool startsWord = i == 0 || text[i - 1] == ' ' || text[i - 1] == '-' || text[i - 1] == '(';
        if (c == '\\')
            result += "\\e";
        else if (c == '-' && startsWord)
            result += "\\-";
        else
            result += c;
    }
    // Only the first character is checked, so the text must be a single line. The \& prints
    // nothing.
    if (!result.empty() && (result[0] == '.' || result[0] == '\''))
        result = "\\&" + result;
    return result;
}

// Operands in italics.
std::string roffOperands(const std::string& operands)
{
    std::istringstream words(operands);
    std::string result;
    for (std::string word; words >> word;) {
        // "FILE..." sets FILE in italics and the dots upright; a bare "..." is kept whole as a
        // word.
        const bool repeated = word.size() > 3 && word.compare(word.size() - 3, 3, "...") == 0;
        if (repeated)
            word.resize(word.size() - 3);
        result += " \\fI" + roffText(word) + "\\fR" + (repeated ? "..." : "");
    }
    return result;
}

// The lead goes in unescaped, so it must already be roff.
std::string roffCommandLine(const std::string& lead, const ToolCommand& command)
{
    std::string line = "\\fB" + lead + roffText(command.name) + "\\fR" + roffOperands(command.operands);
    // An option and its value stay on one line.
    for (const ToolOption& option : command.options)
        line += " [\\fB" + roffText(option.name) + "\\fR\\ \\fI" + roffText(option.value) + "\\fR]";
    return line + "\n";
}

std::string roffHelp(const std::vector<HelpBlock>& blocks)
{
    std::string roff;
    bool inTerms = false;
    // The first plain block continues the entry that manualCommands opened with .TP; later ones
    // need .IP to start a paragraph at the same indent.
    bool first = true;
    for (const HelpBlock& block : blocks) {
        // A run of terms shares one .RS, closed by the next plain block or at the end, so the
        // pairs balance.
        if (block.term && !inTerms)
            roff += ".RS\n";
        if (!block.term && inTerms)
            roff += ".RE\n";
        if (block.term)
            roff += ".TP\n.B " + roffText(block.term) + "\n";
        else if (!first)
            roff += ".IP\n";
        roff += roffText(block.text) + "\n";
        inTerms = block.term != nullptr;
        first = false;
    }
    return roff + (inTerms ? ".RE\n" : "");
}

} // namespace

std::string toolUsage()
{
    std::string usage;
    const char* lead = "usage: ";
    for (const ToolCommand& command : toolCommands()) {
        usage += std::string(lead) + program + " " + commandLine(command) + "\n";
        lead = "       ";
    }
    return usage + "       " + program + " --help | --version\n";
}

std::string toolHelp()
{
    std::string help = filled("", introduction, 0) + "\n";
    for (const ToolCommand& command : toolCommands()) {
        help += commandLine(command) + "\n";
        for (const HelpBlock& block : command.help)
            help += helpBlock(block);
    }
    return help;
}

int badUsage(std::ostream& err, const std::string& what)
{
    err << program << ": " << what << '\n' << toolUsage();
    return exitTrouble;
}

std::string manualSynopsis()
{
    // Without .br, roff would run the commands together into one paragraph.
    std::string roff;
    for (const ToolCommand& command : toolCommands())
        roff += roffCommandLine(std::string(roffProgram) + " ", command) + ".br\n";
    return roff + "\\fB" + roffProgram + "\\fR \\fB\\-\\-help\\fR | \\fB\\-\\-version\\fR\n";
}

std::string manualCommands()
{
    // .TP takes the next line as its tag, so the command line has to be exactly one line.
    std::string roff;
    for (const ToolCommand& command : toolCommands())
        roff += ".TP\n" + roffCommandLine("", command) + roffHelp(command.help);
    return roff;
}

std::string fillManualPage(const std::string& pageTemplate)
{
    std::istringstream lines(pageTemplate);
    std::string page;
    for (std::string line; std::getline(lines, line);) {
        // The whole line must match; with a trailing space it would pass through as an ordinary
        // roff comment.
        if (line == ".\\\" synopsis")
            page += manualSynopsis();
        else if (line == ".\\\" commands")
            page += manualCommands();
        else
            page += line + "\n";
    }
    return page;
}
