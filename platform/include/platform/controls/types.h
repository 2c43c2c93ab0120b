#pragma once
// The property types of controls and forms: enumerations and sets with their member
// names, and the integer types with their ordinal sizes (cursors with their names).

#include "platform/core/published.h"
#include "platform/core/stdtypes.h"

namespace platform {

namespace ident {
/// The cursor names.
inline constexpr TIdentMapEntry Cursors[] = {
    {0, "crDefault"}, {-1, "crNone"}, {-2, "crArrow"}, {-3, "crCross"}, {-4, "crIBeam"},
    {-6, "crSizeNESW"}, {-7, "crSizeNS"}, {-8, "crSizeNWSE"}, {-9, "crSizeWE"}, {-10, "crUpArrow"},
    {-11, "crHourGlass"}, {-12, "crDrag"}, {-13, "crNoDrop"}, {-14, "crHSplit"}, {-15, "crVSplit"},
    {-16, "crMultiDrag"}, {-17, "crSQLWait"}, {-18, "crNo"}, {-19, "crAppStart"}, {-20, "crHelp"},
    {-21, "crHandPoint"}, {-22, "crSizeAll"},
    {-22, "crSize"}, // the old name of crSizeAll; read, never written
};
} // namespace ident

inline constexpr int crDefault = 0;
inline constexpr int crDrag = -12;

namespace names {
inline constexpr std::string_view Align[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"};
inline constexpr std::string_view AnchorKind[] = {"akLeft", "akTop", "akRight", "akBottom"};
inline constexpr std::string_view Alignment[] = {"taLeftJustify", "taRightJustify", "taCenter"};
inline constexpr std::string_view BiDiMode[] = {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign",
                                                "bdRightToLeftReadingOnly"};
inline constexpr std::string_view FormBorderStyle[] = {"bsNone", "bsSingle", "bsSizeable", "bsDialog",
                                                       "bsToolWindow", "bsSizeToolWin"};
inline constexpr std::string_view BorderIcon[] = {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"};
inline constexpr std::string_view FormStyle[] = {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"};
inline constexpr std::string_view Position[] = {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                                                "poScreenCenter", "poDesktopCenter", "poMainFormCenter",
                                                "poOwnerFormCenter"};
inline constexpr std::string_view WindowState[] = {"wsNormal", "wsMinimized", "wsMaximized"};
inline constexpr std::string_view DefaultMonitor[] = {"dmDesktop", "dmPrimary", "dmMainForm", "dmActiveForm"};
inline constexpr std::string_view PrintScale[] = {"poNone", "poProportional", "poPrintToFit"};
inline constexpr std::string_view PopupMode[] = {"pmNone", "pmAuto", "pmExplicit"};
inline constexpr std::string_view ScrollBarKind[] = {"sbHorizontal", "sbVertical"};
inline constexpr std::string_view ScrollBarStyle[] = {"ssRegular", "ssFlat", "ssHotTrack"};
inline constexpr std::string_view EditCharCase[] = {"ecNormal", "ecUpperCase", "ecLowerCase"};
inline constexpr std::string_view TextLayout[] = {"tlTop", "tlCenter", "tlBottom"};
inline constexpr std::string_view EllipsisPosition[] = {"epNone", "epPathEllipsis", "epEndEllipsis", "epWordEllipsis"};
inline constexpr std::string_view BevelCut[] = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
inline constexpr std::string_view BevelKind[] = {"bkNone", "bkTile", "bkSoft", "bkFlat"};
inline constexpr std::string_view BevelEdge[] = {"beLeft", "beTop", "beRight", "beBottom"};
inline constexpr std::string_view DragKind[] = {"dkDrag", "dkDock"};
inline constexpr std::string_view DragMode[] = {"dmManual", "dmAutomatic"};
inline constexpr std::string_view HelpType[] = {"htKeyword", "htContext"};
inline constexpr std::string_view ImeMode[] = {"imDisable", "imClose", "imOpen", "imDontCare", "imSAlpha", "imAlpha",
                                               "imHira", "imSKata", "imKata", "imChinese", "imSHanguel", "imHanguel"};
inline constexpr std::string_view ButtonStyle[] = {"bsPushButton", "bsCommandLink", "bsSplitButton"};
inline constexpr std::string_view ImageAlignment[] = {"iaLeft", "iaRight", "iaTop", "iaBottom", "iaCenter"};
inline constexpr std::string_view InteractiveGesture[] = {"igZoom", "igPan", "igRotate", "igTwoFingerTap",
                                                          "igPressAndTap"};
inline constexpr std::string_view InteractiveGestureOption[] = {
    "igoPanSingleFingerHorizontal", "igoPanSingleFingerVertical", "igoPanInertia", "igoPanGutter",
    "igoParentPassthrough"};
inline constexpr std::string_view TabletOption[] = {"toPressAndHold", "toPenTapFeedback", "toPenBarrelFeedback",
                                                    "toTouchUIForceOn", "toTouchUIForceOff", "toTouchSwitch",
                                                    "toFlicks", "toSmoothScrolling", "toFlickFallbackKeys"};
// Later writers' types.
inline constexpr std::string_view TipMode[] = {"tipClose", "tipOpen", "tipDontCare"};
inline constexpr std::string_view StyleElement[] = {"seFont", "seClient", "seBorder"};
} // namespace names

/// Set values are bit masks of member ordinals.
constexpr std::int64_t bit(int ordinal) { return std::int64_t{1} << ordinal; }

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };

namespace types {
inline constexpr TTypeInfo Align = enumTypeInfo("TAlign", names::Align);
inline constexpr TTypeInfo Anchors = setTypeInfo("TAnchors", names::AnchorKind);
inline constexpr TTypeInfo Alignment = enumTypeInfo("TAlignment", names::Alignment);
inline constexpr TTypeInfo BiDiMode = enumTypeInfo("TBiDiMode", names::BiDiMode);
inline constexpr TTypeInfo FormBorderStyle = enumTypeInfo("TFormBorderStyle", names::FormBorderStyle);
/// bsNone..bsSingle of the form border styles.
inline constexpr TTypeInfo BorderStyle = subrangeTypeInfo("TBorderStyle", names::FormBorderStyle, 0, 1);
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
inline constexpr TTypeInfo BevelEdges = setTypeInfo("TBevelEdges", names::BevelEdge);
inline constexpr TTypeInfo DragKind = enumTypeInfo("TDragKind", names::DragKind);
inline constexpr TTypeInfo DragMode = enumTypeInfo("TDragMode", names::DragMode);
inline constexpr TTypeInfo HelpType = enumTypeInfo("THelpType", names::HelpType);
inline constexpr TTypeInfo ImeMode = enumTypeInfo("TImeMode", names::ImeMode);
/// TCustomButton.TButtonStyle; its type information bears the short name.
inline constexpr TTypeInfo ButtonStyle = enumTypeInfo("TButtonStyle", names::ButtonStyle);
inline constexpr TTypeInfo ImageAlignment = enumTypeInfo("TImageAlignment", names::ImageAlignment);
inline constexpr TTypeInfo InteractiveGestures = setTypeInfo("TInteractiveGestures", names::InteractiveGesture);
inline constexpr TTypeInfo InteractiveGestureOptions =
    setTypeInfo("TInteractiveGestureOptions", names::InteractiveGestureOption);
inline constexpr TTypeInfo TabletOptions = setTypeInfo("TTabletOptions", names::TabletOption);
inline constexpr TTypeInfo TipMode = enumTypeInfo("TTipMode", names::TipMode);
inline constexpr TTypeInfo StyleElements = setTypeInfo("TStyleElements", names::StyleElement);

inline constexpr TTypeInfo Cursor = intTypeInfo("TCursor", 2, false, ident::Cursors);
inline constexpr TTypeInfo ImageIndex = intTypeInfo("TImageIndex");
inline constexpr TTypeInfo HelpContext = intTypeInfo("THelpContext");
inline constexpr TTypeInfo TabOrder = intTypeInfo("TTabOrder", 2);
inline constexpr TTypeInfo ScrollBarInc = intTypeInfo("TScrollBarInc", 2);
inline constexpr TTypeInfo BorderWidth = intTypeInfo("TBorderWidth");
inline constexpr TTypeInfo BevelWidth = intTypeInfo("TBevelWidth");
inline constexpr TTypeInfo ConstraintSize = intTypeInfo("TConstraintSize");
inline constexpr TTypeInfo MarginSize = intTypeInfo("TMarginSize");
inline constexpr TTypeInfo ModalResult = intTypeInfo("TModalResult");
inline constexpr TTypeInfo ShortCut = intTypeInfo("TShortCut", 2, true);
inline constexpr TTypeInfo Caption{"TCaption", tkUString};
inline constexpr TTypeInfo ImeName{"TImeName", tkUString};
inline constexpr TTypeInfo FileName{"TFileName", tkUString};
} // namespace types

} // namespace platform
