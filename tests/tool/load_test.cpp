// tarnwick-tool load --props, run as a separate process: each value as the text
// rendering writes it, on a small skin and on the real skins that load.

#include "paths.h"
#include "skintext.h"
#include "toolrun.h"

#include "formfile/objectcompiler.h"
#include "formfile/objecttext.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using LoadCommandTest = testsupport::ToolRunTest;

std::vector<std::string> linesOf(const std::string& text, const std::string& end = "\n")
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t stop = text.find(end, start);
        if (stop == std::string::npos) stop = text.size();
        lines.push_back(text.substr(start, stop - start));
        start = stop + end.size();
    }
    return lines;
}

/// The property lines of load --props by component: "Path = Value", the lines of a
/// value that goes on over several joined with LF.
std::map<std::string, std::set<std::string>> propertiesOf(const std::string& listing)
{
    std::map<std::string, std::set<std::string>> properties;
    std::string component;
    std::string pending;
    const auto flush = [&] {
        if (!pending.empty()) properties[component].insert(pending);
        pending.clear();
    };
    for (const std::string& line : linesOf(listing)) {
        if (line.rfind("    ", 0) == 0 && !pending.empty()) {
            pending += "\n" + line.substr(2);
        } else if (line.rfind("  ", 0) == 0) {
            flush();
            pending = line.substr(2);
        } else {
            flush();
            component = line.substr(0, line.find('\t'));
        }
    }
    flush();
    return properties;
}

/// The property lines of a rendering by component, each "Path = Value" with the lines
/// of a value that goes on over several joined with LF (indented as load indents them).
/// Event lines, collections and lists are left out.
std::map<std::string, std::set<std::string>> renderedProperties(const std::string& rendering)
{
    std::map<std::string, std::set<std::string>> properties;
    std::vector<std::string> path;
    const std::vector<std::string> lines = linesOf(rendering, "\r\n");
    static const std::regex header(R"(^ *(object|inherited|inline) (?:([^:]+): )?.*$)");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) continue;
        const std::size_t level = indent / 2;
        std::smatch match;
        if (level == path.size() && std::regex_match(line, match, header)) {
            path.push_back(match[2]);
            continue;
        }
        if (line.substr(indent) == "end" && level + 1 == path.size()) {
            path.pop_back();
            continue;
        }
        if (level != path.size() || path.empty()) continue;
        std::string property = line.substr(indent);
        const bool opensBlock = property.ends_with("(") || property.ends_with("<") || property.ends_with("{");
        // A value over several lines: the lines below the property's, each two spaces in.
        std::size_t next = i + 1;
        while (next < lines.size() && lines[next].find_first_not_of(' ') > indent) {
            property += "\n" + lines[next].substr(indent);
            ++next;
        }
        i = next - 1;
        if (opensBlock || property.rfind("On", 0) == 0) continue;
        properties[path.back()].insert(property);
    }
    return properties;
}

TEST_F(LoadCommandTest, PropsWriteEachValueAsTheRenderingDoes)
{
    const std::string hint(70, 'h');
    write(file("form.bin"), testsupport::skinFromText("object Form1: TForm\n"
                                                      "  Caption = 'It''s'\n"
                                                      "  Font.Name = 'Arial'\n"
                                                      "  object Label1: TLabel\n"
                                                      "    Caption = #1055#1086'-'#1089#1090\n"
                                                      "    Hint = '" + hint + "'\n"
                                                      "    Color = clRed\n"
                                                      "    Font.Style = [fsBold, fsItalic]\n"
                                                      "    FocusControl = Edit1\n"
                                                      "  end\n"
                                                      "  object Edit1: TEdit\n"
                                                      "    PasswordChar = '*'\n"
                                                      "  end\n"
                                                      "end\n"));
    ASSERT_EQ(run("load --props " + quoted("form.bin") + " >" + quoted("out.txt")), 0);
    const auto properties = propertiesOf(testsupport::readFile(file("out.txt")));
    const std::map<std::string, std::vector<std::string>> expected = {
        {"Form1", {"Caption = 'It'#39's'", "Font.Name = 'Arial'"}},
        {"Label1",
         {"Caption = #1055#1086'-'#1089#1090", "Hint = \n  '" + hint.substr(0, 64) + "' +\n  '" + hint.substr(64) + "'",
          "Color = clRed", "Font.Style = [fsBold, fsItalic]", "FocusControl = Edit1"}},
        {"Edit1", {"PasswordChar = '*'"}},
    };
    // The values each holds as the file has them, and no value that the file never had:
    // not the form's font that the edit shows, nor the ParentFont that the label's own
    // font style made false.
    for (const auto& [component, lines] : expected)
        EXPECT_EQ(properties.at(component), std::set<std::string>(lines.begin(), lines.end())) << component;
    EXPECT_EQ(standardError(), "");
}

TEST_F(LoadCommandTest, PropsShowEightBitStringsAsTheRenderingDoesInAnyCodePage)
{
    // "Привет" in Windows-1251 in the place of "QQQQQQ": the writer of these days would
    // store it in 16 bits. The value is the file's whatever the code page it is read in.
    std::string skin = testsupport::skinFromText("object Form1: TForm\n  Caption = 'QQQQQQ'\nend\n");
    skin.replace(skin.find("QQQQQQ"), 6, "\xCF\xF0\xE8\xE2\xE5\xF2");
    write(file("form.bin"), skin);
    const auto caption = [&] {
        EXPECT_EQ(run("load --props " + quoted("form.bin") + " >" + quoted("out.txt")), 0);
        const auto properties = propertiesOf(testsupport::readFile(file("out.txt")));
        for (const std::string& line : properties.at("Form1"))
            if (line.rfind("Caption = ", 0) == 0) return line;
        return std::string();
    };
    {
        testsupport::ScopedEnvironment unset("TARNWICK_CODEPAGE", nullptr);
        EXPECT_EQ(caption(), "Caption = '\xCF\xF0\xE8\xE2\xE5\xF2'"); // the bytes as they stand
    }
    testsupport::ScopedEnvironment set("TARNWICK_CODEPAGE", "1251");
    EXPECT_EQ(caption(), "Caption = '\xCF\xF0\xE8\xE2\xE5\xF2'");
}

TEST_F(LoadCommandTest, OnRealSkinsEveryPropertyLineOfTheRenderingIsOneOfLoad)
{
    // The real skins without their event lines, compiled back; those that then load.
    const auto renderings = testsupport::realSkinsWithoutEvents(file("skins"));
    run("check " + quoted("skins") + " >" + quoted("check.txt"));
    int loaded = 0;
    for (const std::string& line : linesOf(testsupport::readFile(file("check.txt")))) {
        if (!line.ends_with(": ok")) continue;
        const std::string path = line.substr(0, line.size() - 4);
        // A form designed at another resolution loads scaled to the screen's.
        static const std::regex otherResolution(R"(\r\n  PixelsPerInch = (?!96\r\n))");
        if (std::regex_search(renderings.at(path), otherResolution)) continue;
        SCOPED_TRACE(path);
        ASSERT_EQ(run("load --props '" + path + "' >" + quoted("out.txt")), 0);
        ++loaded;
        const auto loadedProperties = propertiesOf(testsupport::readFile(file("out.txt")));
        // The rendering of the file loaded: compiling the text may store a string in
        // another form than the original skin did.
        for (const auto& [component, lines] : renderedProperties(formfile::ObjectBinaryToText(testsupport::readFile(path)))) {
            const auto found = loadedProperties.find(component);
            ASSERT_NE(found, loadedProperties.end()) << component;
            for (const std::string& property : lines) EXPECT_EQ(found->second.count(property), 1u) << component << ": " << property;
        }
    }
    EXPECT_GE(loaded, 20);
}

} // namespace
