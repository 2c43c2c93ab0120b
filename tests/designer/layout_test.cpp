// Sizing a container in the designer places its aligned and anchored controls as the
// program shows them, and undo puts them back; without a display.

#include "designertest.h"

#include <gtest/gtest.h>

namespace {

using namespace designer;
using designertest::byName;
using designertest::openText;

constexpr std::string_view Aligned = R"(object Form1: TForm
  Left = 0
  Top = 0
  Caption = 'Aligned'
  ClientHeight = 300
  ClientWidth = 400
  object Panel1: TPanel
    Left = 10
    Top = 10
    Width = 200
    Height = 120
    DesignSize = (
      200
      120)
    object Header1: TPanel
      Left = 0
      Top = 0
      Width = 200
      Height = 30
      Align = alTop
    end
    object Button1: TButton
      Left = 110
      Top = 80
      Width = 75
      Height = 25
      Anchors = [akRight, akBottom]
      Caption = 'OK'
    end
  end
end
)";

} // namespace

TEST(Layout, SizingAContainerPlacesItsControlsAndUndoPutsThemBack)
{
    auto d = openText(Aligned);
    const auto at = [&](std::u16string_view name) { return placementOf(*byName(*d, name)); };
    const Placement header{0, 0, 200, 30}, button{110, 80, 75, 25};
    d->select(byName(*d, u"Panel1"));
    d->resizeSelection(40, 20);
    EXPECT_EQ(at(u"Header1"), (Placement{0, 0, 240, 30}));
    EXPECT_EQ(at(u"Button1"), (Placement{150, 100, 75, 25}));
    d->moveSelection(8, 8); // inside the panel, nothing moves
    EXPECT_EQ(at(u"Panel1"), (Placement{18, 18, 240, 140}));
    EXPECT_EQ(at(u"Header1"), (Placement{0, 0, 240, 30}));
    d->undo();
    d->undo();
    EXPECT_EQ(at(u"Panel1"), (Placement{10, 10, 200, 120}));
    EXPECT_EQ(at(u"Header1"), header);
    EXPECT_EQ(at(u"Button1"), button);
    d->redo();
    EXPECT_EQ(at(u"Header1"), (Placement{0, 0, 240, 30}));
    EXPECT_EQ(at(u"Button1"), (Placement{150, 100, 75, 25}));

    // A button moved by hand keeps its distances from its new place; an aligned control
    // stays where its alignment puts it.
    d->select(byName(*d, u"Button1"));
    d->moveSelection(-50, 0);
    d->select(byName(*d, u"Header1"));
    d->moveSelection(0, 40);
    EXPECT_EQ(at(u"Header1"), (Placement{0, 0, 240, 30}));
    d->select(byName(*d, u"Panel1"));
    d->resizeSelection(-40, -20);
    EXPECT_EQ(at(u"Header1"), header);
    EXPECT_EQ(at(u"Button1"), (Placement{60, 80, 75, 25}));
}
