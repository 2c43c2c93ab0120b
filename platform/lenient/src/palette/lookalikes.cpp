// The look-alikes: a class of another library whose name says which standard control it
// is ("TdxEdit", "TQRLabel", "TDBGridEh") is shown by that control's class, which takes
// the properties it publishes.

#include "paletterows.h"

#include "platform/extctrls/extctrls.h"

#include <cctype>

namespace lenient {

using namespace paletterows;

namespace {

/// A family of controls: the end of the class names that belong to it, the class that
/// stands in, the one that stands in for a data-aware name ("DB" before the end), and
/// the size that the standard class gives a new control.
struct Family {
    std::string_view end;
    const ClassInfo& (*cls)();
    const ClassInfo& (*dataAware)();
    int width, height;
};

// Longer ends first: "SpeedButton" before "Button", "DateEdit" before "Edit".
const Family Families[] = {
    {"SpeedButton", &TSpeedButton::classInfo, nullptr, 23, 22},
    {"BitBtn", &TBitBtn::classInfo, nullptr, 75, 25},
    {"RadioButton", &TRadioButton::classInfo, nullptr, 113, 17},
    {"Button", &TButton::classInfo, nullptr, 75, 25},
    {"Btn", &TButton::classInfo, nullptr, 75, 25},
    {"DateTimePicker", &TDateTimePicker::classInfo, nullptr, 186, 21},
    {"DateEdit", &TDateTimePicker::classInfo, nullptr, 186, 21},
    {"SpinEdit", &TSpinEdit::classInfo, nullptr, 121, 22},
    {"CheckEdit", &TCheckBox::classInfo, &TDBCheckBox::classInfo, 97, 17},
    {"RichEdit", &TRichEdit::classInfo, nullptr, 185, 89},
    {"Edit", &TEdit::classInfo, &TDBEdit::classInfo, 121, 21},
    {"CheckListBox", &TCheckListBox::classInfo, nullptr, 121, 97},
    {"ListBox", &TListBox::classInfo, nullptr, 121, 97},
    {"ComboBox", &TComboBox::classInfo, &TDBComboBox::classInfo, 145, 21},
    {"Combo", &TComboBox::classInfo, &TDBComboBox::classInfo, 145, 21},
    {"CheckBox", &TCheckBox::classInfo, &TDBCheckBox::classInfo, 97, 17},
    {"Memo", &TMemo::classInfo, &TDBMemo::classInfo, 185, 89},
    // A grid of names and values: the standard one is not in the palette either.
    {"ValueListEditor", &TStringGrid::classInfo, nullptr, 306, 300},
    {"Grid", &TStringGrid::classInfo, &TDBGrid::classInfo, 320, 120},
    {"ScrollBox", &TScrollBox::classInfo, nullptr, 185, 41},
    {"RadioGroup", &TRadioGroup::classInfo, nullptr, 185, 105},
    {"GroupBox", &TGroupBox::classInfo, nullptr, 185, 105},
    {"Panel", &TPanel::classInfo, nullptr, 185, 41},
    // A report's band.
    {"Band", &TPanel::classInfo, nullptr, 185, 41},
    {"Bevel", &TBevel::classInfo, nullptr, 50, 50},
    {"Shape", &TShape::classInfo, nullptr, 65, 65},
    {"Line", &TShape::classInfo, nullptr, 65, 65},
    {"Image", &TImage::classInfo, nullptr, 105, 105},
    {"PageControl", &TPageControl::classInfo, nullptr, 289, 193},
    {"TabSheet", &TTabSheet::classInfo, nullptr, 0, 0},
    {"ListView", &TListView::classInfo, nullptr, 250, 150},
    {"TreeView", &TTreeView::classInfo, nullptr, 121, 97},
    {"StatusBar", &TStatusBar::classInfo, nullptr, 0, 19},
    {"ToolBar", &TToolBar::classInfo, nullptr, 0, 29},
    {"Splitter", &TSplitter::classInfo, nullptr, 3, 100},
    {"ProgressBar", &TProgressBar::classInfo, nullptr, 150, 17},
    {"TrackBar", &TTrackBar::classInfo, nullptr, 150, 45},
    {"Navigator", &TDBNavigator::classInfo, &TDBNavigator::classInfo, 240, 25},
    // A report's data text, expression or system data: a label showing its name.
    {"DBText", &TDBText::classInfo, nullptr, 65, 17},
    {"Expr", &TDBText::classInfo, nullptr, 65, 17},
    {"SysData", &TDBText::classInfo, nullptr, 65, 17},
    {"Label", &TLabel::classInfo, &TDBText::classInfo, 65, 17},
};

bool endsWithNoCase(std::string_view name, std::string_view end)
{
    if (name.size() < end.size()) return false;
    const std::string_view tail = name.substr(name.size() - end.size());
    for (std::size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != std::tolower(static_cast<unsigned char>(end[i]))) return false;
    return true;
}

/// The name without what some libraries append to the standard names: a version
/// number ("TToolbar97") or a short mark of the library ("TDBGridEh", "TComboBoxEx").
std::string_view withoutMark(std::string_view name)
{
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
    for (std::string_view mark : {"Eh", "Ex", "XP"})
        if (name.size() > mark.size() + 1 && name.ends_with(mark)) return name.substr(0, name.size() - mark.size());
    return name;
}

} // namespace

std::optional<LookAlike> lookAlikeOf(std::string_view className)
{
    for (std::string_view name : {className, withoutMark(className)}) {
        for (const Family& family : Families) {
            // The end is a whole word of the name: a "T" or a capital of its own before it
            // ("TRxLabel", "TLabel"), not the middle of one ("TOutline").
            if (!endsWithNoCase(name, family.end) || name.size() == family.end.size()) continue;
            const std::string_view before = name.substr(0, name.size() - family.end.size());
            if (!std::isupper(static_cast<unsigned char>(name[before.size()]))) continue;
            const bool dataAware = before.find("DB") != std::string_view::npos;
            const ClassInfo& cls = dataAware && family.dataAware ? family.dataAware() : family.cls();
            return LookAlike{&cls, family.end, family.width, family.height};
        }
    }
    return std::nullopt;
}

std::optional<LookAlike> familyOf(const ClassInfo& cls)
{
    for (const ClassInfo* c = &cls; c; c = c->parent())
        for (const Family& family : Families)
            if (&family.cls() == c || (family.dataAware && &family.dataAware() == c)) return LookAlike{c, family.end, family.width, family.height};
    return std::nullopt;
}

} // namespace lenient
