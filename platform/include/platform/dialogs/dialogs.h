/*
 * Declares the keys, collections and component classes through which code reads what a skin stores
 * for its dialogs. A string getter passes its key to value(), which reads the value kept for that
 * one object, so two dialogs share a key but not a value. File types and favourite links are
 * collections that the dialog keeps, reached through a SubObject member together with its key. The
 * declarations for these two must stay in order: class, keys, getter bodies.
 */
#pragma once
// The file dialogs and the task dialog, as non-visual components.

#include "platform/core/collection.h"
#include "platform/core/component.h"
#include "platform/core/published.h"
#include "platform/core/stdtypes.h"
#include "platform/controls/types.h"

namespace platform {

namespace props::dialog {
// Serves two separate branches, TOpenDialog and TCustomFileDialog. The address given as second
// argument becomes the row's Slot, so a row copied from this key still leads to the same kept
// value.
inline constexpr Key<String> FileName{strProp("FileName", types::FileName), &FileName};
inline constexpr Key<String> Filter{strProp("Filter", types::UnicodeString), &Filter};
inline constexpr Key<String> Title{strProp("Title", types::UnicodeString), &Title};
// Collection items.
inline constexpr Key<String> DisplayName{strProp("DisplayName", types::UnicodeString), &DisplayName};
inline constexpr Key<String> FileMask{strProp("FileMask", types::UnicodeString), &FileMask};
inline constexpr Key<String> Location{strProp("Location", types::UnicodeString), &Location};
} // namespace props::dialog

PLATFORM_COMPONENT_SHELL(TCommonDialog, TComponent)
/// The classic open-file dialog.
class TOpenDialog : public TCommonDialog {
    PLATFORM_CLASS(TCommonDialog)
public:
    using TCommonDialog::TCommonDialog;
    String FileName() const { return value(props::dialog::FileName); }
    String Filter() const { return value(props::dialog::Filter); }
    String Title() const { return value(props::dialog::Title); }
};
// Inherits the FileName, Filter and Title getters, so code that takes a TOpenDialog also accepts a
// save dialog.
PLATFORM_COMPONENT_SHELL(TSaveDialog, TOpenDialog)

/// One file type of a file dialog: a name and the masks of its files.
class TFileTypeItem : public TCollectionItem {
    PLATFORM_CLASS(TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
    String DisplayName() const { return value(props::dialog::DisplayName); }
    String FileMask() const { return value(props::dialog::FileMask); }
};

PLATFORM_OWNED_COLLECTION(TFileTypeItems, TFileTypeItem)

/// A place offered in a file dialog's side bar.
class TFavoriteLinkItem : public TCollectionItem {
    PLATFORM_CLASS(TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
    String Location() const { return value(props::dialog::Location); }
};

PLATFORM_OWNED_COLLECTION(TFavoriteLinkItems, TFavoriteLinkItem)

/// Base of the newer file dialogs.
class TCustomFileDialog : public TComponent {
    PLATFORM_CLASS(TComponent)
public:
    using TComponent::TComponent;
    // The dialog keeps the collection, so callers must not delete it.
    TFileTypeItems* FileTypes() const;
    TFavoriteLinkItems* FavoriteLinks() const;
    String FileName() const { return value(props::dialog::FileName); }
    String Title() const { return value(props::dialog::Title); }

private:
    SubObject<TFileTypeItems> m_fileTypes;
    SubObject<TFavoriteLinkItems> m_favoriteLinks;
};

namespace types {
// Holds the address of classInfo rather than its result, which lets the record be a compile-time
// constant. The Collection role marks the property as one that takes vaCollection.
inline constexpr TTypeInfo FileTypeItems =
    classTypeInfo("TFileTypeItems", &TFileTypeItems::classInfo, ClassRole::Collection);
inline constexpr TTypeInfo FavoriteLinkItems =
    classTypeInfo("TFavoriteLinkItems", &TFavoriteLinkItems::classInfo, ClassRole::Collection);
} // namespace types

namespace props::dialog {
// The getter is a template argument here, so its class must already be declared, while the
// getter's body uses this key and has to come after it.
inline constexpr Key<TFileTypeItems*> FileTypes{
    subObjectProp<&TCustomFileDialog::FileTypes>("FileTypes", types::FileTypeItems), &FileTypes};
inline constexpr Key<TFavoriteLinkItems*> FavoriteLinks{
    subObjectProp<&TCustomFileDialog::FavoriteLinks>("FavoriteLinks", types::FavoriteLinkItems), &FavoriteLinks};
} // namespace props::dialog

inline TFileTypeItems* TCustomFileDialog::FileTypes() const { return m_fileTypes.get(*this, props::dialog::FileTypes); }
inline TFavoriteLinkItems* TCustomFileDialog::FavoriteLinks() const
{
    return m_favoriteLinks.get(*this, props::dialog::FavoriteLinks);
}

// The open and save classes reach TCustomFileDialog through their custom bases and so have its
// collections; the task dialog descends from TComponent directly and has none of them.
PLATFORM_COMPONENT_SHELL(TCustomFileOpenDialog, TCustomFileDialog)
PLATFORM_COMPONENT_SHELL(TFileOpenDialog, TCustomFileOpenDialog)
PLATFORM_COMPONENT_SHELL(TCustomFileSaveDialog, TCustomFileDialog)
PLATFORM_COMPONENT_SHELL(TFileSaveDialog, TCustomFileSaveDialog)
PLATFORM_COMPONENT_SHELL(TCustomTaskDialog, TComponent)

} // namespace platform
