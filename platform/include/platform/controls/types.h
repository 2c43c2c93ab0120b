/*
 * Describes at compile time the values that published control and form properties can take. Each
 * enumeration list yields a name table in names, and the type constants further down build on
 * those tables, so a list has to stand above the constant that uses it. A set type uses the table
 * of its member enumeration and holds its value as a mask made with bit(). Cursor codes are sparse
 * negative numbers, so they go through a value-to-name map instead. The type constants are inline,
 * so every source file that includes them shares one object for each type.
 */
#pragma once
// The property types of controls and forms: enumerations and sets with their member
// names, and the integer types with their ordinal sizes (cursors with their names).

#include "platform/core/published.h"
#include "platform/core/stdtypes.h"

namespace platform {

/// The standard cursors.
enum TCursorCode : int {
    // The codes run downwards from 0 and skip -5, so a cursor cannot be named by its position in a
    // list; each value is written out and paired with its name in ident::Cursors.
    crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6, crSizeNS = -7,
    crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11, crDrag = -12, crNoDrop = -13,
    crHSplit = -14, crVSplit = -15, crMultiDrag = -16, crSQLWait = -17, crNo = -18, crAppStart = -19,
    crHelp = -20, crHandPoint = -21, crSizeAll = -22,
    // Both names have the value -22, so a switch over cursor codes can have a case for only one of
    // them.
    crSize = crSizeAll, // the old name of crSizeAll
};

namespace ident {
/// The cursor names.
inline constexpr TIdentMapEntry Cursors[] = {
    {crDefault, "crDefault"}, {crNone, "crNone"}, {crArrow, "crArrow"}, {crCross, "crCross"},
    {crIBeam, "crIBeam"}, {crSizeNESW, "crSizeNESW"}, {crSizeNS, "crSizeNS"}, {crSizeNWSE, "crSizeNWSE"},
    {crSizeWE, "crSizeWE"}, {crUpArrow, "crUpArrow"}, {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"}, {crHSplit, "crHSplit"}, {crVSplit, "crVSplit"}, {crMultiDrag, "crMultiDrag"},
    {crSQLWait, "crSQLWait"}, {crNo, "crNo"}, {crAppStart, "crAppStart"}, {crHelp, "crHelp"},
    {crHandPoint, "crHandPoint"}, {crSizeAll, "crSizeAll"},
    {crSize, "crSize"}, // read, never written
};
} // namespace ident

// A member's ordinal is its position in the list, counted from 0: alNone is 0, alTop 1 and
// alCustom 6. Inserting or reordering members therefore shifts the numeric values, the set bits
// built from them and the bounds of BorderStyle below; a new member at the end leaves the existing
// ones as they are.
PLATFORM_ENUM(Align, alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom)
PLATFORM_ENUM(AnchorKind, akLeft, akTop, akRight, akBottom)
PLATFORM_ENUM(Alignment, taLeftJustify, taRightJustify, taCenter)
PLATFORM_ENUM(BiDiMode, bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly)
PLATFORM_ENUM(FormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
PLATFORM_ENUM(BorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)
PLATFORM_ENUM(FormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop)
PLATFORM_ENUM(Position, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
              poMainFormCenter, poOwnerFormCenter)
PLATFORM_ENUM(WindowState, wsNormal, wsMinimized, wsMaximized)
PLATFORM_ENUM(DefaultMonitor, dmDesktop, dmPrimary, dmMainForm, dmActiveForm)
PLATFORM_ENUM(PrintScale, poNone, poProportional, poPrintToFit)
PLATFORM_ENUM(PopupMode, pmNone, pmAuto, pmExplicit)
PLATFORM_ENUM(ScrollBarKind, sbHorizontal, sbVertical)
PLATFORM_ENUM(ScrollBarStyle, ssRegular, ssFlat, ssHotTrack)
PLATFORM_ENUM(EditCharCase, ecNormal, ecUpperCase, ecLowerCase)
PLATFORM_ENUM(TextLayout, tlTop, tlCenter, tlBottom)
PLATFORM_ENUM(EllipsisPosition, epNone, epPathEllipsis, epEndEllipsis, epWordEllipsis)
PLATFORM_ENUM(BevelCut, bvNone, bvLowered, bvRaised, bvSpace)
PLATFORM_ENUM(BevelKind, bkNone, bkTile, bkSoft, bkFlat)
PLATFORM_ENUM(BevelEdge, beLeft, beTop, beRight, beBottom)
PLATFORM_ENUM(DragKind, dkDrag, dkDock)
PLATFORM_ENUM(DragMode, dmManual, dmAutomatic)
PLATFORM_ENUM(HelpType, htKeyword, htContext)
PLATFORM_ENUM(ImeMode, imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imHira, imSKata, imKata,
              imChinese, imSHanguel, imHanguel)
PLATFORM_ENUM(ButtonStyle, bsPushButton, bsCommandLink, bsSplitButton)
PLATFORM_ENUM(ImageAlignment, iaLeft, iaRight, iaTop, iaBottom, iaCenter)
PLATFORM_ENUM(InteractiveGesture, igZoom, igPan, igRotate, igTwoFingerTap, igPressAndTap)
PLATFORM_ENUM(InteractiveGestureOption, igoPanSingleFingerHorizontal, igoPanSingleFingerVertical, igoPanInertia,
              igoPanGutter, igoParentPassthrough)
PLATFORM_ENUM(TabletOption, toPressAndHold, toPenTapFeedback, toPenBarrelFeedback, toTouchUIForceOn,
              toTouchUIForceOff, toTouchSwitch, toFlicks, toSmoothScrolling, toFlickFallbackKeys)
// Later writers' types.
PLATFORM_ENUM(TipMode, tipClose, tipOpen, tipDontCare)
PLATFORM_ENUM(StyleElement, seFont, seClient, seBorder)

/// Set values are bit masks of member ordinals.
constexpr std::int64_t bit(int ordinal) { return std::int64_t{1} << ordinal; }

namespace types {
inline constexpr TTypeInfo Align = enumTypeInfo("TAlign", names::Align);
// The value is a mask over the AnchorKind ordinals, not one of them: akLeft (0) with akTop (1) is
// bit(0) | bit(1) = 3, and 0 is the empty set.
inline constexpr TTypeInfo Anchors = setTypeInfo("TAnchors", names::AnchorKind);
// taCenter is the last member here (2), while TextLayout has tlCenter in the middle (1), so the
// two ordinals cannot be converted by a cast.
inline constexpr TTypeInfo Alignment = enumTypeInfo("TAlignment", names::Alignment);
inline constexpr TTypeInfo BiDiMode = enumTypeInfo("TBiDiMode", names::BiDiMode);
inline constexpr TTypeInfo FormBorderStyle = enumTypeInfo("TFormBorderStyle", names::FormBorderStyle);
/// bsNone..bsSingle of the form border styles.
inline constexpr TTypeInfo BorderStyle = subrangeTypeInfo("TBorderStyle", names::FormBorderStyle, 0, 1);
// The system menu, minimize and maximize icons together give 1 + 2 + 4 = 7; biHelp adds 8.
inline constexpr TTypeInfo BorderIcons = setTypeInfo("TBorderIcons", names::BorderIcon);
inline constexpr TTypeInfo FormStyle = enumTypeInfo("TFormStyle", names::FormStyle);
inline constexpr TTypeInfo Position = enumTypeInfo("TPosition", names::Position);
inline constexpr TTypeInfo WindowState = enumTypeInfo("TWindowState", names::WindowState);
inline constexpr TTypeInfo DefaultMonitor = enumTypeInfo("TDefaultMonitor", names::DefaultMonitor);
inline constexpr TTypeInfo PrintScale = enumTypeInfo("TPrintScale", names::PrintScale);
inline constexpr TTypeInfo PopupMode = enumTypeInfo("TPopupMode", names::PopupMode);
inline constexpr TTypeInfo ScrollBarKind = enumTypeInfo("TScrollBarKind", names::ScrollBarKind);
inline constexpr TTypeInfo ScrollBarStyle = enumTypeInfo("TScrollBarStyle", names::ScrollBarStyle);
inline constexpr TTypeInfo EditCharCase = enumTypeInfo("TEditCharCase", names::EditCharCase);
inline constexpr TTypeInfo TextLayout = enumTypeInfo("TTextLayout", names::TextLayout);
inline constexpr TTypeInfo EllipsisPosition = enumTypeInfo("TEllipsisPosition", names::EllipsisPosition);
inline constexpr TTypeInfo BevelCut = enumTypeInfo("TBevelCut", names::BevelCut);
inline constexpr TTypeInfo BevelKind = enumTypeInfo("TBevelKind", names::BevelKind);
// The edges come in the same order as the anchor kinds (left, top, right, bottom), which differs
// from the order of the sides in Align.
inline constexpr TTypeInfo BevelEdges = setTypeInfo("TBevelEdges", names::BevelEdge);
inline constexpr TTypeInfo DragKind = enumTypeInfo("TDragKind", names::DragKind);
inline constexpr TTypeInfo DragMode = enumTypeInfo("TDragMode", names::DragMode);
// Ordinal 0 is htKeyword, so a zeroed value means help by keyword, not by context.
inline constexpr TTypeInfo HelpType = enumTypeInfo("THelpType", names::HelpType);
// imDontCare has ordinal 3 and imDisable 0, so a zero-initialized value is not the neutral one.
inline constexpr TTypeInfo ImeMode = enumTypeInfo("TImeMode", names::ImeMode);
/// TCustomButton.TButtonStyle; its type information bears the short name.
inline constexpr TTypeInfo ButtonStyle = enumTypeInfo("TButtonStyle", names::ButtonStyle);
inline constexpr TTypeInfo ImageAlignment = enumTypeInfo("TImageAlignment", names::ImageAlignment);
inline constexpr TTypeInfo InteractiveGestures = setTypeInfo("TInteractiveGestures", names::InteractiveGesture);
inline constexpr TTypeInfo InteractiveGestureOptions =
    setTypeInfo("TInteractiveGestureOptions", names::InteractiveGestureOption);
// With nine members the last, toFlickFallbackKeys, has ordinal 8 and mask value 256, so a full set
// does not fit in one byte.
inline constexpr TTypeInfo TabletOptions = setTypeInfo("TTabletOptions", names::TabletOption);
// As with ImeMode, the neutral member is not zero: tipDontCare is 2 and tipClose is 0.
inline constexpr TTypeInfo TipMode = enumTypeInfo("TTipMode", names::TipMode);
// All three elements together are 1 + 2 + 4 = 7.
inline constexpr TTypeInfo StyleElements = setTypeInfo("TStyleElements", names::StyleElement);

// The third argument is spelled out only to reach the fourth, the name map. In that map crSizeAll
// stands before crSize, which has the same value, so a search by value from the front meets
// crSizeAll first; keep that order.
inline constexpr TTypeInfo Cursor = intTypeInfo("TCursor", 2, false, ident::Cursors);
// Where no size is given, as here, the type takes the default of intTypeInfo; the types with an
// ordinal size of 2 state it.
inline constexpr TTypeInfo ImageIndex = intTypeInfo("TImageIndex");
inline constexpr TTypeInfo HelpContext = intTypeInfo("THelpContext");
inline constexpr TTypeInfo TabOrder = intTypeInfo("TTabOrder", 2);
inline constexpr TTypeInfo ScrollBarInc = intTypeInfo("TScrollBarInc", 2);
inline constexpr TTypeInfo BorderWidth = intTypeInfo("TBorderWidth");
inline constexpr TTypeInfo BevelWidth = intTypeInfo("TBevelWidth");
inline constexpr TTypeInfo ConstraintSize = intTypeInfo("TConstraintSize");
inline constexpr TTypeInfo MarginSize = intTypeInfo("TMarginSize");
inline constexpr TTypeInfo ModalResult = intTypeInfo("TModalResult");
// The one integer type here that passes true as its third argument; TabOrder and ScrollBarInc have
// the same size but leave that argument at its default.
inline constexpr TTypeInfo ShortCut = intTypeInfo("TShortCut", 2, true);
// The string types have neither a name table nor an ordinal size, so they are initialized directly
// from a name and a kind. The three share the kind tkUString and differ here only in name, so code
// that must tell a caption from a file name cannot go by the kind.
inline constexpr TTypeInfo Caption{"TCaption", tkUString};
inline constexpr TTypeInfo ImeName{"TImeName", tkUString};
inline constexpr TTypeInfo FileName{"TFileName", tkUString};
} // namespace types

} // namespace platform
