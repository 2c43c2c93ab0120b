#pragma once
// What the palette's classes share: the modules they come from, the rows that many of
// them publish, and the joining of rows into a class's table.

#include "lenient/palette.h"
#include "lenient/palettekeys.h"

#include "platform/catalogue/modules.h"
#include "platform/core/classinfo.h"
#include "platform/core/modulenames.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace lenient::paletterows {

using namespace platform;
using namespace platform::props;
using namespace platform::rows;
using namespace lenient::pal;

// The modules the standard classes come from, for the class records.
inline constexpr std::u16string_view ComCtrls = u"ComCtrls";
inline constexpr std::u16string_view Buttons = u"Buttons";
inline constexpr std::u16string_view Grids = u"Grids";
inline constexpr std::u16string_view DBGrids = u"DBGrids";
inline constexpr std::u16string_view DBCtrls = u"DBCtrls";
inline constexpr std::u16string_view Samples = u"Spin";
inline constexpr std::u16string_view Data = u"Data.DB";

// The system colours of hints: their text and background.
inline constexpr std::int64_t InfoText = -16777193;
inline constexpr std::int64_t InfoBackground = -16777192;

/// The number of rows of a part of a table.
template <class T>
struct PartSize;
template <std::size_t N>
struct PartSize<TPropInfo[N]> : std::integral_constant<std::size_t, N> {};
template <std::size_t N>
struct PartSize<std::array<TPropInfo, N>> : std::integral_constant<std::size_t, N> {};

/// One table from parts that are tables themselves or joined ones, in order.
template <class... Parts>
constexpr auto join(const Parts&... parts)
{
    std::array<TPropInfo, (PartSize<Parts>::value + ...)> rows{};
    std::size_t at = 0;
    ((std::copy(std::begin(parts), std::end(parts), rows.begin() + static_cast<std::ptrdiff_t>(at)), at += PartSize<Parts>::value), ...);
    return rows;
}

/// The row of a key that the class declares without a default: the writer stores it
/// whatever its value.
constexpr TPropInfo alwaysWritten(const TPropInfo& key)
{
    TPropInfo row = key;
    row.Slot = &key.key();
    row.HasDefault = false;
    return row;
}

/// A class's rows in the order in which the class declares them, which is the order in
/// which a writer stores them: the rows that `order` names first, in its order (names
/// of values that the class streams by its own code, which have no row, are passed
/// over), then the others in the table's order.
template <class Rows, std::size_t M>
constexpr auto declaredOrder(const Rows& rows, const std::string_view (&order)[M])
{
    constexpr std::size_t N = PartSize<Rows>::value;
    std::array<TPropInfo, N> out{};
    std::array<bool, N> taken{};
    std::size_t at = 0;
    const auto place = [&](std::size_t i) {
        out[at++] = std::begin(rows)[i];
        taken[i] = true;
    };
    for (const std::string_view name : order)
        for (std::size_t i = 0; i < N; ++i)
            if (!taken[i] && std::begin(rows)[i].Name == name) {
                place(i);
                break;
            }
    for (std::size_t i = 0; i < N; ++i)
        if (!taken[i]) place(i);
    return out;
}

// --- Rows that many classes share ------------------------------------------------------

/// Every event that a control of the palette may name: a preview ignores them all.
inline constexpr TPropInfo ControlEvents[] = {
    OnClick, OnContextPopup, OnDblClick, OnGesture, OnMouseActivate, OnChange,
    event("OnResize"), event("OnCanResize"), event("OnPaint"), event("OnDrawItem"), event("OnMeasureItem"),
    event("OnSelect"), event("OnDropDown"), event("OnCloseUp"), event("OnSelectCell"), event("OnDrawCell"),
    event("OnSetEditText"), event("OnGetEditText"), event("OnGetEditMask"), event("OnTopLeftChanged"),
    event("OnChanging"), event("OnScroll"), event("OnCellClick"), event("OnColEnter"), event("OnColExit"),
    event("OnTitleClick"), event("OnDrawColumnCell"), event("OnClickCheck"), event("OnMouseWheel"),
    event("OnMouseWheelDown"), event("OnMouseWheelUp"), event("OnDeletion"), event("OnEdited"), event("OnEditing"),
    event("OnColumnClick"), event("OnSelectItem"), event("OnCustomDrawItem"), event("OnSized"), event("OnSizing"),
    event("OnMoved"), event("OnDrawPanel"), event("OnHint"), event("OnExpanding"), event("OnCollapsing"),
    event("OnGetImageIndex"), event("OnCompare"), event("OnUserInput"), event("OnCloseQuery"), event("OnDropDownClick"),
    event("OnUnDock"), event("OnDockDrop"), event("OnDockOver"), event("OnGetSiteInfo"), event("OnAlignPosition"),
    event("OnAlignInsertBefore"), event("OnEditButtonClick"), event("OnColumnMoved"), event("OnKeyDownEvent"),
};
inline constexpr auto AllEvents = join(ControlEvents, DockDropEvents, DragEvents, FocusEvents, KeyEvents, MouseEvents);

inline constexpr TPropInfo BevelRows[] = {
    ordProp("BevelEdges", types::BevelEdges, bit(beLeft) | bit(beTop) | bit(beRight) | bit(beBottom)),
    ordProp("BevelKind", types::BevelKind, bkNone),
};
/// The edges of an edit-like control.
inline constexpr TPropInfo EditBevelRows[] = {
    ordProp("BevelEdges", types::BevelEdges, bit(beLeft) | bit(beTop) | bit(beRight) | bit(beBottom)),
    ordProp("BevelKind", types::BevelKind, bkNone),
    ordProp("BevelInner", types::BevelCut, bvRaised),
    ordProp("BevelOuter", types::BevelCut, bvLowered),
    ordProp("BevelWidth", types::BevelWidth, 1),
};
inline constexpr TPropInfo ImeRows[] = {
    ordProp("ImeMode", types::ImeMode, imDontCare),
    strProp("ImeName", types::ImeName),
};

/// What every windowed control of the palette publishes.
inline constexpr TPropInfo WindowedOwnRows[] = {
    Action, Align, Anchors, BiDiMode, Constraints, Ctl3D, DoubleBuffered, DragCursor, DragKind, DragMode, Enabled, Font,
    ParentBiDiMode, ParentCtl3D, ParentDoubleBuffered, ParentFont, ParentShowHint, PopupMenu, ShowHint, TabOrder,
    Touch, Visible, Padding,
};
inline constexpr auto WindowedRows = join(WindowedOwnRows, AllEvents, LaterControlRows, ImeRows);

/// What every graphic control of the palette publishes.
inline constexpr TPropInfo GraphicOwnRows[] = {
    Action, Align, Anchors, Constraints, DragCursor, DragKind, DragMode, Enabled, ParentShowHint, PopupMenu, ShowHint,
    Touch, Visible,
};
inline constexpr auto GraphicRows = join(GraphicOwnRows, AllEvents, LaterControlRows);

/// The rows of the file controls, which are combo boxes and lists.
inline constexpr TPropInfo FileControlOwnRows[] = {
    ColorWindow, ParentColor, ItemHeight, boolProp("IntegralHeight", false), TabStopTrue,
    refProp("DirList", ltypes::ComponentRef), refProp("DirLabel", ltypes::ComponentRef), refProp("FileList", ltypes::ComponentRef),
    refProp("FileEdit", ltypes::ComponentRef), strProp("Filter", types::UnicodeString), strProp("Mask", types::UnicodeString, u"*.*"),
    boolProp("ShowGlyphs", false), boolProp("MultiSelect", false), strProp("Directory", types::UnicodeString),
    strProp("Drive", types::UnicodeString),
};
inline constexpr auto FileControlProperties = join(WindowedRows, FileControlOwnRows);

/// The rows of the colour box and colour list.
inline constexpr TPropInfo ColorBoxOwnRows[] = {
    boolProp("AutoComplete", true), boolProp("AutoDropDown", false), ColorWindow, ParentColor,
    ordProp("DefaultColorColor", types::Color, clBlack), ordProp("NoneColorColor", types::Color, clBlack),
    ordProp("DropDownCount", types::Integer, 8), ItemHeight, Selected, ColorBoxStyle, TabStopTrue,
};

/// A record for each non-visual class of the palette, made once.
const std::vector<std::unique_ptr<ClassInfo>>& nonVisualRecords();

} // namespace lenient::paletterows
