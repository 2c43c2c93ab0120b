// The palette's lists and grids: list boxes, grids, list and tree views, header
// controls.

#include "formfile/reader.h"
#include "platform/core/ownvalues.h"
#include "platform/text/codepage.h"

#include "paletterows.h"

namespace lenient {

using namespace paletterows;

namespace {

// The set type below is built over this enum, and a set holds its members by their ordinal.
// Reordering the names would change what stored sets mean; the property's default of 0 is the
// empty set.
PLATFORM_ENUM(HotTrackStyle, htHandPoint, htUnderlineCold, htUnderlineHot)
inline constexpr TTypeInfo HotTrackStylesInfo = setTypeInfo("TListHotTrackStyles", names::HotTrackStyle);

// ExtendedSelect is true by default but has an effect only together with MultiSelect, which is
// false by default.
inline constexpr TPropInfo ListBoxOwnRows[] = {
    BorderStyle, ColorWindow, ParentColor, ordProp("Columns", types::Integer, 0), boolProp("ExtendedSelect", true),
    boolProp("IntegralHeight", false), ItemHeight, ItemIndex, ListItems, boolProp("MultiSelect", false),
    boolProp("Sorted", false), ordProp("Style", types::ListBoxStyle, lbStandard), TabStopTrue, ordProp("TabWidth", types::Integer, 0),
    boolProp("AutoComplete", true), ordProp("ScrollWidth", types::Integer, 0),
};
inline constexpr auto ListBoxProperties = join(WindowedRows, ListBoxOwnRows, EditBevelRows);
inline constexpr TPropInfo CheckListBoxProperties[] = {boolProp("AllowGrayed", false), boolProp("Flat", true),
                                                      ordProp("HeaderColor", types::Color, InfoText),
                                                      ordProp("HeaderBackgroundColor", types::Color, InfoBackground)};

// ColWidths and RowHeights have no row here because they are lists of integers.
// TDrawGrid::OwnValues reads and writes them instead.
inline constexpr TPropInfo DrawGridOwnRows[] = {
    BorderStyle, ColCount, ColorWindow, ParentColor, boolProp("DefaultDrawing", true), DefaultColWidth, DefaultRowHeight,
    FixedColor, FixedCols, FixedRows, ordProp("GridLineWidth", types::Integer, 1), GridOptions, RowCount,
    GridScrollBars, TabStopTrue, ordProp("DrawingStyle", types::Integer, 0),
    ordProp("GradientEndColor", types::Color, clWindow), ordProp("GradientStartColor", types::Color, clWindow),
    ordProp("VisibleColCount", types::Integer, 0), ordProp("VisibleRowCount", types::Integer, 0),
};
inline constexpr auto DrawGridProperties = join(WindowedRows, DrawGridOwnRows, EditBevelRows);

// The shared Color row is used again with another default: clBtnFace for a title, clWindow for the
// column below.
inline constexpr TPropInfo ColumnTitleProperties[] = {
    Alignment, Caption, withDefault(Color, clBtnFace), TitleOwnFont,
};
// A column is not a windowed control, so no windowed rows are joined and it lists what it needs
// itself. The two IME rows are picked by index, so the order of ImeRows matters here.
inline constexpr TPropInfo ColumnProperties[] = {
    Alignment, ordProp("ButtonStyle", types::Integer, 0), withDefault(Color, clWindow), ordProp("DropDownRows", types::Integer, 7),
    boolProp("Expanded", true), FieldName, ColumnFont, ImeRows[0], ImeRows[1], PopupMenu, ReadOnly, Title, Visible, Width,
};
// TitleFont is the grid's font for titles, a different row from the TitleOwnFont that a single
// column title uses.
inline constexpr TPropInfo DBGridOwnRows[] = {
    BorderStyle, GridColumns, ColorWindow, ParentColor, DataSource, boolProp("DefaultDrawing", true), FixedColor,
    DBGridOptions, ReadOnly, TabStopTrue, TitleFont, ordProp("DrawingStyle", types::Integer, 0),
};
inline constexpr auto DBGridProperties = join(WindowedRows, DBGridOwnRows);

// WidthType is missing here on purpose: it may be a number or a list, which one typed row cannot
// describe, so TListColumn::OwnValues handles it. Width starts at 50.
inline constexpr TPropInfo ListColumnProperties[] = {
    Alignment, boolProp("AutoSize", false), Caption, ImageIndex, ordProp("MaxWidth", types::Integer, 0),
    ordProp("MinWidth", types::Integer, 0), ordProp("Tag", types::Integer, 0), withDefault(Width, 50),
};
// The items have no row here. They are stored as a block of bytes and go through
// TListView::OwnValues.
inline constexpr TPropInfo ListViewOwnRows[] = {
    BorderStyle, boolProp("Checkboxes", false), ColorWindow, ParentColor, ListColumns, boolProp("ColumnClick", true),
    boolProp("FlatScrollBars", false), boolProp("GridLines", false), boolProp("HideSelection", true),
    boolProp("HotTrack", false), ordProp("HotTrackStyles", HotTrackStylesInfo, 0), refProp("LargeImages", types::ImageListRef),
    refProp("SmallImages", types::ImageListRef), refProp("StateImages", types::ImageListRef), boolProp("MultiSelect", false),
    boolProp("OwnerData", false), boolProp("OwnerDraw", false), ReadOnly, boolProp("RowSelect", false), ShowColumnHeaders,
    ordProp("SortType", types::ListViewSortType, stNone), TabStopTrue, ViewStyle,
};
inline constexpr auto ListViewProperties = join(WindowedRows, ListViewOwnRows, EditBevelRows);

// Indent is marked nodefault and still given 19: that is its starting value, but not a default
// that would let a file leave it out.
inline constexpr TPropInfo TreeViewOwnRows[] = {
    boolProp("AutoExpand", false), BorderStyle, ColorWindow, ParentColor, boolProp("HideSelection", true),
    boolProp("HotTrack", false), Images, ordProp("Indent", types::Integer, nodefault, 19), ReadOnly, boolProp("RowSelect", false),
    boolProp("ShowButtons", true), boolProp("ShowLines", true), boolProp("ShowRoot", true),
    ordProp("SortType", types::ListViewSortType, stNone), refProp("StateImages", types::ImageListRef), TabStopTrue,
};
inline constexpr auto TreeViewProperties = join(WindowedRows, TreeViewOwnRows, EditBevelRows);

inline constexpr TPropInfo HeaderSectionProperties[] = {
    Alignment, boolProp("AllowClick", true), boolProp("AutoSize", false), BiDiMode, ParentBiDiMode, ImageIndex,
    ordProp("MaxWidth", types::Integer, 10000), ordProp("MinWidth", types::Integer, 0),
    ordProp("Style", types::HeaderSectionStyle, hsText), SectionText, withDefault(Width, 50),
};
// The default alTop for Align must agree with the constructor below, which sets the same value. If
// they differed, a new header control would not match the default its table states.
inline constexpr TPropInfo HeaderControlOwnRows[] = {
    withDefault(Align, alTop), boolProp("DragReorder", false), boolProp("FullDrag", true), boolProp("HotTrack", false),
    Images, boolProp("NoSizing", false), Sections, HeaderStyle, TabStop, boolProp("OverFlow", false),
    event("OnSectionClick"), event("OnSectionResize"), event("OnSectionTrack"), event("OnSectionDrag"),
    event("OnSectionEndDrag"), event("OnDrawSection"),
};
inline constexpr auto HeaderControlProperties = join(WindowedRows, HeaderControlOwnRows);

inline constexpr auto ColorListBoxProperties = join(WindowedRows, ColorBoxOwnRows, EditBevelRows);

} // namespace

// The order in which TListBox declares its properties, as files hold them.
inline constexpr std::string_view ListBoxInOrderNames[] = {
    "Columns", "DragMode", "Enabled", "ExtendedSelect", "IntegralHeight", "Align", "BorderStyle", "Color",
    "Ctl3D", "Font", "Constraints", "ItemHeight", "Items", "MultiSelect", "ParentColor", "ParentCtl3D",
    "ParentFont", "PopupMenu", "Sorted", "Style", "TabOrder", "OnClick", "OnDblClick", "OnDragDrop",
    "OnDragOver", "OnDrawItem", "OnEndDrag", "OnKeyDown", "OnKeyPress", "OnMeasureItem", "OnMouseDown",
    "OnMouseMove"
};
// Sorted and Style come after Items, so in a file of this order the strings are met before it is
// known whether the list sorts them.
inline constexpr auto ListBoxInOrder = declaredOrder(ListBoxProperties, ListBoxInOrderNames);
PLATFORM_CLASS_RECORD(TListBox, module::StdCtrls, ListBoxInOrder)

// The order in which TCheckListBox declares its properties, as files hold them.
inline constexpr std::string_view CheckListBoxInOrderNames[] = {
    "OnClickCheck", "Align", "BorderStyle", "Color", "Flat", "ItemHeight", "Sorted", "TabOrder", "OnDblClick"
};
inline constexpr auto CheckListBoxInOrder = declaredOrder(CheckListBoxProperties, CheckListBoxInOrderNames);
PLATFORM_CLASS_RECORD(TCheckListBox, module::StdCtrls, CheckListBoxInOrder)

PLATFORM_CLASS_RECORD(TDirectoryListBox, u"FileCtrl", FileControlProperties)

PLATFORM_CLASS_RECORD(TFileListBox, u"FileCtrl", FileControlProperties)

PLATFORM_CLASS_RECORD(TColorListBox, module::ExtCtrls, ColorListBoxProperties)

// A list of integers, one for each column or row, stored where the file had it.
struct TDrawGrid::OwnValues {
    // The member pointer is a template argument, so one body serves both lists and each instance
    // is still a plain function that fits a TOwnValue row.
    template <std::vector<int> TDrawGrid::*List>
    static void read(TPersistent& self, formfile::TReader& reader)
    {
        // The cast is unchecked. It holds because these rows are registered with TDrawGrid, so
        // self is a grid or a class derived from it.
        std::vector<int>& list = static_cast<TDrawGrid&>(self).*List;
        reader.ReadListBegin();
        // Emptying the list first makes a second read replace the old sizes instead of adding to
        // them.
        list.clear();
        while (!reader.EndOfList()) list.push_back(static_cast<int>(reader.ReadInteger()));
        // The end mark has to be consumed as well, or the next read would begin on it instead of
        // on the next property.
        reader.ReadListEnd();
    }
    // The result tells whether a value was written. An empty list writes nothing and gives false,
    // so a grid without stored sizes gets no ColWidths or RowHeights, and an empty list read from
    // a file is dropped.
    template <std::vector<int> TDrawGrid::*List>
    static bool write(const TPersistent& self, formfile::compiler::SkinWriter& out)
    {
        const std::vector<int>& list = static_cast<const TDrawGrid&>(self).*List;
        if (list.empty()) return false;
        own::writeIntegerList(out, list);
        return true;
    }
    static constexpr TOwnValue rows[] = {
        {"ColWidths", read<&TDrawGrid::m_colWidths>, write<&TDrawGrid::m_colWidths>},
        {"RowHeights", read<&TDrawGrid::m_rowHeights>, write<&TDrawGrid::m_rowHeights>},
    };
};

PLATFORM_CLASS_RECORD(TDrawGrid, Grids, DrawGridProperties, 0, {.ownValues = TDrawGrid::OwnValues::rows})

PLATFORM_CLASS_RECORD(TStringGrid, Grids)

PLATFORM_CLASS_RECORD(TColumnTitle, DBGrids, ColumnTitleProperties)

PLATFORM_CLASS_RECORD(TColumn, DBGrids, ColumnProperties)

PLATFORM_CLASS_RECORD(TDBGridColumns, DBGrids)

// The order in which TDBGrid declares its properties, as files hold them.
inline constexpr std::string_view DBGridInOrderNames[] = {
    "Ctl3D", "Align", "BorderStyle", "TabStop", "DataSource", "FixedColor", "Font", "Options", "ParentCtl3D",
    "ParentFont", "ReadOnly", "TabOrder", "TitleFont", "OnCellClick", "OnDblClick", "OnKeyDown", "OnKeyUp",
    "OnMouseMove", "Columns", "OnColEnter", "OnEnter"
};
// Columns comes after Font and TitleFont, so the grid's own fonts are known before the columns
// with their fonts are read.
inline constexpr auto DBGridInOrder = declaredOrder(DBGridProperties, DBGridInOrderNames);
PLATFORM_CLASS_RECORD(TDBGrid, DBGrids, DBGridInOrder)

// A column's WidthType, stored as a number or a list of one: a width of -1 or -2 asks
// for the texts' or the header's width. The value is kept as stored and written back so,
// also where the writer writes the whole collection from the model.
struct TListColumn::OwnValues {
    // The value is read twice over: takeWidth interprets it, and the bytes it passed over are kept
    // unchanged. This relies on takeWidth consuming exactly one whole value, whatever its type.
    static void read(TPersistent& self, formfile::TReader& reader)
    {
        const std::size_t start = reader.Position();
        takeWidth(self, reader);
        // The slice runs from the value's type byte to the reader's new position. It is copied
        // into a string of the column's own, so it does not depend on the reader's data later.
        static_cast<TListColumn&>(self).m_storedWidthType = std::string(reader.data().substr(start, reader.Position() - start));
    }
    // Writes the kept bytes, not the present Width, so a later change of Width does not alter the
    // WidthType written. A column that read none has no bytes and writes nothing.
    static bool write(const TPersistent& self, formfile::compiler::SkinWriter& out)
    {
        const std::string& bytes = static_cast<const TListColumn&>(self).m_storedWidthType;
        if (bytes.empty()) return false;
        // The cast goes through an unsigned byte because char may be signed: a stored 0xFF is -1
        // as a signed char and goes out as 255.
        for (const char byte : bytes) out.writeByte(static_cast<std::uint8_t>(byte));
        return true;
    }
    // Changes Width for a lone -1 or -2 and otherwise leaves it alone. The list (-1) sets Width to
    // -1, while the number 120 or the list (-1, 5) changes nothing, though both are still consumed
    // and kept.
    static void takeWidth(TPersistent& self, formfile::TReader& reader)
    {
        // Looks at the type of the next value without consuming it. Values of types other than
        // these three count as no integer and are skipped.
        const auto integer = [&reader] {
            const auto type = reader.NextValue();
            return type == formfile::vaInt8 || type == formfile::vaInt16 || type == formfile::vaInt32;
        };
        std::vector<std::int64_t> numbers;
        // Either branch consumes one value. Without the skip, a list holding something other than
        // an integer would keep the loop below on the same element.
        const auto take = [&] {
            if (integer()) numbers.push_back(reader.ReadInteger());
            else reader.SkipValue();
        };
        // Both stored forms end up in numbers, so the check after them need not know which one the
        // file used.
        if (reader.NextValue() == formfile::vaList) {
            reader.ReadListBegin();
            while (!reader.EndOfList()) take();
            reader.ReadListEnd();
        } else {
            take();
        }
        // The size is tested first because front() on an empty vector is undefined, and numbers is
        // empty when the value held no integer.
        if (numbers.size() == 1 && numbers.front() < 0 && numbers.front() >= -2)
            self.setValue(pal::Width, static_cast<int>(numbers.front()));
    }
    static constexpr TOwnValue rows[] = {{"WidthType", read, write, true}};
};

PLATFORM_CLASS_RECORD(TListColumn, ComCtrls, ListColumnProperties, 0, {.ownValues = TListColumn::OwnValues::rows})

PLATFORM_CLASS_RECORD(TListColumns, ComCtrls)

// The items of a list view, a block of bytes that its own code stores (decoded once the
// view is loaded).
struct TListView::OwnValues {
    // The block is kept undecoded because its texts need a code page, which may depend on the
    // view's font charset, and that need not have been read yet.
    static void read(TPersistent& self, formfile::TReader& reader)
    {
        static_cast<TListView&>(self).m_storedItems = readBinaryValue(reader);
    }
    // Writes the block as it was read, not the decoded m_items, so changes made to those do not
    // reach the file. A block that could not be decoded is still written back whole.
    static bool write(const TPersistent& self, formfile::compiler::SkinWriter& out)
    {
        const std::string& bytes = static_cast<const TListView&>(self).m_storedItems;
        if (bytes.empty()) return false;
        out.writeBinary(bytes);
        return true;
    }
    static constexpr TOwnValue rows[] = {{"Items.Data", read, write}};
};

// The order in which TListView declares its properties, as files hold them.
inline constexpr std::string_view ListViewInOrderNames[] = {
    "Color", "Align", "Anchors", "BevelInner", "BorderStyle", "Checkboxes", "Columns", "ColumnClick", "Ctl3D",
    "DragMode", "Font", "FlatScrollBars", "GridLines", "HideSelection", "HotTrack", "HotTrackStyles",
    "IconOptions", "Items", "MultiSelect", "OwnerData", "OwnerDraw", "ReadOnly", "ParentColor", "RowSelect",
    "ParentFont", "ParentShowHint", "ShowColumnHeaders", "ShowHint", "SmallImages", "SortType", "TabOrder",
    "ViewStyle", "OnChange", "OnChanging", "OnClick", "OnColumnClick", "OnCompare", "OnData", "OnDataFind",
    "OnDblClick", "OnDeletion", "OnDrawItem", "OnEdited", "OnDragDrop", "OnDragOver", "OnKeyDown",
    "OnMouseMove"
};
inline constexpr auto ListViewInOrder = declaredOrder(ListViewProperties, ListViewInOrderNames);
PLATFORM_CLASS_RECORD(TListView, ComCtrls, ListViewInOrder, 0, {.ownValues = TListView::OwnValues::rows})

// The order in which TTreeView declares its properties, as files hold them.
inline constexpr std::string_view TreeViewInOrderNames[] = {
    "Align", "AutoExpand", "BorderStyle", "Ctl3D", "Font", "HotTrack", "HideSelection", "Images", "Indent",
    "ParentCtl3D", "ParentFont", "PopupMenu", "ReadOnly", "ShowButtons", "ShowLines", "ShowRoot", "TabOrder",
    "Visible", "OnChange", "OnClick", "OnDblClick", "OnEdited", "OnEditing", "OnKeyDown", "OnKeyPress"
};
inline constexpr auto TreeViewInOrder = declaredOrder(TreeViewProperties, TreeViewInOrderNames);
PLATFORM_CLASS_RECORD(TTreeView, ComCtrls, TreeViewInOrder)

PLATFORM_CLASS_RECORD(THeaderSection, ComCtrls, HeaderSectionProperties)

PLATFORM_CLASS_RECORD(THeaderSections, ComCtrls)

PLATFORM_CLASS_RECORD(THeaderControl, ComCtrls, HeaderControlProperties)

THeaderControl::THeaderControl(TComponent* AOwner) : TWinControl(AOwner) { setValue(props::Align, alTop); }

TStringList* TListBox::Items() const { return m_items.get(*this, pal::ListItems); }

// The getters below differ in the row they pass. A title's own font, a column's font and the
// grid's title font are three rows, and a swapped one would tie the font to the wrong property.
TFont* TColumnTitle::Font() const { return m_font.get(*this, pal::TitleOwnFont); }
TColumnTitle* TColumn::Title() const { return m_title.get(*this, pal::Title); }
TFont* TColumn::Font() const { return m_font.get(*this, pal::ColumnFont); }
TDBGridColumns* TDBGrid::Columns() const { return m_columns.get(*this, pal::GridColumns); }
TFont* TDBGrid::TitleFont() const { return m_titleFont.get(*this, pal::TitleFont); }

THeaderSections* THeaderControl::Sections() const { return m_sections.get(*this, pal::Sections); }

TListColumns* TListView::Columns() const { return m_columns.get(*this, pal::ListColumns); }

// Column widths are properties of collection items, not of controls, so they are scaled here by M
// / D after the inherited scaling.
void TListView::ChangeScale(int M, int D)
{
    inherited::ChangeScale(M, D);
    // A D of 0 would divide by zero, and an M or D below 0 would turn a width negative, which a
    // column takes as a request and not as a size. The inherited call has already run by then.
    if (M <= 0 || D <= 0) return;
    // A width below 0 asks for the header's or the texts' width: no number to scale.
    for (int i = 0; i < Columns()->Count(); ++i) {
        TCollectionItem* column = Columns()->Items(i);
        // With M 120 and D 96 a width of 80 becomes 100. A width of 0 is also left as it is.
        if (const int width = column->value(pal::Width); width > 0) column->setValue(pal::Width, MulDiv(width, M, D));
    }
}

namespace {
/// The items of a list view as its own code stores them: the byte count of the whole
/// block, the number of items, then for each item five 32-bit numbers, its caption and
/// its sub-items' texts as short strings. The fourth number is taken for the number of
/// sub-items (the real skins store none); a block that does not add up to exactly its
/// stored count gives no items.
std::vector<std::vector<std::string>> listItemsOf(std::string_view bytes)
{
    // The position does not pass bytes.size(), because both readers below check what is left
    // before they move it. The subtractions bytes.size() - at therefore cannot wrap round.
    std::size_t at = 0;
    // Reads one number and moves on by 4, or returns false and leaves both the position and v
    // unchanged when fewer than 4 bytes remain.
    const auto int32 = [&](std::int32_t& v) {
        if (bytes.size() - at < 4) return false;
        // The lowest byte comes first: 2C 01 00 00 gives 44 + 256 = 300. Each byte goes through
        // unsigned char, as a negative char would otherwise fill the upper bits with ones.
        v = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
                                      static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
                                      static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
                                      static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24);
        at += 4;
        return true;
    };
    // A short string is one length byte followed by that many characters, so 03 61 62 63 gives
    // "abc" and a text holds 255 bytes at most. A length of 0 is a valid empty text.
    const auto text = [&](std::string& out) {
        if (at >= bytes.size()) return false;
        const std::size_t length = static_cast<unsigned char>(bytes[at++]);
        if (bytes.size() - at < length) return false;
        out = bytes.substr(at, length);
        at += length;
        return true;
    };
    std::int32_t size = 0, count = 0;
    // The stored size counts its own 4 bytes too. One item with the caption "abc" takes 4 + 4 + 20
    // + 4 = 32 bytes, so the block must begin with 32. An empty block fails at the first read and
    // gives no items.
    if (!int32(size) || !int32(count) || size < 0 || static_cast<std::size_t>(size) != bytes.size() || count < 0) return {};
    std::vector<std::vector<std::string>> items;
    // The count comes from the file, so no memory is reserved for it. An item takes at least 21
    // bytes, so a count too large for the block ends in a failed read.
    for (std::int32_t i = 0; i < count; ++i) {
        // All five numbers must be read to reach the texts, but only the fourth is used.
        std::int32_t numbers[5] = {};
        for (auto& n : numbers)
            if (!int32(n)) return {};
        // The limit keeps the vector below at 256 texts at most, whatever number the block holds.
        if (numbers[3] < 0 || numbers[3] > 255) return {};
        // The extra place is for the caption, which comes first: with 2 sub-items the item has 3
        // texts, the caption at index 0.
        std::vector<std::string> item(static_cast<std::size_t>(numbers[3]) + 1);
        for (auto& t : item)
            if (!text(t)) return {};
        items.push_back(std::move(item));
    }
    // Bytes left over mean that the layout was not understood, so the items already collected are
    // dropped too instead of being returned in part.
    if (at != bytes.size()) return {};
    return items;
}
} // namespace

// Turns the stored block into texts once all properties are in, since the code page may have to be
// taken from the charset of the view's font.
void TListView::Loaded()
{
    inherited::Loaded();
    // The texts are in the code page of the skin, or of the view's charset when that is
    // to be guessed.
    const int page = ansiCodePage() == AutoCodePage ? codePageOfCharset(fontValues().Charset()) : ansiCodePage();
    // Clearing first lets a second call rebuild the items instead of doubling them.
    m_items.clear();
    // A malformed block yields an empty list here, so the view simply has no items, while
    // m_storedItems keeps its bytes for writing.
    for (const auto& stored : listItemsOf(m_storedItems)) {
        // The reference stays valid while the texts are added, because m_items itself does not
        // grow again until the next round.
        std::vector<String>& item = m_items.emplace_back();
        for (const std::string& text : stored) item.push_back(decodeCodePage(text, page));
    }
}

} // namespace lenient
