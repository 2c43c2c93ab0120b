// tarnwick-tool layout, run as a separate process: the lines of a small skin in both
// formats, and across the real skins that load, every control that neither alignment
// nor anchors move sits where the skin puts it; with --lenient, the same for the
// preview palette's controls of every real skin, and each page control shows its
// ActivePage.

#include "paths.h"
#include "skintext.h"
#include "toolrun.h"

#include "formfile/exception.h"
#include "formfile/objecttext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using LayoutCommandTest = testsupport::ToolRunTest;

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}


TEST_F(LayoutCommandTest, PrintsTheWindowThenEachMenuItemAndControlALineEach)
{
    write(file("sample.bin"), testsupport::skinFromText(testsupport::LayoutSample));
    ASSERT_EQ(run("layout " + quoted("sample.bin") + " >" + quoted("out.txt")), 0);
    EXPECT_EQ(standardError(), "");
    const auto lines = linesOf(testsupport::readFile(file("out.txt")));
    ASSERT_EQ(lines.size(), 6u);
    // The client area is 248 x 166 less the frame, the caption and the menu bar.
    EXPECT_EQ(lines[0], R"(window "Layout \"one\"" 240 120 248 166 normal)");
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(Form1\.MainMenu1\.File1 TMenuItem \d+ -\d+ \d+ \d+ visible enabled ".+" \d+ #[0-9a-f]{6} #[0-9a-f]{6} "&File")")))
        << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"(Form1\.MainMenu1\.File1\.Open1 TMenuItem 0 0 0 0 hidden disabled .* "Open")")))
        << lines[2];
    // Texts are quoted as JSON strings: the line stays one line.
    EXPECT_TRUE(std::regex_match(lines[3], std::regex(R"(Form1\.Edit1 TEdit 20 10 100 21 visible enabled ".+" \d+ #000000 #ffffff "say \\"hi\\"\\nthere\\\\")")))
        << lines[3];
    // Button1 is first in tab order: it has the focus.
    EXPECT_TRUE(std::regex_match(lines[4], std::regex(R"(Form1\.Button1 TButton 20 40 100 30 visible enabled focus ".+" 16 italic strikeout #000000 #[0-9a-f]{6} "&Press")")))
        << lines[4];
    EXPECT_TRUE(std::regex_match(lines[5], std::regex(R"(Form1\.Label1 TLabel 130 12 40 13 hidden enabled .* "Name")"))) << lines[5];

    ASSERT_EQ(run("layout --format=json " + quoted("sample.bin") + " >" + quoted("out.json")), 0);
    const auto json = linesOf(testsupport::readFile(file("out.json")));
    ASSERT_EQ(json.size(), 6u);
    const QJsonObject window = QJsonDocument::fromJson(QByteArray::fromStdString(json[0])).object();
    EXPECT_EQ(window, (QJsonObject{{"window", true}, {"title", "Layout \"one\""}, {"clientWidth", 240}, {"clientHeight", 120},
                                   {"width", 248}, {"height", 166}, {"state", "normal"}}));
    QJsonObject button = QJsonDocument::fromJson(QByteArray::fromStdString(json[4])).object();
    const QJsonObject font = button.take("font").toObject();
    EXPECT_FALSE(font.value("family").toString().isEmpty());
    EXPECT_EQ(font.value("pixelSize"), 16);
    EXPECT_EQ(font.value("italic"), true);
    EXPECT_EQ(font.value("strikeout"), true);
    EXPECT_EQ(font.value("bold"), false);
    EXPECT_EQ(font.value("underline"), false);
    button.remove("color");
    EXPECT_EQ(button, (QJsonObject{{"path", "Form1.Button1"}, {"class", "TButton"}, {"x", 20}, {"y", 40}, {"width", 100},
                                   {"height", 30}, {"visible", true}, {"enabled", true}, {"focus", true},
                                   {"textColor", "#000000"}, {"text", "&Press"}}));
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(json[3])).object().value("text"), "say \"hi\"\nthere\\");
}

TEST_F(LayoutCommandTest, ARealSkinGivesAJsonObjectForEachControl)
{
    const std::string skin = (testsupport::skinsDir() / "d00331ec5495.bin").string();
    ASSERT_EQ(run("layout --format=json '" + skin + "' >" + quoted("out.json")), 0);
    ASSERT_EQ(run("load '" + skin + "' >" + quoted("load.txt")), 0);
    const auto json = linesOf(testsupport::readFile(file("out.json")));
    // The window, then the components that load lists but the form.
    ASSERT_EQ(json.size(), linesOf(testsupport::readFile(file("load.txt"))).size());
    int focused = 0;
    for (const std::string& line : json) {
        QJsonParseError error{};
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << line;
        focused += o.value("focus").toBool();
    }
    EXPECT_EQ(focused, 1);
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(json[0])).object().value("clientWidth"), 306);
}

/// a * b / c rounded half away from zero, as the platform scales.
long long mulDiv(long long a, long long b, long long c)
{
    const long long q = (std::llabs(a * b) + c / 2) / c;
    return a * b < 0 ? -q : q;
}

using Properties = std::map<std::string, std::string>;

/// The number of a one-line property, or `otherwise` when the record has none.
long long number(const Properties& p, const char* key, long long otherwise)
{
    const auto it = p.find(key);
    return it == p.end() ? otherwise : std::stoll(it->second);
}

/// A stored length as the form shows it: a scaled form of another resolution scales it.
long long scaledAsLoaded(const Properties& form, long long v)
{
    const long long ppi = number(form, "PixelsPerInch", 96);
    const bool scaled = ppi != 96 && (!form.count("Scaled") || form.at("Scaled") == "True");
    return scaled ? mulDiv(v, 96, ppi) : v;
}

/// The key of an object's header word (object, inherited, inline): not a property name,
/// it holds a space.
const std::string HeaderWord = " header";

/// What a rendering says of its objects: each object's path with its own properties
/// (the one-line ones), in file order; the header's word under HeaderWord.
std::vector<std::pair<std::string, std::map<std::string, std::string>>> objectsOf(const std::string& rendering)
{
    static const std::regex header(R"(^( *)(object|inherited|inline) (?:([^:]+): )?.*$)");
    static const std::regex property(R"(^( *)([A-Za-z0-9_.]+) = (.*)$)");
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> objects;
    std::vector<std::string> path;
    std::vector<std::size_t> open; // the index in objects of each level
    std::istringstream in(rendering);
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (std::regex_match(line, m, header)) {
            const std::size_t level = static_cast<std::size_t>(m[1].length()) / 2;
            path.resize(level);
            open.resize(level);
            path.push_back(m[3]);
            std::string joined;
            for (const auto& name : path) joined += (joined.empty() ? "" : ".") + name;
            open.push_back(objects.size());
            objects.push_back({joined, {{HeaderWord, m[2]}}});
        } else if (std::regex_match(line, m, property) && !open.empty() && static_cast<std::size_t>(m[1].length()) / 2 == open.size()) {
            objects[open.back()].second[m[2]] = m[3];
        }
    }
    return objects;
}

TEST_F(LayoutCommandTest, OnRealSkinsEveryControlThatNothingMovesSitsAtItsStoredBounds)
{
    const auto renderings = testsupport::realSkinsWithoutEvents(file("skins"));
    run("check " + quoted("skins") + " >" + quoted("check.txt"));
    int skins = 0, forms = 0, formsAtSize = 0, controls = 0, atBounds = 0;
    for (const std::string& line : linesOf(testsupport::readFile(file("check.txt")))) {
        if (!line.ends_with(": ok")) continue;
        const std::string path = line.substr(0, line.size() - 4);
        SCOPED_TRACE(path);
        ASSERT_EQ(run("layout --format=json '" + path + "' >" + quoted("out.json")), 0);
        ++skins;
        std::map<std::string, QJsonObject> shown;
        QJsonObject window;
        for (const std::string& json : linesOf(testsupport::readFile(file("out.json")))) {
            const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
            if (o.value("window").toBool()) window = o;
            else shown[o.value("path").toString().toStdString()] = o;
        }
        const auto objects = objectsOf(renderings.at(path));
        const auto& form = objects.front().second;
        const auto scale = [&form](long long v) { return scaledAsLoaded(form, v); };

        // The client area: ClientWidth and ClientHeight, or Width and Height less the
        // frame, caption and menu bar of the border style; constraints may bound it.
        if (!form.count("Constraints.MinWidth") && !form.count("Constraints.MaxWidth") &&
            !form.count("Constraints.MinHeight") && !form.count("Constraints.MaxHeight")) {
            const std::string style = form.count("BorderStyle") ? form.at("BorderStyle") : "bsSizeable";
            const bool sizeable = style == "bsSizeable" || style == "bsSizeToolWin";
            const int frameWidth = style == "bsNone" ? 0 : sizeable ? 8 : 6;
            const int frameHeight = (style == "bsNone" ? 0 : sizeable ? 27 : 25) + (form.count("Menu") ? 19 : 0);
            // A form that stores no size keeps a new form's: 320 x 240 with a sizeable frame.
            const long long width = form.count("ClientWidth") ? number(form, "ClientWidth", 0)
                                    : form.count("Width")     ? std::max(0LL, number(form, "Width", 0) - frameWidth)
                                                              : 320 - 8;
            const long long height = form.count("ClientHeight") ? number(form, "ClientHeight", 0)
                                     : form.count("Height")     ? std::max(0LL, number(form, "Height", 0) - frameHeight)
                                                                : 240 - 27;
            ++forms;
            if (window.value("clientWidth").toInteger() == scale(width) && window.value("clientHeight").toInteger() == scale(height))
                ++formsAtSize;
            else
                ADD_FAILURE() << "client " << window.value("clientWidth").toInteger() << " x "
                              << window.value("clientHeight").toInteger() << ", stored " << scale(width) << " x " << scale(height);
        }

        for (std::size_t i = 1; i < objects.size(); ++i) {
            const auto& [name, p] = objects[i];
            const auto it = shown.find(name);
            if (it == shown.end() || !p.count("Left")) continue; // no control
            if (p.count("Align") && p.at("Align") != "alNone") continue;
            if (p.count("Anchors") && p.at("Anchors") != "[akLeft, akTop]") continue;
            // A stored scroll position that the form's range does not allow moves the
            // form's controls as the window opens (the window tests show by how much).
            const std::string parent = name.substr(0, name.rfind('.'));
            if (parent == objects.front().first &&
                (form.count("HorzScrollBar.Position") || form.count("VertScrollBar.Position")))
                continue;
            // A label that sizes itself to its text takes the size its font gives.
            const bool autoSize = it->second.value("class") == "TLabel" && (!p.count("AutoSize") || p.at("AutoSize") == "True");
            // Relative to the parent's client area, as the skin stores it.
            const auto at = shown.find(parent);
            const long long px = at == shown.end() ? 0 : at->second.value("x").toInteger();
            const long long py = at == shown.end() ? 0 : at->second.value("y").toInteger();
            const long long left = number(p, "Left", 0), top = number(p, "Top", 0);
            const long long right = left + number(p, "Width", 0), bottom = top + number(p, "Height", 0);
            const QJsonObject& o = it->second;
            const bool placed = o.value("x").toInteger() - px == scale(left) && o.value("y").toInteger() - py == scale(top);
            const bool sized = autoSize || (o.value("width").toInteger() == scale(right) - scale(left) &&
                                            o.value("height").toInteger() == scale(bottom) - scale(top));
            ++controls;
            if (placed && sized) ++atBounds;
            else
                ADD_FAILURE() << name << " shows at " << o.value("x").toInteger() - px << "," << o.value("y").toInteger() - py
                              << " " << o.value("width").toInteger() << " x " << o.value("height").toInteger()
                              << "; stored " << scale(left) << "," << scale(top) << " " << scale(right) - scale(left)
                              << " x " << scale(bottom) - scale(top);
        }
    }
    std::cout << skins << " skins load; " << formsAtSize << " of " << forms << " forms without constraints have their client size; "
              << atBounds << " of " << controls << " controls that nothing moves sit at their stored bounds\n";
    EXPECT_GE(skins, 20);
    EXPECT_GT(controls, 100);
}

/// The paths that a lenient run's liberty lines say the preview palette shows.
std::set<std::string> paletteShown(const std::string& liberties)
{
    static const std::regex line(R"(^lenient: ([^:]+): class \S+ is not carried; the preview palette's stands in$)");
    std::set<std::string> paths;
    std::smatch m;
    for (const std::string& l : linesOf(liberties))
        if (std::regex_match(l, m, line)) paths.insert(m[1]);
    return paths;
}

TEST_F(LayoutCommandTest, LenientlyOnRealSkinsEveryPaletteControlThatNothingMovesSitsAtItsStoredBoundsAndTheActivePageShows)
{
    // Classes that take a place of their own: the pages fill their page control, and a
    // bar's buttons are lined up by the bar.
    static const std::set<std::string> placedByParent = {"TTabSheet", "TTabPage", "TPage"};
    static const std::set<std::string> arranging = {"TToolBar", "TControlBar"};
    // Aligned unless the skin says otherwise, but not in a cool bar's bands.
    static const std::set<std::string> alignedByDefault = {"TStatusBar", "TToolBar", "TSplitter", "TCoolBar", "THeaderControl"};
    // Sized to their text or font.
    static const std::set<std::string> autoSized = {"TStaticText"};
    int skins = 0, controls = 0, atBounds = 0, pageControls = 0, activeShown = 0;
    for (const auto& skin : std::filesystem::directory_iterator(testsupport::skinsDir())) {
        if (skin.path().extension() != ".bin") continue;
        std::string rendering;
        try {
            rendering = formfile::ObjectBinaryToText(testsupport::readFile(skin.path()));
        } catch (const formfile::Exception&) {
            continue;
        }
        const std::string path = skin.path().string();
        SCOPED_TRACE(path);
        ASSERT_EQ(run("layout --lenient --format=json '" + path + "' >" + quoted("out.json")), 0);
        ++skins;
        const std::set<std::string> palette = paletteShown(standardError());
        std::map<std::string, QJsonObject> shown;
        std::set<std::string> ambiguous; // the paths of unnamed siblings (pages of older notebooks)
        for (const std::string& json : linesOf(testsupport::readFile(file("out.json")))) {
            const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
            if (o.value("window").toBool()) continue;
            if (!shown.emplace(o.value("path").toString().toStdString(), o).second) ambiguous.insert(o.value("path").toString().toStdString());
        }
        const auto objects = objectsOf(rendering);
        std::map<std::string, std::map<std::string, std::string>> byPath(objects.begin(), objects.end());
        const auto& form = objects.front().second;
        const auto scale = [&form](long long v) { return scaledAsLoaded(form, v); };
        const auto classOf = [&](const std::string& name) {
            const auto it = shown.find(name);
            return it == shown.end() ? std::string() : it->second.value("class").toString().toStdString();
        };

        for (std::size_t i = 1; i < objects.size(); ++i) {
            const auto& [name, p] = objects[i];
            const auto it = shown.find(name);
            if (it == shown.end() || !palette.count(name) || !p.count("Left")) continue;
            const std::string cls = classOf(name);
            const std::string parent = name.substr(0, name.rfind('.'));
            if (placedByParent.count(cls) || arranging.count(classOf(parent)) || ambiguous.count(parent)) continue;
            if (p.count("Align") ? p.at("Align") != "alNone" : alignedByDefault.count(cls) > 0 && classOf(parent) != "TCoolBar") continue;
            if (p.count("Anchors") && p.at("Anchors") != "[akLeft, akTop]") continue;
            // An inherited record that stores no size has its ancestor's, which is not in
            // the file: the preview gives it its class's size.
            if (p.at(HeaderWord) != "object" && (!p.count("Width") || !p.count("Height"))) continue;
            // A stored scroll position that the form's range does not allow moves the
            // form's own controls as the window opens.
            if (parent == objects.front().first &&
                (form.count("HorzScrollBar.Position") || form.count("VertScrollBar.Position")))
                continue;
            // Relative to the parent's client area: inside a scroll box's border.
            const auto at = shown.find(parent);
            long long px = at == shown.end() ? 0 : at->second.value("x").toInteger();
            long long py = at == shown.end() ? 0 : at->second.value("y").toInteger();
            if (classOf(parent) == "TScrollBox" && byPath.count(parent) && byPath.at(parent).count("BorderStyle") == 0)
                px += 2, py += 2;
            const long long left = number(p, "Left", 0), top = number(p, "Top", 0);
            const long long right = left + number(p, "Width", 0), bottom = top + number(p, "Height", 0);
            const QJsonObject& o = it->second;
            const bool placed = o.value("x").toInteger() - px == scale(left) && o.value("y").toInteger() - py == scale(top);
            const bool sized = (autoSized.count(cls) && (!p.count("AutoSize") || p.at("AutoSize") == "True")) ||
                               (o.value("width").toInteger() == scale(right) - scale(left) &&
                                o.value("height").toInteger() == scale(bottom) - scale(top));
            ++controls;
            if (placed && sized) ++atBounds;
            else
                ADD_FAILURE() << name << " (" << cls << ") shows at " << o.value("x").toInteger() - px << ","
                              << o.value("y").toInteger() - py << " " << o.value("width").toInteger() << " x "
                              << o.value("height").toInteger() << "; stored " << scale(left) << "," << scale(top) << " "
                              << scale(right) - scale(left) << " x " << scale(bottom) - scale(top);
        }

        // A shown page control shows its ActivePage, and no other page.
        for (const auto& [name, p] : objects) {
            if (classOf(name) != "TPageControl" || !shown.at(name).value("visible").toBool()) continue;
            const auto active = p.find("ActivePage");
            if (active == p.end()) continue;
            ++pageControls;
            bool right = true;
            for (const auto& [page, o] : shown) {
                if (!page.starts_with(name + ".") || page.find('.', name.size() + 1) != std::string::npos) continue;
                if (classOf(page) != "TTabSheet") continue;
                const bool isActive = page == name + "." + active->second;
                if (o.value("visible").toBool() != isActive) {
                    right = false;
                    ADD_FAILURE() << page << " is " << (isActive ? "hidden" : "shown") << "; ActivePage is " << active->second;
                }
            }
            activeShown += right;
        }
    }
    std::cout << skins << " skins; " << atBounds << " of " << controls
              << " palette controls that nothing moves sit at their stored bounds; " << activeShown << " of " << pageControls
              << " shown page controls show their ActivePage alone\n";
    EXPECT_GE(skins, 300);
    EXPECT_GT(controls, 1000);
    EXPECT_GT(pageControls, 10);
}

} // namespace
