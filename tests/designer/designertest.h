#pragma once
// Skins of the designer's tests: written from text to temporary files and opened.

#include "document.h"

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace designertest {

/// A form with a panel holding a button, a label that gives the focus to an edit, and a
/// timer; Button1 is the form's ActiveControl.
inline constexpr std::string_view Sample = R"(object Form1: TForm
  Left = 0
  Top = 0
  Caption = 'Sample'
  ClientHeight = 300
  ClientWidth = 400
  ActiveControl = Button1
  object Panel1: TPanel
    Left = 10
    Top = 10
    Width = 200
    Height = 120
    TabOrder = 0
    object Button1: TButton
      Left = 20
      Top = 30
      Width = 75
      Height = 25
      Caption = 'Press'
      TabOrder = 0
    end
  end
  object Label1: TLabel
    Left = 10
    Top = 150
    Width = 40
    Height = 13
    Caption = 'Name'
    FocusControl = Edit1
  end
  object Edit1: TEdit
    Left = 60
    Top = 147
    Width = 121
    Height = 21
    TabOrder = 1
  end
  object Timer1: TTimer
    Left = 300
    Top = 200
  end
end
)";

/// The skin compiled from `text` in a fresh temporary file; its path.
std::string writeSkin(std::string_view text);

/// The document of the skin compiled from `text`; fails the test when it does not open.
std::unique_ptr<designer::Document> openText(std::string_view text);

/// The component of the form by name; fails the test when there is none.
designer::TComponent* byName(designer::Document& document, std::u16string_view name);

} // namespace designertest
