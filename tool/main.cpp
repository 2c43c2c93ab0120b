// tarnwick-tool: the command-line front end over the project's libraries.

#include "commands.h"
#include "io.h"
#include "memory.h"
#include "qtmessages.h"
#include "skinform.h"
#include "suggest.h"

#include "formfile/exception.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <new>
#include <string_view>
#include <vector>

namespace {

// Declared ahead because the command table points to it, while its body searches that same table
// through findCommand.
int runHelp(const tool::ParsedArgs& args);

using tool::Option;

// One text for the commands that show a skin, so that their help on --lenient cannot drift apart;
// set words its own, since it keeps what it skips.
constexpr const char* LenientHelp =
    "show any skin that reads, also one the program refuses: a record of a standard class is shown by the "
    "preview palette's widget of that class, a record of any other class this build does not carry "
    "becomes a placeholder (a framed box of the record's place and size that shows its name and class and holds "
    "the components of its nested records), event handlers are ignored, a property record that a class cannot "
    "take is skipped, an inherited record is read as an ordinary one, and a name already taken gets _1, _2, ...; "
    "each liberty is a line 'lenient: ...' on standard error";

// The fields of a row go by position: name, value, help, alias, choices. A row may stop early, and
// the fields left out are null. The names have to stay valid while parsed arguments are in use,
// because those hold views of them; string literals do.
constexpr Option TextOptions[] = {
    {"-o", "OUT", "write the rendering to the file OUT (replaced) instead of standard output; - is standard output",
     "--output"},
};
constexpr Option CompileOptions[] = {
    {"-o", "SKIN", "write the skin file to SKIN (replaced) instead of standard output; - is standard output",
     "--output"},
};
// A null value makes this a flag: parseArgs takes no further word for it and stores an empty
// value, so a command has to ask has() and not value().
constexpr Option ClassesOptions[] = {
    {"--resolve", nullptr,
     "after each entry, a tab, the carried class that the entry finds (or -), a tab, and the classes that "
     "registering it adds, separated by spaces"},
};
constexpr Option LoadOptions[] = {
    {"--props", nullptr,
     "after each component's line, the values it holds, indented by two spaces, as 'Path = Value': the records that "
     "the form writer writes for it, each value as the text rendering writes it"},
};
// The parser does not know that -o and --in-place are alternatives: it accepts both, or neither,
// and leaves that choice to the command.
constexpr Option SetOptions[] = {
    {"-o", "OUT", "write the skin to OUT (replaced as a whole, through a temporary file beside it); - is standard output",
     "--output"},
    {"--in-place", nullptr,
     "write the skin over SKIN: to a temporary file beside it first, renamed over SKIN once it is whole"},
    {"--lenient", nullptr,
     "load as screenshot --lenient does (classes not carried, skipped records and event handlers are kept as they "
     "stood)"},
    {"--canonical", nullptr,
     "write every record in the platform's writer's form and order instead of the form it is stored in"},
    tool::CodePageOption,
};
// The null alias is there to reach the fifth field, the choices, which make the option take its
// value after '='. The default that the help names is not filled in by the parser: without the
// option, value() gives an empty string.
constexpr Option CheckOptions[] = {
    {"--format", "FORMAT",
     "text (the default): a line 'PATH: ok' or 'PATH: CLASS: MESSAGE [object ..., property ..., offset N]' for "
     "each file; json: a JSON object a line with the fields path, ok, class, message, object, property and offset",
     nullptr, "text json"},
};
// "Needed" in a help text is not enforced by parseArgs, which accepts a command line without -o;
// runImages itself throws the usage error when the folder is empty or "-".
constexpr Option ImagesOptions[] = {
    {"-o", "DIR", "the folder to write the PNG files to, made if missing (needed)", "--output"},
};
constexpr Option ScreenshotOptions[] = {
    {"-o", "PNG", "the picture file to write (needed)", "--output"},
    {"--lenient", nullptr, LenientHelp},
    tool::CodePageOption,
};
constexpr Option LayoutOptions[] = {
    {"--lenient", nullptr, LenientHelp},
    tool::CodePageOption,
    {"--format", "FORMAT",
     "text (the default): the window's line 'window \"TITLE\" CLIENT_WIDTH CLIENT_HEIGHT WIDTH HEIGHT STATE' (the "
     "client area without the menu bar; the whole window with the frame, caption and menu bar of the form's border "
     "style; normal, minimized or maximized), then a line for each menu item and control, depth-first: 'PATH CLASS X "
     "Y WIDTH HEIGHT visible|hidden enabled|disabled [focus] \"FONT FAMILY\" PIXEL_SIZE [bold] [italic] [underline] "
     "[strikeout] #TEXTCOLOR #BACKGROUND \"TEXT\"', the place relative to the client area, the font family the one "
     "matched, texts quoted as JSON strings; json: the same, a JSON object a line, the window's with the fields "
     "window (true), title, clientWidth, clientHeight, width, height and state, the others with path, class, x, y, "
     "width, height, visible, enabled, focus, font (family, pixelSize, bold, italic, underline, strikeout), color, "
     "textColor and text",
     nullptr, "text json"},
};
constexpr Option ExportOptions[] = {
    {"-o", "FORM.ui",
     "the form file to write (needed); the pictures of the skin's images, glyphs and icon go beside it as "
     "FORM.NAME.Picture.png, FORM.NAME.Glyph.png and FORM.NAME.Icon.png",
     "--output"},
    {"--lenient", nullptr, LenientHelp},
    tool::CodePageOption,
};
// The -o row has null help, which keeps it out of the printed help and the suggestions, yet the
// parser accepts it together with its value. So the command gets to see it, where otherwise the
// word would end as an unknown option.
constexpr Option PreviewOptions[] = {
    {"--lenient", nullptr, LenientHelp},
    tool::CodePageOption,
    // Taken only to point at screenshot.
    {"-o", "PNG", nullptr, "--output"},
};

// One row per command, in the order the help text lists them.
constexpr std::array commands = {
    tool::Command{"text", "SKIN [-o OUT]", "write the text rendering of a skin file", tool::runText, TextOptions,
                  "tarnwick-tool text form.bin -o form.txt      # form.bin as text, into form.txt"},
    tool::Command{"compile", "TEXT [-o SKIN]", "compile a text rendering into a skin file", tool::runCompile,
                  CompileOptions, "tarnwick-tool compile form.txt -o form.bin   # the edited text back into the skin"},
    tool::Command{"classes", "SKIN [--resolve]", "list the class names a skin uses (--resolve: what each registers)",
                  tool::runClasses, ClassesOptions,
                  "tarnwick-tool classes --resolve form.bin     # which classes form.bin needs"},
    tool::Command{"load", "SKIN [--props]", "load a skin into a blank form as the program does; list its components",
                  tool::runLoad, LoadOptions,
                  "tarnwick-tool load --props form.bin          # its components and their properties"},
    tool::Command{"set", "SKIN [PATH=VALUE]... (-o OUT | --in-place) [--lenient] [--canonical]",
                  "set properties of a skin to values in the text notation and write it", tool::runSet, SetOptions,
                  "tarnwick-tool set form.bin Button1.Caption=\"'OK'\" -o out.bin # a new caption\n"
                  "tarnwick-tool set form.bin Form1.Font.Style=[fsBold] --in-place # the form's font in bold"},
    tool::Command{"check", "SKIN... [--format=json]",
                  "load skins as the program does; say for each whether it loads, or why and where not",
                  tool::runCheck, CheckOptions,
                  "tarnwick-tool check skins/                   # every skin in skins/, a line each"},
    tool::Command{"images", "SKIN -o DIR", "write every picture, icon and image-list image of a skin as PNG files",
                  tool::runImages, ImagesOptions,
                  "tarnwick-tool images form.bin -o pictures    # form.bin's pictures as PNG files"},
    tool::Command{"screenshot", "SKIN -o PNG [--lenient] [--codepage N|auto]",
                  "load a skin as the program does and write a picture of its window (--lenient: any skin)",
                  tool::runScreenshot, ScreenshotOptions,
                  "tarnwick-tool screenshot form.bin -o form.png # how form.bin's window looks\n"
                  "tarnwick-tool screenshot --lenient x.bin -o x.png # any skin that reads, as a picture\n"
                  "tarnwick-tool screenshot --codepage 1251 ru.bin -o ru.png # a skin written on a Russian system"},
    tool::Command{"layout", "SKIN [--lenient] [--codepage N|auto] [--format=json]",
                  "load and show a skin as screenshot does; print where each control sits, and how it shows",
                  tool::runLayout, LayoutOptions,
                  "tarnwick-tool layout form.bin                # the window and each control, a line each\n"
                  "tarnwick-tool layout --format=json form.bin  # the same as JSON objects"},
    tool::Command{"export", "SKIN -o FORM.ui [--lenient] [--codepage N|auto]",
                  "write a skin as a Qt Designer form, each control as the Qt widget that shows it, aligned ones in "
                  "Qt box layouts where those place them alike",
                  tool::runExport, ExportOptions,
                  "tarnwick-tool export --lenient form.bin -o form.ui # form.bin for Designer, uic and QUiLoader"},
    tool::Command{"preview", "SKIN [--lenient] [--codepage N|auto]",
                  "load a skin as the program does and open its window (--lenient: any skin)", tool::runPreview,
                  PreviewOptions, "tarnwick-tool preview --lenient other.bin    # a window of any skin that reads"},
    tool::Command{"help", "[COMMAND]", "show this help, or one command's with an example", runHelp, {},
                  "tarnwick-tool help compile                   # how to use compile"},
};

// What a mistyped option in the command's place is compared with. The short -h is accepted by main
// but not suggested.
constexpr std::array globalOptions = {std::string_view("--help"), std::string_view("--version")};

// Names have to match exactly, capitals included. The result points into the constant table, so it
// stays valid for the whole run; it is null when no command has the name.
const tool::Command* findCommand(std::string_view name)
{
    for (const auto& c : commands)
        if (name == c.name) return &c;
    return nullptr;
}

// ". Did you mean 'X'?" for the nearest candidate, or nothing when none is near.
std::string didYouMean(std::string_view word, std::span<const std::string_view> candidates)
{
    // An empty result means that nothing was near enough. The text begins with a full stop because
    // callers append it to a message that has none, and an empty one leaves that message as it
    // was.
    const std::string_view nearest = tool::nearestWord(word, candidates);
    return nearest.empty() ? "" : ". Did you mean '" + std::string(nearest) + "'?";
}

// The views point at the table's string literals, so they remain valid after the vector is gone.
std::vector<std::string_view> commandNames()
{
    std::vector<std::string_view> names;
    for (const auto& c : commands) names.emplace_back(c.name);
    return names;
}

// An example may hold several command lines parted by line feeds, as those of set and screenshot
// do; each one is indented by two spaces. The last has no line feed after it: end is then npos,
// substr takes all that is left, and the emptied view ends the loop.
void printExample(std::ostream& out, const tool::Command& c)
{
    if (c.example == nullptr) return;
    std::string_view lines = c.example;
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        out << "  " << lines.substr(0, end) << "\n";
        lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
    }
}

void printHelp(std::ostream& out)
{
    out << "Usage: tarnwick-tool COMMAND [ARGUMENTS]\n\n"
           "Commands:\n";
    for (const auto& c : commands) {
        std::string head = std::string("  ") + c.name + " " + c.usage;
        // Summaries start at column 32. The head of check, "  check SKIN... [--format=json]", has
        // 31 characters and gets one space; a head of 32 or more would touch its summary, so the
        // summary moves to a line of its own, indented by the same 32.
        if (head.size() < 32) head.resize(32, ' ');
        else head += "\n" + std::string(32, ' ');
        out << head << c.summary << "\n";
    }
    out << "\nA FILE of - means standard input or output. On an error the message goes to\n"
           "standard error, nothing is written to the output, and the exit status is 1\n"
           "(2 for wrong usage).\n\n"
           "Options:\n"
           "  --help                        show this help\n"
           "  --version                     show the version\n\n"
           "Examples:\n";
    for (const auto& c : commands) printExample(out, c);
    out << "\n'tarnwick-tool help COMMAND' or 'tarnwick-tool COMMAND --help' shows one command.\n";
}

// The option as the help shows it: "-o OUT, --output OUT", "--format=text|json".
std::string optionText(const Option& o)
{
    // The aliases are left out of this form, so an option with choices that had one would not show
    // it here.
    if (o.choices) {
        std::string choices = o.choices;
        std::replace(choices.begin(), choices.end(), ' ', '|');
        return std::string(o.name) + "=" + choices;
    }
    // The space is part of the value, so that a flag, which has none, shows as its bare name, and
    // the same piece can follow both the name and the alias.
    const std::string value = o.value ? std::string(" ") + o.value : std::string();
    return o.name + value + (o.alias ? std::string(", ") + o.alias + value : std::string());
}

// "  OPTION  help" with the help wrapped into a column at 24, lines of at most 79.
void printOption(std::ostream& out, std::string_view option, std::string_view help)
{
    constexpr std::size_t column = 24;
    constexpr std::size_t width = 79;
    std::string line = "  " + std::string(option);
    // Two spaces at least have to part the option from its help, which leaves 20 characters for
    // the option. "-o OUT, --output OUT" has exactly 20 and shares the line; "-o SKIN, --output
    // SKIN" has 22 and gets its own, with the help starting below it.
    if (line.size() + 2 > column) {
        out << line << "\n";
        line.clear();
    }
    line.resize(column, ' ');
    std::size_t start = 0;
    while (start < help.size()) {
        // Each line holds up to 79 - 24 = 55 characters of help. What is left after start goes out
        // whole once it fits.
        std::size_t end = start + (width - column);
        if (end >= help.size()) {
            end = help.size();
        } else {
            // The search includes position end itself, so words that fill exactly 55 characters
            // stay on the line when a space follows them.
            const std::size_t space = help.rfind(' ', end);
            // With no space after start, a word is longer than the line and is cut at 55
            // characters. Breaking at a space at or before start would print nothing and never
            // move on.
            end = space == std::string_view::npos || space <= start ? end : space;
        }
        out << line << help.substr(start, end - start) << "\n";
        // Only the first line carries the option; the later ones are indented to the column.
        line.assign(column, ' ');
        // Skips the one space at which the line was broken, so that the next does not begin with
        // it. After a cut inside a word there is no space to skip, and no letter is lost.
        start = end + (end < help.size() && help[end] == ' ' ? 1 : 0);
    }
}

// Serves both "help COMMAND" and "COMMAND --help", so the two print the same. Options without a
// help text are passed over.
void printCommandHelp(std::ostream& out, const tool::Command& c)
{
    out << "Usage: tarnwick-tool " << c.name << " " << c.usage << "\n\n"
        << "tarnwick-tool " << c.name << ": " << c.summary << ".\n";
    out << "\nOptions:\n";
    for (const Option& o : c.options)
        if (o.help) printOption(out, optionText(o), o.help);
    // Added by hand because --help is in no command's table: runCommand looks for it before the
    // words are parsed.
    printOption(out, "--help", "show this help");
    if (c.example != nullptr) {
        out << "\nExample:\n";
        printExample(out, c);
    }
}

// Used for a wrong first word and for a wrong name after help alike. Returns the exit status for
// wrong usage, so callers can pass the result on.
int unknownCommand(std::string_view name)
{
    std::cerr << "tarnwick-tool: unknown command '" << name << "'" << didYouMean(name, commandNames()) << "\n"
              << "Try 'tarnwick-tool --help'.\n";
    return 2;
}

int runHelp(const tool::ParsedArgs& args)
{
    if (args.positional.empty()) {
        printHelp(std::cout);
        return 0;
    }
    // Lands in the handler of runCommand, since help is run through the table like the other
    // commands, and so ends with its usage line and status 2.
    if (args.positional.size() > 1) throw tool::UsageError{"expects one command name"};
    const tool::Command* c = findCommand(args.positional[0]);
    if (c == nullptr) return unknownCommand(args.positional[0]);
    printCommandHelp(std::cout, *c);
    return 0;
}

int runCommand(const tool::Command& c, const tool::Args& args)
{
    // This pass comes before parsing, so --help works beside words that would be refused, and the
    // command does not run. It looks at every word, even one in the place of a value: "-o --help"
    // shows the help as well.
    for (const std::string& word : args) {
        if (word == "--help") {
            printCommandHelp(std::cout, c);
            return 0;
        }
    }
    // Parsing lies inside the try, so a usage error looks the same whether the parser or the
    // command itself throws it.
    try {
        return c.run(tool::parseArgs(args, c.options));
    } catch (const tool::UsageError& e) {
        // The line is left open here: the suggestion, if there is one, continues the message, and
        // the line feed comes with the usage line.
        std::cerr << "tarnwick-tool " << c.name << ": " << e.message;
        if (!e.unknownOption.empty()) {
            // An option with a value is matched by its name: --fromat=json is near --format.
            const std::string_view option = std::string_view(e.unknownOption).substr(0, e.unknownOption.find('='));
            std::cerr << didYouMean(option, tool::suggestedOptions(c.options));
        }
        std::cerr << "\nusage: tarnwick-tool " << c.name << " " << c.usage << "\n";
        return 2;
    } catch (const formfile::Exception& e) {
        // The message is printed as it is, without the command's name in front. Status 1 tells a
        // failure of the work from wrong usage, which gives 2.
        std::cerr << e.message() << "\n";
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << "Out of memory\n";
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Lets the C++ streams buffer on their own, which speeds up long listings. It has to come
    // before the first input or output, and output through C stdio could then appear out of order
    // with that of std::cout.
    std::ios::sync_with_stdio(false);
    tool::prepareMemory();
    // Standard error carries the tool's own lines (a preview's "lenient:" ones above all).
    tool::dropQtStartUpWarnings();
    // Without a command the help is an error message: it goes to standard error with status 2,
    // while a requested one goes to standard output with status 0.
    if (argc < 2) {
        printHelp(std::cerr);
        return 2;
    }
    const std::string name = argv[1];
    // Only the first word is looked at here. After a command, runCommand knows --help alone, so -h
    // there is parsed like any other option.
    if (name == "--help" || name == "-h") {
        printHelp(std::cout);
        return 0;
    }
    if (name == "--version") {
        std::cout << "tarnwick-tool " << TARNWICK_VERSION << "\n";
        return 0;
    }
    // A lone "-" is let past and then reported as an unknown command, not as an option.
    if (name.size() > 1 && name[0] == '-') {
        std::cerr << "tarnwick-tool: unknown option '" << name << "'" << didYouMean(name, globalOptions) << "\n"
                  << "Try 'tarnwick-tool --help'.\n";
        return 2;
    }
    // The command gets the words after its name; with argc 2 the range is empty, which is valid.
    if (const tool::Command* c = findCommand(name)) return runCommand(*c, tool::Args(argv + 2, argv + argc));
    return unknownCommand(name);
}
