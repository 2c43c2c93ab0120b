#pragma once
// Skins written as text in tests: the text rendering notation, compiled to bytes.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace testsupport {

/// The skin bytes of a text in the rendering notation (LF line ends are fine). A
/// text that does not compile fails the calling test with the compiler's message
/// and gives an empty string.
std::string skinFromText(std::string_view text);

/// A small skin of what a window shows: a menu, an edit, a button first in tab order with
/// a font of its own, a hidden label; its Width and Height the whole window's.
inline constexpr std::string_view LayoutSample = R"(object Form1: TForm
  Caption = 'Layout "one"'
  Width = 248
  Height = 166
  Menu = MainMenu1
  object Edit1: TEdit
    Left = 20
    Top = 10
    Width = 100
    Height = 21
    TabOrder = 1
    Text = 'say "hi"'#10'there\'
  end
  object Button1: TButton
    Left = 20
    Top = 40
    Width = 100
    Height = 30
    Caption = '&Press'
    Font.Height = -16
    Font.Style = [fsItalic, fsStrikeOut]
    TabOrder = 0
  end
  object Label1: TLabel
    Left = 130
    Top = 12
    Width = 40
    Height = 13
    AutoSize = False
    Caption = 'Name'
    Visible = False
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Caption = 'Open'
        Enabled = False
      end
    end
  end
end
)";

/// The real skins without their event lines (which the program refuses), compiled back
/// into files in `dir`: each file's path with its rendering. Those whose rendering or
/// compilation fails are left out.
std::map<std::string, std::string> realSkinsWithoutEvents(const std::filesystem::path& dir);

} // namespace testsupport
