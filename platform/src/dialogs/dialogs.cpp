#include "platform/dialogs/dialogs.h"

#include "platform/controls/types.h"
#include "platform/core/classinfo.h"
#include "platform/catalogue/modules.h"

namespace platform {

namespace {

using namespace rows;

inline constexpr std::string_view OpenOptionNames[] = {
    "ofReadOnly", "ofOverwritePrompt", "ofHideReadOnly", "ofNoChangeDir", "ofShowHelp", "ofNoValidate",
    "ofAllowMultiSelect", "ofExtensionDifferent", "ofPathMustExist", "ofFileMustExist", "ofCreatePrompt",
    "ofShareAware", "ofNoReadOnlyReturn", "ofNoTestFileCreate", "ofNoNetworkButton", "ofNoLongNames",
    "ofOldStyleDialog", "ofNoDereferenceLinks", "ofEnableIncludeNotify", "ofEnableSizing", "ofDontAddToRecent",
    "ofForceShowHidden"};
inline constexpr std::string_view OpenOptionExNames[] = {"ofExNoPlacesBar"};
inline constexpr std::string_view FileDialogOptionNames[] = {
    "fdoOverWritePrompt", "fdoStrictFileTypes", "fdoNoChangeDir", "fdoPickFolders", "fdoForceFileSystem",
    "fdoAllNonStorageItems", "fdoNoValidate", "fdoAllowMultiSelect", "fdoPathMustExist", "fdoFileMustExist",
    "fdoCreatePrompt", "fdoShareAware", "fdoNoReadOnlyReturn", "fdoNoTestFileCreate", "fdoHideMRUPlaces",
    "fdoHidePinnedPlaces", "fdoNoDereferenceLinks", "fdoDontAddToRecent", "fdoForceShowHidden",
    "fdoDefaultNoMiniMode", "fdoForcePreviewPaneOn"};
inline constexpr std::string_view FileEditStyleNames[] = {"fsEdit", "fsComboBox"};

inline constexpr TTypeInfo OpenOptions = setTypeInfo("TOpenOptions", OpenOptionNames);
inline constexpr TTypeInfo OpenOptionsEx = setTypeInfo("TOpenOptionsEx", OpenOptionExNames);
inline constexpr TTypeInfo FileDialogOptions = setTypeInfo("TFileDialogOptions", FileDialogOptionNames);
inline constexpr TTypeInfo FileEditStyle = enumTypeInfo("TFileEditStyle", FileEditStyleNames);
inline constexpr TTypeInfo FileTypeItemsType =
    classTypeInfo("TFileTypeItems", &TFileTypeItems::classInfo, ClassRole::Collection);
inline constexpr TTypeInfo FavoriteLinkItemsType =
    classTypeInfo("TFavoriteLinkItems", &TFavoriteLinkItems::classInfo, ClassRole::Collection);

inline constexpr TPropInfo CommonDialogProperties[] = {
    boolProp("Ctl3D", true),
    ordProp("HelpContext", types::HelpContext, 0),
    notify("OnClose"),
    notify("OnShow"),
};

inline constexpr TPropInfo OpenDialogProperties[] = {
    strProp("DefaultExt", types::UnicodeString),
    strProp("FileName", types::FileName),
    strProp("Filter", types::UnicodeString),
    ordProp("FilterIndex", types::Integer, 1),
    strProp("InitialDir", types::UnicodeString),
    ordProp("Options", OpenOptions, bit(2) | bit(19)), // [ofHideReadOnly, ofEnableSizing]
    ordProp("OptionsEx", OpenOptionsEx, 0),
    strProp("Title", types::UnicodeString),
    event("OnCanClose"),
    notify("OnFolderChange"),
    notify("OnSelectionChange"),
    notify("OnTypeChange"),
    event("OnIncludeItem"),
    // Earlier writers.
    ordProp("FileEditStyle", FileEditStyle, 0),
};

inline constexpr TPropInfo FileTypeItemProperties[] = {
    strProp("DisplayName", types::UnicodeString),
    strProp("FileMask", types::UnicodeString),
};

inline constexpr TPropInfo FavoriteLinkItemProperties[] = {
    strProp("Location", types::UnicodeString),
};

inline constexpr TPropInfo FileOpenDialogProperties[] = {
    strProp("ClientGuid", types::UnicodeString),
    strProp("DefaultExtension", types::UnicodeString),
    strProp("DefaultFolder", types::UnicodeString),
    subObjectProp<&TCustomFileDialog::FavoriteLinks>("FavoriteLinks", FavoriteLinkItemsType),
    strProp("FileName", types::FileName),
    strProp("FileNameLabel", types::UnicodeString),
    ordProp("FileTypeIndex", types::Cardinal, 1),
    subObjectProp<&TCustomFileDialog::FileTypes>("FileTypes", FileTypeItemsType),
    strProp("OkButtonLabel", types::UnicodeString),
    ordProp("Options", FileDialogOptions, nodefault),
    strProp("Title", types::UnicodeString),
    notify("OnExecute"),
    event("OnFileOkClick"),
    notify("OnFolderChange"),
    event("OnFolderChanging"),
    notify("OnSelectionChange"),
    event("OnShareViolation"),
    notify("OnTypeChange"),
};

inline constexpr TPropInfo FileSaveDialogOwnRows[] = {
    event("OnOverwrite"),
};
inline constexpr auto FileSaveDialogProperties = joinRows(FileOpenDialogProperties, FileSaveDialogOwnRows);

} // namespace

PLATFORM_CLASS_RECORD(TCommonDialog, module::Dialogs, CommonDialogProperties, cfGroupWithControls)
PLATFORM_CLASS_RECORD(TOpenDialog, module::Dialogs, OpenDialogProperties)
PLATFORM_CLASS_RECORD(TSaveDialog, module::Dialogs)
PLATFORM_CLASS_RECORD(TFileTypeItem, module::Dialogs, FileTypeItemProperties)
PLATFORM_CLASS_RECORD(TFileTypeItems, module::Dialogs)
PLATFORM_CLASS_RECORD(TFavoriteLinkItem, module::Dialogs, FavoriteLinkItemProperties)
PLATFORM_CLASS_RECORD(TFavoriteLinkItems, module::Dialogs)
PLATFORM_CLASS_RECORD(TCustomFileDialog, module::Dialogs)
PLATFORM_CLASS_RECORD(TCustomFileOpenDialog, module::Dialogs)
PLATFORM_CLASS_RECORD(TFileOpenDialog, module::Dialogs, FileOpenDialogProperties)
PLATFORM_CLASS_RECORD(TCustomFileSaveDialog, module::Dialogs)
PLATFORM_CLASS_RECORD(TFileSaveDialog, module::Dialogs, FileSaveDialogProperties)
PLATFORM_CLASS_RECORD(TCustomTaskDialog, module::Dialogs)

const TypeModule& dialogsModule()
{
    const TypeModule& classes = classesModule();
    static const TypeModule table(module::Dialogs, {
        otherType(u"TOpenOption", TypeKind::Enumeration),
        otherType(u"TOpenOptions", TypeKind::Set),
        otherType(u"TMsgDlgType", TypeKind::Enumeration),
        otherType(u"TMsgDlgButtons", TypeKind::Set),
        classType(TCommonDialog::classInfo()),
        classType(TOpenDialog::classInfo()),
        classType(TSaveDialog::classInfo()),
        classType(TFileTypeItem::classInfo()),
        classType(TFileTypeItems::classInfo()),
        classType(TFavoriteLinkItem::classInfo()),
        classType(TFavoriteLinkItems::classInfo()),
        classType(TCustomFileDialog::classInfo()),
        classType(TCustomFileOpenDialog::classInfo()),
        classType(TFileOpenDialog::classInfo()),
        classType(TCustomFileSaveDialog::classInfo()),
        classType(TFileSaveDialog::classInfo()),
        classType(u"TTaskDialogProgressBar", TPersistent::classInfo()),
        classType(u"TTaskDialogBaseButtonItem", classes.classNamed(u"TCollectionItem")),
        classType(u"TTaskDialogButtonItem", u"TTaskDialogBaseButtonItem"),
        classType(u"TTaskDialogRadioButtonItem", u"TTaskDialogBaseButtonItem"),
        classType(u"TTaskDialogButtons", classes.classNamed(u"TOwnedCollection")),
        classType(TCustomTaskDialog::classInfo()),
    });
    return table;
}

} // namespace platform
