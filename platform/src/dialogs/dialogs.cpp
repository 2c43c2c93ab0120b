/*
 * Describes the published properties of the file dialogs and their list items, and registers the
 * dialog classes with the Dialogs module. Enumeration names feed the set types, these type the
 * property rows, and the rows are attached to class records, which dialogsModule() finally
 * collects in one table. The custom base classes are recorded without rows, so the concrete file
 * dialogs bring complete tables of their own.
 */
#include "platform/dialogs/dialogs.h"

#include "platform/controls/types.h"
#include "platform/core/classinfo.h"
#include "platform/catalogue/modules.h"

namespace platform {

namespace {

using namespace rows;

// The order of the names carries meaning: a name is looked up by its ordinal, and a set option is
// a bit at that position. Inserting or moving a name would change how stored values of the later
// options are read.
PLATFORM_ENUM(OpenOption, ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate,
              ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt,
              ofShareAware, ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames,
              ofOldStyleDialog, ofNoDereferenceLinks, ofEnableIncludeNotify, ofEnableSizing, ofDontAddToRecent,
              ofForceShowHidden)
PLATFORM_ENUM(OpenOptionEx, ofExNoPlacesBar)
PLATFORM_ENUM(FileDialogOption, fdoOverWritePrompt, fdoStrictFileTypes, fdoNoChangeDir, fdoPickFolders,
              fdoForceFileSystem, fdoAllNonStorageItems, fdoNoValidate, fdoAllowMultiSelect, fdoPathMustExist,
              fdoFileMustExist, fdoCreatePrompt, fdoShareAware, fdoNoReadOnlyReturn, fdoNoTestFileCreate,
              fdoHideMRUPlaces, fdoHidePinnedPlaces, fdoNoDereferenceLinks, fdoDontAddToRecent, fdoForceShowHidden,
              fdoDefaultNoMiniMode, fdoForcePreviewPaneOn)
PLATFORM_ENUM(FileEditStyle, fsEdit, fsComboBox)

inline constexpr TTypeInfo OpenOptions = setTypeInfo("TOpenOptions", names::OpenOption);
// The set types are built from the names of their element enumeration, so a set and its elements
// cannot drift apart.
inline constexpr TTypeInfo OpenOptionsEx = setTypeInfo("TOpenOptionsEx", names::OpenOptionEx);
inline constexpr TTypeInfo FileDialogOptions = setTypeInfo("TFileDialogOptions", names::FileDialogOption);
// An enumeration proper, not a set: a value is one ordinal, where the types above combine several
// options in one number.
inline constexpr TTypeInfo FileEditStyleType = enumTypeInfo("TFileEditStyle", names::FileEditStyle);

// Ctl3D starts as true and HelpContext as 0; a value equal to the default in its row is what
// isInitialValue reports as unchanged.
inline constexpr TPropInfo CommonDialogProperties[] = {
    boolProp("Ctl3D", true),
    ordProp("HelpContext", types::HelpContext, 0),
    notify("OnClose"),
    notify("OnShow"),
};

// The default of Options combines two bits. Counting names from 0, ofHideReadOnly is 2 and
// ofEnableSizing is 19, so the value is 4 + 524288 = 524292. FilterIndex starts at 1, not 0.
// TSaveDialog is recorded below without rows because it descends from TOpenDialog.
inline constexpr TPropInfo OpenDialogProperties[] = {
    strProp("DefaultExt", types::UnicodeString),
    props::dialog::FileName,
    props::dialog::Filter,
    ordProp("FilterIndex", types::Integer, 1),
    strProp("InitialDir", types::UnicodeString),
    ordProp("Options", OpenOptions, bit(ofHideReadOnly) | bit(ofEnableSizing)),
    ordProp("OptionsEx", OpenOptionsEx, 0),
    props::dialog::Title,
    event("OnCanClose"),
    notify("OnFolderChange"),
    notify("OnSelectionChange"),
    notify("OnTypeChange"),
    event("OnIncludeItem"),
    // Earlier writers.
    ordProp("FileEditStyle", FileEditStyleType, fsEdit),
};

// Both rows are shared definitions from props::dialog, so code that uses the same keys agrees with
// this table on name and type.
inline constexpr TPropInfo FileTypeItemProperties[] = {
    props::dialog::DisplayName,
    props::dialog::FileMask,
};

inline constexpr TPropInfo FavoriteLinkItemProperties[] = {
    props::dialog::Location,
};

// Options is given nodefault, so no set of options is declared as its resting value, unlike
// Options of TOpenDialog above. FileTypeIndex starts at 1.
inline constexpr TPropInfo FileOpenDialogProperties[] = {
    strProp("ClientGuid", types::UnicodeString),
    strProp("DefaultExtension", types::UnicodeString),
    strProp("DefaultFolder", types::UnicodeString),
    props::dialog::FavoriteLinks,
    props::dialog::FileName,
    strProp("FileNameLabel", types::UnicodeString),
    ordProp("FileTypeIndex", types::Cardinal, 1),
    props::dialog::FileTypes,
    strProp("OkButtonLabel", types::UnicodeString),
    ordProp("Options", FileDialogOptions, nodefault),
    props::dialog::Title,
    notify("OnExecute"),
    event("OnFileOkClick"),
    notify("OnFolderChange"),
    event("OnFolderChanging"),
    notify("OnSelectionChange"),
    event("OnShareViolation"),
    notify("OnTypeChange"),
};

// Holds just what the save dialog adds to the open dialog's rows.
inline constexpr TPropInfo FileSaveDialogOwnRows[] = {
    event("OnOverwrite"),
};
// TFileSaveDialog descends from TCustomFileSaveDialog and not from TFileOpenDialog, so it cannot
// inherit the rows and gets a joined copy instead. A row added to FileOpenDialogProperties
// therefore appears in both dialogs; one meant for opening alone must not go there.
inline constexpr auto FileSaveDialogProperties = joinRows(FileOpenDialogProperties, FileSaveDialogOwnRows);

} // namespace

// The module given here must match the one dialogsModule() builds, because the table refuses a
// record that belongs to another module. The rows of a record are the class's own; the item
// classes carry rows while their collections have none.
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
    // Needed for the task dialog types below, whose parents TCollectionItem and TOwnedCollection
    // are found by name in the Classes table.
    const TypeModule& classes = classesModule();
    // The file type and favourite link items enter with their own records, which carry property
    // rows. The task dialog helpers are given by name and get records from the table, so
    // TTaskDialogBaseButtonItem has to precede its two descendants.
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
