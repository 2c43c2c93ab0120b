#pragma once
// The file dialogs and the task dialog, as non-visual components.

#include "platform/core/collection.h"
#include "platform/core/component.h"
#include "platform/core/published.h"

namespace platform {

PLATFORM_COMPONENT_SHELL(TCommonDialog, TComponent)
/// The classic open-file dialog.
class TOpenDialog : public TCommonDialog {
    PLATFORM_CLASS(TCommonDialog)
public:
    using TCommonDialog::TCommonDialog;
    String FileName() const { return strValue("FileName"); }
    String Filter() const { return strValue("Filter"); }
    String Title() const { return strValue("Title"); }
};
PLATFORM_COMPONENT_SHELL(TSaveDialog, TOpenDialog)

/// One file type of a file dialog: a name and the masks of its files.
class TFileTypeItem : public TCollectionItem {
    PLATFORM_CLASS(TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
    String DisplayName() const { return strValue("DisplayName"); }
    String FileMask() const { return strValue("FileMask"); }
};

class TFileTypeItems : public TOwnedCollection {
    PLATFORM_CLASS(TOwnedCollection)
public:
    explicit TFileTypeItems(TPersistent* AOwner)
        : TOwnedCollection(AOwner, TFileTypeItem::classInfo(), makeCollectionItem<TFileTypeItem>) {}
};

/// A place offered in a file dialog's side bar.
class TFavoriteLinkItem : public TCollectionItem {
    PLATFORM_CLASS(TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
    String Location() const { return strValue("Location"); }
};

class TFavoriteLinkItems : public TOwnedCollection {
    PLATFORM_CLASS(TOwnedCollection)
public:
    explicit TFavoriteLinkItems(TPersistent* AOwner)
        : TOwnedCollection(AOwner, TFavoriteLinkItem::classInfo(), makeCollectionItem<TFavoriteLinkItem>) {}
};

/// Base of the newer file dialogs.
class TCustomFileDialog : public TComponent {
    PLATFORM_CLASS(TComponent)
public:
    using TComponent::TComponent;
    TFileTypeItems* FileTypes() const { return m_fileTypes.get(*this, "FileTypes"); }
    TFavoriteLinkItems* FavoriteLinks() const { return m_favoriteLinks.get(*this, "FavoriteLinks"); }
    String FileName() const { return strValue("FileName"); }
    String Title() const { return strValue("Title"); }

private:
    SubObject<TFileTypeItems> m_fileTypes;
    SubObject<TFavoriteLinkItems> m_favoriteLinks;
};

PLATFORM_COMPONENT_SHELL(TCustomFileOpenDialog, TCustomFileDialog)
PLATFORM_COMPONENT_SHELL(TFileOpenDialog, TCustomFileOpenDialog)
PLATFORM_COMPONENT_SHELL(TCustomFileSaveDialog, TCustomFileDialog)
PLATFORM_COMPONENT_SHELL(TFileSaveDialog, TCustomFileSaveDialog)
PLATFORM_COMPONENT_SHELL(TCustomTaskDialog, TComponent)

} // namespace platform
