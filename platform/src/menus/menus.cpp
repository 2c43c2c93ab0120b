/*
 * Publishes the properties of menus and menu items and keeps the tree of items. Each menu owns a
 * root item made in its constructor, and the items one sees hang below it. An item's m_parent and
 * its place in the parent's m_items are changed together, by Insert and Remove, and changes to the
 * list end in changed(), which tells the peers. Towards the component system the root stays
 * hidden: its children name the menu as their parent.
 */
#include "platform/menus/menus.h"

#include "platform/controls/rows.h"
#include "platform/core/classinfo.h"
#include "platform/core/exceptions.h"
#include "platform/core/messages.h"
#include "platform/catalogue/modules.h"

#include <algorithm>

namespace platform {

namespace {

using namespace rows;
using namespace props;

PLATFORM_ENUM(MenuItemAutoFlag, maAutomatic, maManual, maParent)
PLATFORM_ENUM(MenuBreak, mbNone, mbBreak, mbBarBreak)
PLATFORM_ENUM(PopupAlignment, paLeft, paRight, paCenter)
PLATFORM_ENUM(TrackButton, tbRightButton, tbLeftButton)
PLATFORM_ENUM(MenuAnimations, maLeftToRight, maRightToLeft, maTopToBottom, maBottomToTop, maNone)

inline constexpr TTypeInfo MenuItemAutoFlag = enumTypeInfo("TMenuItemAutoFlag", names::MenuItemAutoFlag);
/// maAutomatic..maManual.
inline constexpr TTypeInfo MenuAutoFlag = subrangeTypeInfo("TMenuAutoFlag", names::MenuItemAutoFlag, maAutomatic, maManual);
inline constexpr TTypeInfo MenuBreak = enumTypeInfo("TMenuBreak", names::MenuBreak);
inline constexpr TTypeInfo PopupAlignment = enumTypeInfo("TPopupAlignment", names::PopupAlignment);
inline constexpr TTypeInfo TrackButton = enumTypeInfo("TTrackButton", names::TrackButton);
inline constexpr TTypeInfo MenuAnimation = setTypeInfo("TMenuAnimation", names::MenuAnimations);
inline constexpr TTypeInfo MenuItemType = classTypeInfo("TMenuItem", &TMenuItem::classInfo, ClassRole::SubObject);

inline constexpr TPropInfo MenuItemOwnRows[] = {
    Action,
    menu::AutoCheck,
    ordProp("AutoHotkeys", MenuItemAutoFlag, maParent),
    ordProp("AutoLineReduction", MenuItemAutoFlag, maParent),
    menu::Bitmap,
    ordProp("Break", MenuBreak, mbNone),
    menu::Caption,
    menu::Checked,
    menu::SubMenuImages,
    menu::Default,
    menu::Enabled,
    menu::GroupIndex,
    ordProp("HelpContext", types::HelpContext, 0),
    menu::Hint,
    menu::ImageIndex,
    menu::RadioItem,
    menu::ShortCut,
    menu::Visible,
    menu::OnClick,
    event("OnDrawItem"), event("OnAdvancedDrawItem"), event("OnMeasureItem"),
};
inline constexpr auto MenuItemProperties = joinRows(MenuItemOwnRows, LaterImageNameRows);

// The root item: never given a value, but paths walk into it.
inline constexpr TPropInfo MenuProperties[] = {
    readOnlySubObjectProp<&TMenu::Items>("Items", MenuItemType),
};

// Joined into the tables of both the main and the popup menu. The automatic flags start at
// maAutomatic here, while an item starts at maParent, a value that the menus' subrange does not
// include.
inline constexpr TPropInfo MenuSharedRows[] = {
    ordProp("AutoHotkeys", MenuAutoFlag, maAutomatic),
    ordProp("AutoLineReduction", MenuAutoFlag, maAutomatic),
    BiDiMode, Images,
    boolProp("OwnerDraw", false),
    ParentBiDiMode,
    event("OnChange"),
};

inline constexpr TPropInfo MainMenuOwnRows[] = {
    boolProp("AutoMerge", false),
};
inline constexpr auto MainMenuProperties = joinRows(MenuSharedRows, MainMenuOwnRows);

inline constexpr TPropInfo PopupMenuOwnRows[] = {
    ordProp("Alignment", PopupAlignment, paLeft),
    menu::AutoPopup,
    ordProp("HelpContext", types::HelpContext, 0),
    ordProp("MenuAnimation", MenuAnimation, 0),
    ordProp("TrackButton", TrackButton, tbRightButton),
    notify("OnPopup"),
};
inline constexpr auto PopupMenuProperties = joinRows(MenuSharedRows, PopupMenuOwnRows);

} // namespace

PLATFORM_CLASS_RECORD(TMenuItem, module::Menus, MenuItemProperties, cfGroupWithControls)
PLATFORM_CLASS_RECORD(TMenu, module::Menus, MenuProperties, cfGroupWithControls)
PLATFORM_CLASS_RECORD(TMainMenu, module::Menus, MainMenuProperties)
PLATFORM_CLASS_RECORD(TPopupMenu, module::Menus, PopupMenuProperties)

// The platform files menu items before the program runs.
const ClassInfo& classRegisteredAtStart() { return TMenuItem::classInfo(); }

void TMenuItem::Click()
{
    // Passes the item as the sender. An item without a handler does nothing.
    if (const TMethod handler = OnClick()) handler.Code(handler.Data, this);
}

TMenuItem* TMenuItem::Items(int Index) const
{
    // Valid indexes run from 0 to Count() - 1, so with three items index 3 throws.
    if (Index < 0 || Index >= Count()) throw EListError(formfile::formatMessage(msg::ListIndexError, {Index}));
    return m_items[static_cast<std::size_t>(Index)];
}

int TMenuItem::IndexOf(const TMenuItem* Item) const noexcept
{
    const auto it = std::find(m_items.begin(), m_items.end(), Item);
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

void TMenuItem::Add(TMenuItem* Item) { Insert(Count(), Item); }

void TMenuItem::Insert(int Index, TMenuItem* Item)
{
    // An item has one parent at a time, so it leaves the old one first, even when that is this
    // item. Item must not be null.
    if (Item->m_parent) Item->m_parent->Remove(Item);
    // Clamped after the removal, when the count may have dropped. Adding A again to A, B, C asks
    // for index 3; two items are left, so it becomes 2 and the order is B, C, A.
    const auto at = static_cast<std::ptrdiff_t>(std::clamp(Index, 0, Count()));
    m_items.insert(m_items.begin() + at, Item);
    Item->m_parent = this;
    changed();
}

void TMenuItem::Remove(TMenuItem* Item)
{
    const int index = IndexOf(Item);
    // An item that is not a child here is left alone, its parent included, and no change is
    // reported.
    if (index < 0) return;
    m_items.erase(m_items.begin() + index);
    // Without this, a later Insert or the item's destruction would still turn to this parent.
    Item->m_parent = nullptr;
    changed();
}

TMenu* TMenuItem::GetParentMenu() const noexcept
{
    const TMenuItem* item = this;
    while (item->m_parent) item = item->m_parent;
    // The constructor of TMenu sets m_menu on its root item alone, so the walk has to reach the
    // top before asking for it.
    return item->m_menu;
}

TComponent* TMenuItem::GetParentComponent() const
{
    // An item right below the root answers with the menu, a deeper one with its parent item.
    // SetParentComponent takes either kind back.
    if (m_parent && m_parent->m_menu) return m_parent->m_menu;
    return m_parent;
}

void TMenuItem::SetParentComponent(TComponent* Value)
{
    if (auto* menu = dynamicAs<TMenu>(Value)) menu->Items()->Add(this);
    else if (auto* item = dynamicAs<TMenuItem>(Value)) item->Add(this);
}

void TMenuItem::SetChildOrder(TComponent* Child, int Order)
{
    auto* item = dynamicAs<TMenuItem>(Child);
    // Past this point the item is known to be in m_items, so IndexOf cannot return -1 in the erase
    // below.
    if (!item || item->m_parent != this) return;
    // Erased directly and not through Remove, so the item keeps its parent and the move is
    // reported once. The order is clamped to the shortened list: moving A in A, B, C to 5 puts it
    // at 2, the end.
    m_items.erase(m_items.begin() + IndexOf(item));
    const auto at = static_cast<std::ptrdiff_t>(std::clamp(Order, 0, Count()));
    m_items.insert(m_items.begin() + at, item);
    changed();
}

void TMenuItem::changed()
{
    // An item may have no peer yet, and then nobody is told. The second test reaches the menu's
    // peer for the root item, whose list is the menu's top level.
    if (peer()) peer()->structureChanged();
    if (m_menu && m_menu->peer()) m_menu->peer()->structureChanged();
}

void TMenuItem::BeforeDestruction()
{
    while (!m_items.empty()) {
        TMenuItem* last = m_items.back();
        // Detached before it is freed, so the child no longer points back here, and the list
        // shrinks on each pass, which ends the loop.
        Remove(last);
        Free(last);
    }
    // Leaves the parent's list as well, or the parent would keep a pointer to a destroyed item.
    if (m_parent) m_parent->Remove(this);
    TComponent::BeforeDestruction();
}

// The root item is owned by its menu, and its m_menu is what marks it as the root for
// GetParentMenu and GetParentComponent.
TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), m_items(new TMenuItem(this)) { m_items->m_menu = this; }

// Top-level items name the menu as their parent, so a request to order them arrives here and is
// passed to the root that holds them.
void TMenu::SetChildOrder(TComponent* Child, int Order) { m_items->SetChildOrder(Child, Order); }

const TypeModule& menusModule()
{
    // Built on the first call; the parents that belong to other modules are looked up in those
    // modules' tables.
    static const TypeModule table(module::Menus, {
        otherType(u"TMenuBreak", TypeKind::Enumeration),
        otherType(u"TPopupAlignment", TypeKind::Enumeration),
        otherType(u"TShortCut", TypeKind::Integer),
        classType(u"EMenuError", sysUtilsModule().classNamed(u"Exception")),
        classType(u"TMenuActionLink", actnListModule().classNamed(u"TActionLink")),
        classType(TMenuItem::classInfo()),
        classType(TMenu::classInfo()),
        classType(TMainMenu::classInfo()),
        classType(TPopupMenu::classInfo()),
        classType(u"TPopupList", classesModule().classNamed(u"TList")),
        classType(u"TShortCutList", classesModule().classNamed(u"TStringList")),
    });
    return table;
}

} // namespace platform
