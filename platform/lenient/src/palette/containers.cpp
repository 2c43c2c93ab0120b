// The palette's containers: panels, group boxes, scroll boxes, page controls and
// notebooks, tab controls.

#include "paletterows.h"

namespace lenient {

using namespace paletterows;

namespace {

// Alignment is given a default of taCenter for panels, while the status panel lists the same
// shared row without that change. Settings particular to a panel, such as FullRepaint, are built
// in place with their defaults.
inline constexpr TPropInfo PanelOwnRows[] = {
    withDefault(Alignment, taCenter), boolProp("AutoSize", false), BevelInner, BevelOuter, BevelWidth, BorderWidth,
    BorderStyleNone, Caption, Color, ParentColor, ParentBackground, boolProp("FullRepaint", true), boolProp("Locked", false),
    ShowCaption, VerticalAlignment, boolProp("UseDockManager", true), boolProp("DockSite", false), TabStop,
};
// BevelRows is joined in as a third list, as for the scroll box. The group box, which has no bevel
// rows of its own, goes without it.
inline constexpr auto PanelProperties = join(WindowedRows, PanelOwnRows, BevelRows);

inline constexpr TPropInfo GroupBoxOwnRows[] = {Caption, Color, ParentColor, ParentBackground, boolProp("DockSite", false), TabStop};
inline constexpr auto GroupBoxProperties = join(WindowedRows, GroupBoxOwnRows);

inline constexpr TPropInfo RadioGroupOwnRows[] = {Caption, Color, ParentColor, ParentBackground, Columns, ItemIndex, Items,
                                                  boolProp("WordWrap", false), TabStop};
inline constexpr auto RadioGroupProperties = join(WindowedRows, RadioGroupOwnRows);

// The scroll box builds its bevel rows in place, raised inside and lowered outside with a width of
// 1, where the panel lists the shared BevelInner, BevelOuter and BevelWidth. A change to those
// shared rows doesn't reach this table.
inline constexpr TPropInfo ScrollBoxOwnRows[] = {
    boolProp("AutoScroll", true), boolProp("AutoSize", false), ordProp("BevelInner", types::BevelCut, bvRaised),
    ordProp("BevelOuter", types::BevelCut, bvLowered), ordProp("BevelWidth", types::BevelWidth, 1), BorderStyle,
    withDefault(Color, clBtnFace), ParentColor, ParentBackground, boolProp("DockSite", false), TabStop,
    HorzScrollBar, VertScrollBar,
};
inline constexpr auto ScrollBoxProperties = join(WindowedRows, ScrollBoxOwnRows, BevelRows);

// ActivePage and TabIndex can both say which page is shown. TPageControl::Loaded settles it: a
// valid ActivePage wins, and TabIndex is only consulted without one.
inline constexpr TPropInfo PageControlOwnRows[] = {
    ActivePage, boolProp("HotTrack", false), Images, boolProp("MultiLine", false), boolProp("OwnerDraw", false),
    boolProp("RaggedRight", false), boolProp("ScrollOpposite", false), ordProp("Style", types::TabStyle, tsTabs),
    ordProp("TabHeight", types::Integer, 0), TabIndex, TabPosition, TabStopTrue, ordProp("TabWidth", types::Integer, 0),
    boolProp("DockSite", false),
};
inline constexpr auto PageControlProperties = join(WindowedRows, PageControlOwnRows);

// PageIndex is a plain stored number here. TPageControl::Pages takes the order of the sheets from
// the order of the child controls, not from this value.
inline constexpr TPropInfo TabSheetOwnRows[] = {
    BorderWidth, Caption, boolProp("Highlighted", false), ImageIndex, ordProp("PageIndex", types::Integer, 0), TabVisible,
};
inline constexpr auto TabSheetProperties = join(WindowedRows, TabSheetOwnRows);

inline constexpr TPropInfo TabControlOwnRows[] = {
    boolProp("HotTrack", false), Images, boolProp("MultiLine", false), ordProp("Style", types::TabStyle, tsTabs),
    ordProp("TabHeight", types::Integer, 0), TabIndex, TabPosition, Tabs, TabStopTrue, ordProp("TabWidth", types::Integer, 0),
};
inline constexpr auto TabControlProperties = join(WindowedRows, TabControlOwnRows);

// ActivePage is a string in this table, whereas TPageControl reads its ActivePage row as a pointer
// to a sheet. The page to open comes from PageIndex, which Loaded turns into such a pointer.
inline constexpr TPropInfo TabbedNotebookProperties[] = {
    strProp("ActivePage", types::UnicodeString), PageIndex, TabFont, ordProp("TabsPerRow", types::Integer, 3),
};
inline constexpr TPropInfo NotebookOwnRows[] = {Color, ParentColor, PageIndex, TabStop};
inline constexpr auto NotebookProperties = join(WindowedRows, NotebookOwnRows);
inline constexpr TPropInfo PageProperties[] = {Caption};

} // namespace

// The order in which TPanel declares its properties, as files hold them.
inline constexpr std::string_view PanelInOrderNames[] = {
    "Anchors", "Enabled", "Align", "Alignment", "AutoSize", "BevelInner", "BevelOuter", "BevelWidth",
    "BiDiMode", "BorderWidth", "BorderStyle", "Caption", "Color", "Constraints", "Ctl3D", "DoubleBuffered",
    "Font", "ParentBiDiMode", "ParentBackground", "ParentColor", "ParentCtl3D", "ParentDoubleBuffered",
    "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "VerticalAlignment", "Visible",
    "OnClick", "OnDblClick", "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize"
};
// TPanel is registered with this ordered table, so PanelProperties serves only as the source of
// its rows. A new property needs its row there, and its name in the list above if its place in the
// order matters.
inline constexpr auto PanelInOrder = declaredOrder(PanelProperties, PanelInOrderNames);
PLATFORM_CLASS_RECORD(TPanel, module::ExtCtrls, PanelInOrder)

// The order in which TGroupBox declares its properties, as files hold them.
inline constexpr std::string_view GroupBoxInOrderNames[] = {
    "Align", "Anchors", "Enabled", "Caption", "Color", "Constraints", "Font", "ParentColor", "ParentFont",
    "PopupMenu", "TabOrder", "StyleElements", "Visible"
};
inline constexpr auto GroupBoxInOrder = declaredOrder(GroupBoxProperties, GroupBoxInOrderNames);
PLATFORM_CLASS_RECORD(TGroupBox, module::StdCtrls, GroupBoxInOrder)

// The order in which TRadioGroup declares its properties, as files hold them.
inline constexpr std::string_view RadioGroupInOrderNames[] = {
    "Align", "Caption", "Columns", "Enabled", "Font", "ItemIndex", "Items", "ParentFont", "TabOrder",
    "Visible", "OnClick"
};
inline constexpr auto RadioGroupInOrder = declaredOrder(RadioGroupProperties, RadioGroupInOrderNames);
PLATFORM_CLASS_RECORD(TRadioGroup, module::ExtCtrls, RadioGroupInOrder)

// The order in which TScrollBox declares its properties, as files hold them.
inline constexpr std::string_view ScrollBoxInOrderNames[] = {
    "BevelEdges", "HorzScrollBar", "VertScrollBar", "Align", "AutoScroll", "BevelInner", "BevelKind",
    "BevelOuter", "BorderStyle", "Padding", "TabOrder", "OnMouseWheelDown", "OnMouseWheelUp"
};
inline constexpr auto ScrollBoxInOrder = declaredOrder(ScrollBoxProperties, ScrollBoxInOrderNames);
PLATFORM_CLASS_RECORD(TScrollBox, module::Forms, ScrollBoxInOrder)

// The order in which TPageControl declares its properties, as files hold them.
inline constexpr std::string_view PageControlInOrderNames[] = {
    "ActivePage", "Align", "Font", "HotTrack", "MultiLine", "ParentFont", "Style", "TabIndex", "TabOrder",
    "TabStop", "OnChange", "OnChanging"
};
inline constexpr auto PageControlInOrder = declaredOrder(PageControlProperties, PageControlInOrderNames);
PLATFORM_CLASS_RECORD(TPageControl, ComCtrls, PageControlInOrder)

// The order in which TTabSheet declares its properties, as files hold them.
inline constexpr std::string_view TabSheetInOrderNames[] = {
    "Caption", "ImageIndex", "TabVisible", "OnEnter", "OnMouseMove"
};
inline constexpr auto TabSheetInOrder = declaredOrder(TabSheetProperties, TabSheetInOrderNames);
PLATFORM_CLASS_RECORD(TTabSheet, ComCtrls, TabSheetInOrder)

// The order in which TTabControl declares its properties, as files hold them.
inline constexpr std::string_view TabControlInOrderNames[] = {
    "Align", "HotTrack", "TabOrder", "Tabs", "TabIndex", "OnChange"
};
inline constexpr auto TabControlInOrder = declaredOrder(TabControlProperties, TabControlInOrderNames);
PLATFORM_CLASS_RECORD(TTabControl, ComCtrls, TabControlInOrder)

PLATFORM_CLASS_RECORD(TTabbedNotebook, u"TabNotBk", TabbedNotebookProperties)

PLATFORM_CLASS_RECORD(TTabPage, u"TabNotBk")

PLATFORM_CLASS_RECORD(TNotebook, module::ExtCtrls, NotebookProperties)

PLATFORM_CLASS_RECORD(TPage, module::ExtCtrls, PageProperties)

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) { setValue(props::Align, alClient); }
// Each page fills the notebook, so the pages lie on top of one another and Visible decides which
// one is seen. TNotebook::Loaded sets it.
TPage::TPage(TComponent* AOwner) : TWinControl(AOwner) { setValue(props::Align, alClient); }

// Collects the sheets afresh on each call, in the order of the child controls, and skips children
// of other types. With a sheet, a button and a second sheet as children, the second sheet has
// index 1 here although it is control 2. The vector holds plain pointers and owns nothing.
std::vector<TTabSheet*> TPageControl::Pages() const
{
    std::vector<TTabSheet*> pages;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* page = dynamicAs<TTabSheet>(Controls(i))) pages.push_back(page);
    return pages;
}

// Gives the stored value unchecked: it may be null, or a sheet that isn't among Pages(), which is
// why Loaded tests for both.
TTabSheet* TPageControl::ActivePage() const { return value(pal::ActivePage); }

// A null page matches no sheet, so it hides them all.
void TPageControl::SetActivePage(TTabSheet* page)
{
    // The page control shows one page; the others are hidden, as the platform's own
    // page control hides them.
    for (TTabSheet* p : Pages()) p->setValue(props::Visible, p == page);
    // Only a real change is stored, but the loop above has run either way. Loaded relies on this:
    // passing the page that is already active still brings the visibility of each sheet into line.
    if (page != ActivePage()) setValue(pal::ActivePage, page);
}

// Chooses the page to show after loading: the stored ActivePage if it is one of the sheets, then
// the sheet at TabIndex, then the first sheet, and null if there are none. With three sheets and
// no ActivePage, a TabIndex of 2 opens the third, while -1 or 5 opens the first.
void TPageControl::Loaded()
{
    inherited::Loaded();
    TTabSheet* active = ActivePage();
    const auto pages = Pages();
    // The search compares pointers only and never follows the stored one, so a sheet that belongs
    // to another page control is turned down here too.
    if (!active || std::find(pages.begin(), pages.end(), active) == pages.end()) {
        const int index = value(pal::TabIndex);
        // The test for a negative index must come before the cast to size_t, which would turn -1
        // into a huge number. The empty case is checked before front(), which is undefined on an
        // empty vector.
        active = index >= 0 && index < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(index)]
                 : pages.empty()                                      ? nullptr
                                                                      : pages.front();
    }
    SetActivePage(active);
}

TFont* TTabbedNotebook::TabFont() const { return m_tabFont.get(*this, pal::TabFont); }

// Here the inherited method runs last, unlike in the other Loaded methods of these containers, so
// that it finds ActivePage already set from PageIndex.
void TTabbedNotebook::Loaded()
{
    // The page that PageIndex names is the active one.
    const auto pages = Pages();
    const int index = value(pal::PageIndex);
    // An index out of range leaves ActivePage as it was: with three pages, 0 to 2 are accepted and
    // 3 changes nothing.
    if (index >= 0 && index < static_cast<int>(pages.size())) setValue(pal::ActivePage, pages[static_cast<std::size_t>(index)]);
    inherited::Loaded();
}

// Shows the page that PageIndex names and hides the others. If the index is negative or past the
// last page, no page matches and all of them end up hidden.
void TNotebook::Loaded()
{
    inherited::Loaded();
    const int index = value(pal::PageIndex);
    // Counts pages, not controls: it goes up only when the cast below succeeds, and is compared
    // before it goes up. With a page, a label and a page as children, an index of 1 shows the last
    // of the three.
    int n = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* page = dynamicAs<TPage>(Controls(i))) page->setValue(props::Visible, n++ == index);
}


// The list is reached through m_items with the Items row as its key, and the caller gets a pointer
// it can change the list through, although the method is const.
TStringList* TRadioGroup::Items() const { return m_items.get(*this, pal::Items); }
TStringList* TTabControl::Tabs() const { return m_tabs.get(*this, pal::Tabs); }

} // namespace lenient
