#pragma once
// Menus and menu items. A menu holds a root item, made with the menu; the items of a
// skin are owned by the form and hang in a tree below that root, each destroying the
// items below it with itself.

#include "platform/controls/types.h"
#include "platform/core/component.h"
#include "platform/core/published.h"
#include "platform/core/stdtypes.h"
#include "platform/graphics/graphics.h"
#include "platform/imglist/imglist.h"

#include <vector>

namespace platform {

class TMenu;
class TMenuItem;

namespace props::menu {
inline constexpr Key<bool> AutoCheck{rows::boolProp("AutoCheck", false), &AutoCheck};
inline constexpr Key<String> Caption{strProp("Caption", types::UnicodeString, nodefault), &Caption};
inline constexpr Key<bool> Checked{rows::boolProp("Checked", false), &Checked};
inline constexpr Key<bool> Default{rows::boolProp("Default", false), &Default};
inline constexpr Key<bool> Enabled{rows::boolProp("Enabled", true), &Enabled};
inline constexpr Key<int> GroupIndex{ordProp("GroupIndex", types::Byte, 0), &GroupIndex};
inline constexpr Key<String> Hint{strProp("Hint", types::UnicodeString), &Hint};
inline constexpr Key<int> ImageIndex{ordProp("ImageIndex", types::ImageIndex, -1), &ImageIndex};
inline constexpr Key<bool> RadioItem{rows::boolProp("RadioItem", false), &RadioItem};
/// Key code and modifier bits (Shift $2000, Ctrl $4000, Alt $8000).
inline constexpr Key<int> ShortCut{ordProp("ShortCut", types::ShortCut, 0), &ShortCut};
inline constexpr Key<bool> Visible{rows::boolProp("Visible", true), &Visible};
inline constexpr Key<TMethod> OnClick{rows::notify("OnClick"), &OnClick};
// Popup menus.
inline constexpr Key<bool> AutoPopup{rows::boolProp("AutoPopup", true), &AutoPopup};
} // namespace props::menu

/// One entry of a menu.
class TMenuItem : public TComponent {
    PLATFORM_CLASS(TComponent)
public:
    using TComponent::TComponent;

    String Caption() const { return value(props::menu::Caption); }
    bool Checked() const { return value(props::menu::Checked); }
    bool Enabled() const { return value(props::menu::Enabled); }
    bool Visible() const { return value(props::menu::Visible); }
    /// Key code and modifier bits (Shift $2000, Ctrl $4000, Alt $8000).
    int ShortCut() const { return value(props::menu::ShortCut); }
    TBitmap* Bitmap() const;
    TMethod OnClick() const { return value(props::menu::OnClick); }
    /// Fires the click event.
    void Click();

    // The items below this one.
    int Count() const noexcept { return static_cast<int>(m_items.size()); }
    /// The item at Index; EListError "List index out of bounds (%d)" outside.
    TMenuItem* Items(int Index) const;
    int IndexOf(const TMenuItem* Item) const noexcept;
    /// Appends Item below this one, taking it from the item that held it.
    void Add(TMenuItem* Item);
    /// Inserts Item before Index (clamped to the items).
    void Insert(int Index, TMenuItem* Item);
    /// Takes Item from below this one; it stays alive, without a parent.
    void Remove(TMenuItem* Item);
    /// The item that holds this one; null for a root item and for a free item.
    TMenuItem* Parent() const noexcept { return m_parent; }
    /// The menu whose root item this is (the root's own menu for any item below it).
    TMenu* GetParentMenu() const noexcept;

    bool HasParent() const override { return true; }
    /// The holding item, or the menu when that item is the menu's root.
    TComponent* GetParentComponent() const override;
    /// A menu takes the item into its root, an item below itself; other components
    /// leave it where it is.
    void SetParentComponent(TComponent* Value) override;
    /// Moves Child among the items below this one, the index clamped.
    void SetChildOrder(TComponent* Child, int Order) override;

protected:
    /// Destroys the items below, the last first, then goes on as a component.
    void BeforeDestruction() override;

private:
    friend class TMenu;
    void changed();

    std::vector<TMenuItem*> m_items;
    TMenuItem* m_parent = nullptr;
    TMenu* m_menu = nullptr; // set on a menu's root item
    SubObject<TBitmap> m_bitmap;
};

/// Base of menus: owns its root item.
class TMenu : public TComponent {
    PLATFORM_CLASS(TComponent)
public:
    explicit TMenu(TComponent* AOwner);
    /// The root item; the menu's entries are the items below it.
    TMenuItem* Items() const noexcept { return m_items; }
    /// Moves Child among the root's items.
    void SetChildOrder(TComponent* Child, int Order) override;

private:
    TMenuItem* m_items;
};

namespace props::menu {
inline constexpr Key<TBitmap*> Bitmap{subObjectProp<&TMenuItem::Bitmap>("Bitmap", types::Bitmap), &Bitmap};
inline constexpr Key<TCustomImageList*> SubMenuImages{refProp("SubMenuImages", types::ImageListRef), &SubMenuImages};
} // namespace props::menu

inline TBitmap* TMenuItem::Bitmap() const { return m_bitmap.get(*this, props::menu::Bitmap); }

/// A form's menu bar.
PLATFORM_COMPONENT_SHELL(TMainMenu, TMenu)
/// A context menu.
PLATFORM_COMPONENT_SHELL(TPopupMenu, TMenu)

} // namespace platform
