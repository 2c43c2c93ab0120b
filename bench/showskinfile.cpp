// The skin of the showing benchmarks as a file's bytes; apart from the rest so that the
// floor's start-up probe does not carry the format layer.

#include "showskin.h"

#include "formfile/objectcompiler.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace bench {

// Writes the form as text from the list that showControls makes, then compiles it. The floor
// window is built from the same list, so a change to the grid reaches both, while a change to the
// form's own properties here must be matched by hand in buildFloorWindow.
std::string showSkin(int count)
{
    // What a designer writes for a form and for each of these controls.
    std::string text = "object Form1: TForm1\r\n  Left = 192\r\n  Top = 107\r\n  Caption = 'Showing "
                       + std::to_string(count) + " controls'\r\n  ClientHeight = " + std::to_string(ShowFormHeight)
                       + "\r\n  ClientWidth = " + std::to_string(ShowFormWidth)
                       + "\r\n  Color = clBtnFace\r\n  Font.Charset = DEFAULT_CHARSET\r\n"
                         "  Font.Color = clWindowText\r\n  Font.Height = -"
                       + std::to_string(ShowFontPixels)
                       + "\r\n  Font.Name = 'Tahoma'\r\n  Font.Style = []\r\n  PixelsPerInch = 96\r\n"
                         "  TextHeight = 13\r\n";
    static const char* const classes[] = {"TButton", "TLabel", "TEdit"};
    int tabOrder = 0;
    for (const ShownControl& c : showControls(count)) {
        // The kind is used as an index, so the order of the class names must follow the order of
        // ShownControl::Kind.
        text += "  object " + c.name + ": " + classes[c.kind] + "\r\n";
        text += "    Left = " + std::to_string(c.left) + "\r\n    Top = " + std::to_string(c.top) + "\r\n";
        text += "    Width = " + std::to_string(c.width) + "\r\n    Height = " + std::to_string(c.height) + "\r\n";
        if (c.kind != ShownControl::Edit) text += "    Caption = '" + c.text + "'\r\n";
        // Labels take no number, so the order has no gaps: Button1 gets 0, Label2 none, Edit3 gets
        // 1 and Button4 gets 2.
        if (c.kind != ShownControl::Label) text += "    TabOrder = " + std::to_string(tabOrder++) + "\r\n";
        if (c.kind == ShownControl::Edit) text += "    Text = '" + c.text + "'\r\n";
        text += "  end\r\n";
    }
    return formfile::ObjectTextToBinary(text + "end\r\n");
}

void writeShowSkin(const std::string& path, int count)
{
    std::ofstream(path, std::ios::binary) << showSkin(count);
}

// The returned reference stays valid while other sizes are added, since a std::map does not move
// its elements.
const std::string& showSkinFile(int count)
{
    static std::map<int, std::string> files;
    auto it = files.find(count);
    if (it == files.end()) {
        // The count is part of the name, so skins of different sizes stand side by side. The map
        // starts empty in each process, so the first request for a size writes the file again even
        // if an earlier run left one.
        const auto path = std::filesystem::temp_directory_path() / ("tarnwick-show-" + std::to_string(count) + ".bin");
        writeShowSkin(path.string(), count);
        it = files.emplace(count, path.string()).first;
    }
    return it->second;
}

} // namespace bench
