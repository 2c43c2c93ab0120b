#pragma once
// The preview palette: stand-ins for the standard controls and non-visual components
// that skins name but this build does not carry, each with the properties that its
// class publishes. Only the lenient policy makes them: no registry files them, so
// strict loading never finds one.

#include "platform/controls/controls.h"
#include "platform/core/collection.h"
#include "platform/forms/forms.h"
#include "platform/graphics/graphics.h"
#include "platform/rtl/stringlist.h"
#include "platform/stdctrls/stdctrls.h"

#include <optional>
#include <string_view>

namespace lenient {

using platform::String;
// The bases of the palette's classes, by the names that their constructors go by.
using platform::TCollectionItem;
using platform::TCustomAction;
using platform::TCustomActionList;
using platform::TCustomControl;
using platform::TEdit;
using platform::TGraphicControl;
using platform::TLabel;
using platform::TScrollingWinControl;
using platform::TWinControl;

namespace pal {
// The enumerations and sets of the palette's properties, in ordinal order.
PLATFORM_ENUM(BevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer)
PLATFORM_ENUM(BevelStyle, bsLowered, bsRaised)
PLATFORM_ENUM(ShapeType, stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle)
PLATFORM_ENUM(ComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable)
PLATFORM_ENUM(ScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)
PLATFORM_ENUM(CheckBoxState, cbUnchecked, cbChecked, cbGrayed)
PLATFORM_ENUM(BitBtnKind, bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll)
PLATFORM_ENUM(ButtonLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom)
PLATFORM_ENUM(GlyphButtonStyle, bsAutoDetect, bsWin31, bsNew)
PLATFORM_ENUM(ListBoxStyle, lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable, lbVirtual, lbVirtualOwnerDraw)
PLATFORM_ENUM(GridOption, goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goDrawFocusSelected,
              goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs, goRowSelect, goAlwaysShowEditor,
              goThumbTracking, goFixedColClick, goFixedRowClick, goFixedHotTrack)
PLATFORM_ENUM(DBGridOption, dgEditing, dgAlwaysShowEditor, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines,
              dgTabs, dgRowSelect, dgAlwaysShowSelection, dgConfirmDelete, dgCancelOnExit, dgMultiSelect, dgTitleClick,
              dgTitleHotTrack)
PLATFORM_ENUM(TabPosition, tpTop, tpBottom, tpLeft, tpRight)
PLATFORM_ENUM(TabStyle, tsTabs, tsButtons, tsFlatButtons)
PLATFORM_ENUM(StatusPanelStyle, psText, psOwnerDraw)
PLATFORM_ENUM(StatusPanelBevel, pbNone, pbLowered, pbRaised)
PLATFORM_ENUM(VerticalAlignment, taAlignTop, taAlignBottom, taVerticalCenter)
PLATFORM_ENUM(ResizeStyle, rsNone, rsLine, rsUpdate, rsPattern)
PLATFORM_ENUM(EdgeBorder, ebLeft, ebTop, ebRight, ebBottom)
PLATFORM_ENUM(EdgeStyle, esNone, esRaised, esLowered)
PLATFORM_ENUM(ToolButtonStyle, tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider, tbsTextButton)
PLATFORM_ENUM(ProgressBarOrientation, pbHorizontal, pbVertical)
PLATFORM_ENUM(TrackBarOrientation, trHorizontal, trVertical)
PLATFORM_ENUM(TickMark, tmBottomRight, tmTopLeft, tmBoth)
PLATFORM_ENUM(TickStyle, tsNone, tsAuto, tsManual)
PLATFORM_ENUM(UDAlignButton, udLeft, udRight)
PLATFORM_ENUM(UDOrientation, udHorizontal, udVertical)
PLATFORM_ENUM(DateTimeKind, dtkDate, dtkTime)
PLATFORM_ENUM(DTDateMode, dmComboBox, dmUpDown)
PLATFORM_ENUM(DTDateFormat, dfShort, dfLong)
PLATFORM_ENUM(DTCalAlignment, dtaLeft, dtaRight)
PLATFORM_ENUM(ViewStyle, vsIcon, vsSmallIcon, vsList, vsReport)
PLATFORM_ENUM(ListViewSortType, stNone, stData, stText, stBoth)
PLATFORM_ENUM(StaticBorderStyle, sbsNone, sbsSingle, sbsSunken)
PLATFORM_ENUM(NavigateBtn, nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh,
              nbApplyUpdates, nbCancelUpdates)
PLATFORM_ENUM(LabelPosition, lpAbove, lpBelow, lpLeft, lpRight)
PLATFORM_ENUM(FieldKind, fkData, fkCalculated, fkLookup, fkInternalCalc, fkAggregate)
PLATFORM_ENUM(ProviderFlag, pfInUpdate, pfInWhere, pfInKey, pfHidden, pfRefreshOnInsert, pfRefreshOnUpdate)
PLATFORM_ENUM(BlobType, ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency, ftBCD,
              ftDate, ftTime, ftDateTime, ftBytes, ftVarBytes, ftAutoInc, ftBlob, ftMemo, ftGraphic, ftFmtMemo,
              ftParadoxOle, ftDBaseOle, ftTypedBinary, ftCursor, ftFixedChar, ftWideString, ftLargeint, ftADT, ftArray,
              ftReference, ftDataSet, ftOraBlob, ftOraClob, ftVariant, ftInterface, ftIDispatch, ftGuid, ftTimeStamp,
              ftFMTBcd, ftFixedWideChar, ftWideMemo)
PLATFORM_ENUM(CursorType, ctUnspecified, ctOpenForwardOnly, ctKeyset, ctDynamic, ctStatic)
PLATFORM_ENUM(ColorDialogOption, cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor)
PLATFORM_ENUM(FontDialogOption, fdAnsiOnly, fdTrueTypeOnly, fdEffects, fdFixedPitchOnly, fdForceFontExist,
              fdNoFaceSel, fdNoOEMFonts, fdNoSimulations, fdNoSizeSel, fdNoStyleSel, fdNoVectorFonts, fdShowHelp,
              fdWysiwyg, fdLimitSize, fdScalableOnly, fdApplyButton)
PLATFORM_ENUM(FontDialogDevice, fdScreen, fdPrinter, fdBoth)
PLATFORM_ENUM(PrintDialogOption, poPrintToFile, poPageNums, poSelection, poWarning, poHelp, poDisablePrintToFile)
PLATFORM_ENUM(HeaderStyle, hsButtons, hsFlat)
PLATFORM_ENUM(HeaderSectionStyle, hsText, hsOwnerDraw)
PLATFORM_ENUM(BandMaximize, bmNone, bmClick, bmDblClick)
PLATFORM_ENUM(ColorBoxStyle, cbStandardColors, cbExtendedColors, cbSystemColors, cbIncludeNone, cbIncludeDefault,
              cbCustomColor, cbPrettyNames, cbCustomColors)
PLATFORM_ENUM(MPBtnType, btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject)
PLATFORM_ENUM(MPDeviceType, dtAutoSelect, dtAVIVideo, dtCDAudio, dtDAT, dtDigitalVideo, dtMMMovie, dtOther, dtOverlay,
              dtScanner, dtSequencer, dtVCR, dtVideodisc, dtWaveAudio)
PLATFORM_ENUM(FindOption, frDown, frFindNext, frHideMatchCase, frHideWholeWord, frHideUpDown, frMatchCase,
              frDisableMatchCase, frDisableUpDown, frDisableWholeWord, frReplace, frReplaceAll, frWholeWord, frShowHelp)
} // namespace pal

namespace types {
using namespace platform::types;
using platform::enumTypeInfo;
using platform::setTypeInfo;
inline constexpr platform::TTypeInfo BevelShape = enumTypeInfo("TBevelShape", pal::names::BevelShape);
inline constexpr platform::TTypeInfo BevelStyle = enumTypeInfo("TBevelStyle", pal::names::BevelStyle);
inline constexpr platform::TTypeInfo ShapeType = enumTypeInfo("TShapeType", pal::names::ShapeType);
inline constexpr platform::TTypeInfo ComboBoxStyle = enumTypeInfo("TComboBoxStyle", pal::names::ComboBoxStyle);
inline constexpr platform::TTypeInfo ScrollStyle = enumTypeInfo("TScrollStyle", pal::names::ScrollStyle);
inline constexpr platform::TTypeInfo CheckBoxState = enumTypeInfo("TCheckBoxState", pal::names::CheckBoxState);
inline constexpr platform::TTypeInfo BitBtnKind = enumTypeInfo("TBitBtnKind", pal::names::BitBtnKind);
inline constexpr platform::TTypeInfo ButtonLayout = enumTypeInfo("TButtonLayout", pal::names::ButtonLayout);
inline constexpr platform::TTypeInfo GlyphButtonStyle = enumTypeInfo("TButtonStyle", pal::names::GlyphButtonStyle);
inline constexpr platform::TTypeInfo ListBoxStyle = enumTypeInfo("TListBoxStyle", pal::names::ListBoxStyle);
inline constexpr platform::TTypeInfo GridOptions = setTypeInfo("TGridOptions", pal::names::GridOption);
inline constexpr platform::TTypeInfo DBGridOptions = setTypeInfo("TDBGridOptions", pal::names::DBGridOption);
inline constexpr platform::TTypeInfo TabPosition = enumTypeInfo("TTabPosition", pal::names::TabPosition);
inline constexpr platform::TTypeInfo TabStyle = enumTypeInfo("TTabStyle", pal::names::TabStyle);
inline constexpr platform::TTypeInfo StatusPanelStyle = enumTypeInfo("TStatusPanelStyle", pal::names::StatusPanelStyle);
inline constexpr platform::TTypeInfo StatusPanelBevel = enumTypeInfo("TStatusPanelBevel", pal::names::StatusPanelBevel);
inline constexpr platform::TTypeInfo VerticalAlignment = enumTypeInfo("TVerticalAlignment", pal::names::VerticalAlignment);
inline constexpr platform::TTypeInfo ResizeStyle = enumTypeInfo("TResizeStyle", pal::names::ResizeStyle);
inline constexpr platform::TTypeInfo EdgeBorders = setTypeInfo("TEdgeBorders", pal::names::EdgeBorder);
inline constexpr platform::TTypeInfo EdgeStyle = enumTypeInfo("TEdgeStyle", pal::names::EdgeStyle);
inline constexpr platform::TTypeInfo ToolButtonStyle = enumTypeInfo("TToolButtonStyle", pal::names::ToolButtonStyle);
inline constexpr platform::TTypeInfo ProgressBarOrientation =
    enumTypeInfo("TProgressBarOrientation", pal::names::ProgressBarOrientation);
inline constexpr platform::TTypeInfo TrackBarOrientation = enumTypeInfo("TTrackBarOrientation", pal::names::TrackBarOrientation);
inline constexpr platform::TTypeInfo TickMark = enumTypeInfo("TTickMark", pal::names::TickMark);
inline constexpr platform::TTypeInfo TickStyle = enumTypeInfo("TTickStyle", pal::names::TickStyle);
inline constexpr platform::TTypeInfo UDAlignButton = enumTypeInfo("TUDAlignButton", pal::names::UDAlignButton);
inline constexpr platform::TTypeInfo UDOrientation = enumTypeInfo("TUDOrientation", pal::names::UDOrientation);
inline constexpr platform::TTypeInfo DateTimeKind = enumTypeInfo("TDateTimeKind", pal::names::DateTimeKind);
inline constexpr platform::TTypeInfo DTDateMode = enumTypeInfo("TDTDateMode", pal::names::DTDateMode);
inline constexpr platform::TTypeInfo DTDateFormat = enumTypeInfo("TDTDateFormat", pal::names::DTDateFormat);
inline constexpr platform::TTypeInfo DTCalAlignment = enumTypeInfo("TDTCalAlignment", pal::names::DTCalAlignment);
inline constexpr platform::TTypeInfo ViewStyle = enumTypeInfo("TViewStyle", pal::names::ViewStyle);
inline constexpr platform::TTypeInfo ListViewSortType = enumTypeInfo("TSortType", pal::names::ListViewSortType);
inline constexpr platform::TTypeInfo StaticBorderStyle = enumTypeInfo("TStaticBorderStyle", pal::names::StaticBorderStyle);
inline constexpr platform::TTypeInfo NavigateBtns = setTypeInfo("TNavButtonSet", pal::names::NavigateBtn);
inline constexpr platform::TTypeInfo LabelPosition = enumTypeInfo("TLabelPosition", pal::names::LabelPosition);
inline constexpr platform::TTypeInfo FieldKind = enumTypeInfo("TFieldKind", pal::names::FieldKind);
inline constexpr platform::TTypeInfo ProviderFlags = setTypeInfo("TProviderFlags", pal::names::ProviderFlag);
inline constexpr platform::TTypeInfo BlobType = enumTypeInfo("TBlobType", pal::names::BlobType);
inline constexpr platform::TTypeInfo CursorType = enumTypeInfo("TCursorType", pal::names::CursorType);
inline constexpr platform::TTypeInfo ColorDialogOptions = setTypeInfo("TColorDialogOptions", pal::names::ColorDialogOption);
inline constexpr platform::TTypeInfo FontDialogOptions = setTypeInfo("TFontDialogOptions", pal::names::FontDialogOption);
inline constexpr platform::TTypeInfo FontDialogDevice = enumTypeInfo("TFontDialogDevice", pal::names::FontDialogDevice);
inline constexpr platform::TTypeInfo PrintDialogOptions = setTypeInfo("TPrintDialogOptions", pal::names::PrintDialogOption);
inline constexpr platform::TTypeInfo HeaderStyle = enumTypeInfo("THeaderStyle", pal::names::HeaderStyle);
inline constexpr platform::TTypeInfo HeaderSectionStyle = enumTypeInfo("THeaderSectionStyle", pal::names::HeaderSectionStyle);
inline constexpr platform::TTypeInfo BandMaximize = enumTypeInfo("TCoolBandMaximize", pal::names::BandMaximize);
inline constexpr platform::TTypeInfo ColorBoxStyle = setTypeInfo("TColorBoxStyle", pal::names::ColorBoxStyle);
inline constexpr platform::TTypeInfo MPBtns = setTypeInfo("TButtonSet", pal::names::MPBtnType);
inline constexpr platform::TTypeInfo MPDeviceType = enumTypeInfo("TMPDeviceTypes", pal::names::MPDeviceType);
inline constexpr platform::TTypeInfo FindOptions = setTypeInfo("TFindOptions", pal::names::FindOption);
} // namespace types

// --- Containers ----------------------------------------------------------------------

/// A container with a caption and 3-D edges.
PLATFORM_COMPONENT_SHELL(TPanel, TCustomControl)
PLATFORM_COMPONENT_SHELL(TGroupBox, TCustomControl)
/// A container that scrolls its controls.
PLATFORM_COMPONENT_SHELL(TScrollBox, TScrollingWinControl)
/// A page of a page control: fills the control below its tabs.
class TTabSheet : public platform::TWinControl {
    PLATFORM_CLASS(platform::TWinControl)
public:
    explicit TTabSheet(platform::TComponent* AOwner);
};
/// Pages on tabs; the active page is shown, the others hidden.
class TPageControl : public platform::TWinControl {
    PLATFORM_CLASS(platform::TWinControl)
public:
    using TWinControl::TWinControl;
    /// The pages in the controls' order.
    std::vector<TTabSheet*> Pages() const;
    TTabSheet* ActivePage() const;
    /// Shows `page` and hides the others.
    void SetActivePage(TTabSheet* page);

protected:
    void Loaded() override;
};
/// The older page control, its pages chosen by PageIndex.
class TTabbedNotebook : public TPageControl {
    PLATFORM_CLASS(TPageControl)
public:
    using TPageControl::TPageControl;
    platform::TFont* TabFont() const;

protected:
    void Loaded() override;

private:
    platform::SubObject<platform::TFont> m_tabFont;
};
/// A page of the older page control.
PLATFORM_COMPONENT_SHELL(TTabPage, TTabSheet)
/// A page of a notebook.
class TPage : public platform::TWinControl {
    PLATFORM_CLASS(platform::TWinControl)
public:
    explicit TPage(platform::TComponent* AOwner);
};
/// Pages without tabs: the one of PageIndex is shown.
class TNotebook : public platform::TWinControl {
    PLATFORM_CLASS(platform::TWinControl)
public:
    using TWinControl::TWinControl;

protected:
    void Loaded() override;
};
/// A group box of radio buttons, one for each line of Items.
class TRadioGroup : public platform::TCustomControl {
    PLATFORM_CLASS(platform::TCustomControl)
public:
    using TCustomControl::TCustomControl;
    platform::TStringList* Items() const;

private:
    platform::SubObject<platform::TStringList> m_items;
};
/// A row of tabs over one area.
class TTabControl : public platform::TWinControl {
    PLATFORM_CLASS(platform::TWinControl)
public:
    using TWinControl::TWinControl;
    platform::TStringList* Tabs() const;

private:
    platform::SubObject<platform::TStringList> m_tabs;
};

// --- Buttons -------------------------------------------------------------------------

/// A push button with a picture; its kind gives a caption of its own.
class TBitBtn : public platform::TButton {
    PLATFORM_CLASS(platform::TButton)
public:
    using TButton::TButton;
    platform::TBitmap* Glyph() const;

protected:
    void Loaded() override;

private:
    platform::SubObject<platform::TBitmap> m_glyph;
};
/// A flat button drawn on its parent.
class TSpeedButton : public platform::TGraphicControl {
    PLATFORM_CLASS(platform::TGraphicControl)
public:
    using TGraphicControl::TGraphicControl;
    platform::TBitmap* Glyph() const;

private:
    platform::SubObject<platform::TBitmap> m_glyph;
};
PLATFORM_COMPONENT_SHELL(TCheckBox, TWinControl)
PLATFORM_COMPONENT_SHELL(TRadioButton, TWinControl)
/// A bar of tool buttons, at the top of its parent by default.
class TToolBar : public platform::TWinControl {
    PLATFORM_CLASS(platform::TWinControl)
public:
    explicit TToolBar(platform::TComponent* AOwner);

protected:
    /// Gives its buttons its ButtonWidth and ButtonHeight, its separators its
    /// ButtonHeight: a skin stores neither.
    void Loaded() override;
};
PLATFORM_COMPONENT_SHELL(TToolButton, TGraphicControl)

// --- Editors and lists ---------------------------------------------------------------

class TComboBox : public platform::TWinControl {
    PLATFORM_CLASS(platform::TWinControl)
public:
    using TWinControl::TWinControl;
    platform::TStringList* Items() const;

private:
    platform::SubObject<platform::TStringList> m_items;
};
class TListBox : public platform::TWinControl {
    PLATFORM_CLASS(platform::TWinControl)
public:
    using TWinControl::TWinControl;
    platform::TStringList* Items() const;

private:
    platform::SubObject<platform::TStringList> m_items;
};
PLATFORM_COMPONENT_SHELL(TCheckListBox, TListBox)
class TMemo : public platform::TWinControl {
    PLATFORM_CLASS(platform::TWinControl)
public:
    using TWinControl::TWinControl;
    platform::TStringList* Lines() const;

private:
    platform::SubObject<platform::TStringList> m_lines;
};
PLATFORM_COMPONENT_SHELL(TRichEdit, TMemo)
PLATFORM_COMPONENT_SHELL(TSpinEdit, TWinControl)
PLATFORM_COMPONENT_SHELL(TMaskEdit, TEdit)
/// The label of a labeled edit: a label of the edit's parent, which the edit owns.
PLATFORM_COMPONENT_SHELL(TBoundLabel, TLabel)
/// An edit with a label beside it.
class TLabeledEdit : public TEdit {
    PLATFORM_CLASS(TEdit)
public:
    using TEdit::TEdit;
    /// Made on first use.
    TBoundLabel* EditLabel() const;

protected:
    /// Puts the label on the edit's parent, where LabelPosition and LabelSpacing say.
    void Loaded() override;

private:
    mutable TBoundLabel* m_label = nullptr;
};
/// The file controls, shown empty.
PLATFORM_COMPONENT_SHELL(TDriveComboBox, TWinControl)
PLATFORM_COMPONENT_SHELL(TFilterComboBox, TWinControl)
PLATFORM_COMPONENT_SHELL(TDirectoryListBox, TWinControl)
PLATFORM_COMPONENT_SHELL(TFileListBox, TWinControl)
PLATFORM_COMPONENT_SHELL(TDateTimePicker, TWinControl)
PLATFORM_COMPONENT_SHELL(TProgressBar, TWinControl)
PLATFORM_COMPONENT_SHELL(TTrackBar, TWinControl)
PLATFORM_COMPONENT_SHELL(TUpDown, TWinControl)
PLATFORM_COMPONENT_SHELL(TStaticText, TWinControl)

// --- Grids and views -----------------------------------------------------------------

/// A grid of cells; its column widths and row heights come as lists of numbers.
class TDrawGrid : public platform::TWinControl {
    PLATFORM_CLASS(platform::TWinControl)
public:
    using TWinControl::TWinControl;
    const std::vector<int>& ColWidths() const noexcept { return m_colWidths; }
    const std::vector<int>& RowHeights() const noexcept { return m_rowHeights; }

private:
    /// `ColWidths` and `RowHeights`, streamed by its own code: rows of its class record.
    struct OwnValues;
    std::vector<int> m_colWidths, m_rowHeights;
};
PLATFORM_COMPONENT_SHELL(TStringGrid, TDrawGrid)

/// A column of a data grid: only its title is shown.
class TColumnTitle : public platform::TPersistent {
    PLATFORM_CLASS(platform::TPersistent)
public:
    platform::TFont* Font() const;

private:
    platform::SubObject<platform::TFont> m_font;
};
class TColumn : public platform::TCollectionItem {
    PLATFORM_CLASS(platform::TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
    TColumnTitle* Title() const;
    platform::TFont* Font() const;

private:
    platform::SubObject<TColumnTitle> m_title;
    platform::SubObject<platform::TFont> m_font;
};
PLATFORM_OWNED_COLLECTION(TDBGridColumns, TColumn)
class TDBGrid : public platform::TWinControl {
    PLATFORM_CLASS(platform::TWinControl)
public:
    using TWinControl::TWinControl;
    TDBGridColumns* Columns() const;
    platform::TFont* TitleFont() const;

private:
    platform::SubObject<TDBGridColumns> m_columns;
    platform::SubObject<platform::TFont> m_titleFont;
};

/// A panel of a status bar.
PLATFORM_COMPONENT_SHELL(TStatusPanel, TCollectionItem)
PLATFORM_OWNED_COLLECTION(TStatusPanels, TStatusPanel)
/// A bar of panels at the bottom of its parent by default.
class TStatusBar : public platform::TWinControl {
    PLATFORM_CLASS(platform::TWinControl)
public:
    explicit TStatusBar(platform::TComponent* AOwner);
    TStatusPanels* Panels() const;

private:
    platform::SubObject<TStatusPanels> m_panels;
};

/// A column of a list view; a width below 0 asks for the texts' or the header's width.
class TListColumn : public TCollectionItem {
    PLATFORM_CLASS(TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
    /// WidthType, which some writers store beside Width as a list of one number: -1 or
    /// -2 (the texts' or the header's width) is the width asked for; anything else is
    /// passed over.
    struct OwnValues;

private:
    std::string m_storedWidthType;
};
PLATFORM_OWNED_COLLECTION(TListColumns, TListColumn)
class TListView : public platform::TWinControl {
    PLATFORM_CLASS(platform::TWinControl)
public:
    using TWinControl::TWinControl;
    TListColumns* Columns() const;
    /// The stored items, each its caption then its sub-items' texts; none when the
    /// stored bytes do not add up.
    const std::vector<std::vector<String>>& Items() const noexcept { return m_items; }

    /// Scales its columns' widths as well as its bounds.
    void ChangeScale(int M, int D) override;

protected:
    /// Decodes the stored texts.
    void Loaded() override;

private:
    /// `Items.Data`, streamed by its own code: a row of its class record.
    struct OwnValues;
    platform::SubObject<TListColumns> m_columns;
    /// The block of the stored items, as it stood.
    std::string m_storedItems;
    std::vector<std::vector<String>> m_items;
};
PLATFORM_COMPONENT_SHELL(TTreeView, TWinControl)

/// A section of a header control.
PLATFORM_COMPONENT_SHELL(THeaderSection, TCollectionItem)
PLATFORM_OWNED_COLLECTION(THeaderSections, THeaderSection)
/// A row of column headings, at the top of its parent by default.
class THeaderControl : public platform::TWinControl {
    PLATFORM_CLASS(platform::TWinControl)
public:
    explicit THeaderControl(platform::TComponent* AOwner);
    THeaderSections* Sections() const;

private:
    platform::SubObject<THeaderSections> m_sections;
};

// --- Bars ----------------------------------------------------------------------------

/// A band of a cool bar: a gripper and the control that it holds.
PLATFORM_COMPONENT_SHELL(TCoolBand, TCollectionItem)
PLATFORM_OWNED_COLLECTION(TCoolBands, TCoolBand)
/// Bands of tool bars, at the top of its parent by default; its controls keep their
/// places in their bands.
class TCoolBar : public platform::TWinControl {
    PLATFORM_CLASS(platform::TWinControl)
public:
    explicit TCoolBar(platform::TComponent* AOwner);
    TCoolBands* Bands() const;

protected:
    /// Its bands place its controls: none is aligned.
    void Loaded() override;

private:
    platform::SubObject<TCoolBands> m_bands;
};
/// A beveled area whose controls each have a gripper.
PLATFORM_COMPONENT_SHELL(TControlBar, TCustomControl)

// --- Colour and media controls --------------------------------------------------------

/// A drop-down list of colours showing the Selected one.
PLATFORM_COMPONENT_SHELL(TColorBox, TWinControl)
/// A list of colours.
PLATFORM_COMPONENT_SHELL(TColorListBox, TWinControl)
/// A row of the media buttons that VisibleButtons names; it plays nothing.
PLATFORM_COMPONENT_SHELL(TMediaPlayer, TWinControl)

// --- Graphic controls ----------------------------------------------------------------

/// Lines or a frame drawn on the parent.
PLATFORM_COMPONENT_SHELL(TBevel, TGraphicControl)
/// A rectangle, ellipse or rounded shape in a pen and brush.
class TShape : public platform::TGraphicControl {
    PLATFORM_CLASS(platform::TGraphicControl)
public:
    using TGraphicControl::TGraphicControl;
    platform::TBrush* Brush() const;
    platform::TPen* Pen() const;

private:
    platform::SubObject<platform::TBrush> m_brush;
    platform::SubObject<platform::TPen> m_pen;
};
/// An area that the program paints: shows its colour.
PLATFORM_COMPONENT_SHELL(TPaintBox, TGraphicControl)
/// A bar that resizes its neighbour, at the left of its parent by default.
class TSplitter : public platform::TGraphicControl {
    PLATFORM_CLASS(platform::TGraphicControl)
public:
    explicit TSplitter(platform::TComponent* AOwner);
};

// --- Data-aware look-alikes ----------------------------------------------------------

PLATFORM_COMPONENT_SHELL(TDBEdit, TEdit)
/// A label of a field's text: keeps its size unless the skin sets AutoSize.
class TDBText : public TLabel {
    PLATFORM_CLASS(TLabel)
public:
    explicit TDBText(platform::TComponent* AOwner);
};
PLATFORM_COMPONENT_SHELL(TDBMemo, TMemo)
PLATFORM_COMPONENT_SHELL(TDBCheckBox, TCheckBox)
PLATFORM_COMPONENT_SHELL(TDBComboBox, TComboBox)
PLATFORM_COMPONENT_SHELL(TDBLookupComboBox, TWinControl)
PLATFORM_COMPONENT_SHELL(TDBNavigator, TWinControl)

// --- Non-visual components -----------------------------------------------------------

/// A list of actions, and the images its actions name.
PLATFORM_COMPONENT_SHELL(TActionList, TCustomActionList)
/// An action: the controls that name it as their Action take its caption, hint, image
/// and state (LenientPolicy::settle).
PLATFORM_COMPONENT_SHELL(TAction, TCustomAction)

/// A component that shows nothing and takes no space: data sources, datasets and their
/// fields, connections, dialogs, application events. Its class record is the
/// palette's record of the name it stands for.
class TNonVisual : public platform::TComponent {
public:
    using inherited = platform::TComponent;
    TNonVisual(platform::TComponent* AOwner, const platform::ClassInfo& standsFor)
        : TComponent(AOwner), m_class(standsFor) {}
    static const platform::ClassInfo& classInfo();
    const platform::ClassInfo& ClassType() const override { return m_class; }
    /// A part of the component that the row of `key` publishes (a query's SQL, its
    /// Params, a font dialog's Font), made on first use.
    template <class T>
    T* Part(const platform::TPropInfo& key) const
    {
        for (const auto& [k, part] : m_parts)
            if (k == &key) return static_cast<T*>(part.get());
        auto* self = const_cast<TNonVisual*>(this);
        std::unique_ptr<T> made;
        if constexpr (std::is_constructible_v<T, platform::TPersistent*>) made = std::make_unique<T>(self);
        else made = std::make_unique<T>();
        made->setKeeper(self, key);
        T* part = made.get();
        m_parts.emplace_back(&key, std::move(made));
        return part;
    }

private:
    const platform::ClassInfo& m_class;
    mutable std::vector<std::pair<const platform::TPropInfo*, std::unique_ptr<platform::TPersistent>>> m_parts;
};

/// A new component of the palette's class `className` owned by `owner`, or null when
/// the palette has no such class.
platform::OwnedPtr<platform::TComponent> makePaletteComponent(platform::TComponent& owner, std::string_view className);

/// Whether a class's name and the name of a record's class are the same, ASCII letter
/// case aside.
bool sameClassName(std::u16string_view name, std::string_view recordClass);

/// The palette's class of that name, or null.
const platform::ClassInfo* paletteClass(std::string_view className);

/// The standard control that stands in for a class of another library by its name.
struct LookAlike {
    /// The class that stands in: one of the palette or a carried one.
    const platform::ClassInfo* cls;
    /// The end of the name that chose it ("Edit" of "TdxDBEdit").
    std::string_view family;
    /// The size that the class gives a new control; 0 where its place sizes it.
    int width, height;
};

/// The look-alike of a class that is not carried: chosen by the end of its name, after
/// a version number or a library's mark ("Eh", "Ex", "XP") is taken off, among the
/// families of the standard controls; a data-aware name ("DB" before the end) gets the
/// data-aware control where there is one. None when the name ends in no family's name.
std::optional<LookAlike> lookAlikeOf(std::string_view className);

/// The family of the standard controls of `cls` or of its nearest ancestor that has
/// one, with the size of a new control; none for a class of no family (a form).
std::optional<LookAlike> familyOf(const platform::ClassInfo& cls);

} // namespace lenient
