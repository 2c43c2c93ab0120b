// Menus on Qt: a main menu as the form's menu bar, a popup menu as a QMenu, each item as
// a QAction (with a sub-menu when items hang below it) and its image as the action's
// icon.

#include "peers.h"

#include "widgets/convert.h"
#include "widgets/widgets.h"

#include "platform/imglist/imglist.h"
#include "platform/menus/menus.h"

#include "pictures/pictures.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <map>
#include <vector>

namespace widgets {

using namespace platform;

namespace {

/// The Qt key of a virtual-key code; 0 for none.
int qtKey(int vk)
{
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return vk; // Qt::Key_0.., Qt::Key_A..
    if (vk >= 0x70 && vk <= 0x87) return Qt::Key_F1 + (vk - 0x70);
    if (vk >= 0x60 && vk <= 0x69) return Qt::Key_0 + (vk - 0x60); // the number pad
    switch (vk) {
    case 0x08: return Qt::Key_Backspace;
    case 0x09: return Qt::Key_Tab;
    case 0x0D: return Qt::Key_Return;
    case 0x1B: return Qt::Key_Escape;
    case 0x20: return Qt::Key_Space;
    case 0x21: return Qt::Key_PageUp;
    case 0x22: return Qt::Key_PageDown;
    case 0x23: return Qt::Key_End;
    case 0x24: return Qt::Key_Home;
    case 0x25: return Qt::Key_Left;
    case 0x26: return Qt::Key_Up;
    case 0x27: return Qt::Key_Right;
    case 0x28: return Qt::Key_Down;
    case 0x2D: return Qt::Key_Insert;
    case 0x2E: return Qt::Key_Delete;
    case 0x6A: return Qt::Key_Asterisk;
    case 0x6B: return Qt::Key_Plus;
    case 0x6D: return Qt::Key_Minus;
    case 0x6E: return Qt::Key_Period;
    case 0x6F: return Qt::Key_Slash;
    case 0xBA: return Qt::Key_Semicolon;
    case 0xBB: return Qt::Key_Equal;
    case 0xBC: return Qt::Key_Comma;
    case 0xBD: return Qt::Key_Minus;
    case 0xBE: return Qt::Key_Period;
    case 0xBF: return Qt::Key_Slash;
    case 0xC0: return Qt::Key_QuoteLeft;
    case 0xDB: return Qt::Key_BracketLeft;
    case 0xDC: return Qt::Key_Backslash;
    case 0xDD: return Qt::Key_BracketRight;
    case 0xDE: return Qt::Key_Apostrophe;
    default: return 0;
    }
}

} // namespace

/// The key sequence of a TShortCut: the key code in the low byte, Shift $2000, Ctrl
/// $4000, Alt $8000.
QKeySequence toKeySequence(int shortCut)
{
    const int key = qtKey(shortCut & 0xFF);
    if (!key) return {};
    int modifiers = 0;
    if (shortCut & 0x2000) modifiers |= Qt::SHIFT;
    if (shortCut & 0x4000) modifiers |= Qt::CTRL;
    if (shortCut & 0x8000) modifiers |= Qt::ALT;
    return QKeySequence(key | modifiers);
}

namespace {

/// The state of a menu's actions: their radio groups, and whether those are to be made
/// anew.
struct MenuContents {
    std::vector<QActionGroup*> groups;
    bool regroup = true;

    MenuContents() = default;
    MenuContents(const MenuContents&) = delete;
    MenuContents& operator=(const MenuContents&) = delete;
    ~MenuContents()
    {
        for (QActionGroup* group : groups) delete group;
    }
};

/// What shows a menu of items: an item with a sub-menu, a main menu's bar, a popup menu.
class MenuHolder {
public:
    /// The radio groups are made anew when the menu is filled next.
    void regroup() noexcept { m_contents.regroup = true; }

protected:
    MenuContents m_contents;
};

void fill(QWidget* menu, TMenuItem& parent, MenuContents& contents);

/// The image list an item takes its image from: the SubMenuImages of the nearest item
/// above it that names one, else the Images of its menu.
TCustomImageList* imagesOf(const TMenuItem& item)
{
    for (const TMenuItem* above = item.Parent(); above; above = above->Parent())
        if (auto* list = above->value(props::menu::SubMenuImages)) return list;
    const TMenu* menu = item.GetParentMenu();
    return menu ? menu->value(props::Images) : nullptr;
}

/// A menu item's action, and its sub-menu while items hang below it.
class MenuItemPeer : public ComponentPeer, public MenuHolder {
public:
    explicit MenuItemPeer(TMenuItem& item) : m_item(item), m_action(new QAction)
    {
        QObject::connect(m_action, &QAction::triggered, m_action, [this] { triggered(); });
        readBitmap();
        update();
        structureChanged();
    }
    ~MenuItemPeer() override
    {
        delete m_action.data();
        delete m_menu.data();
    }

    static MenuItemPeer* of(TMenuItem& item)
    {
        if (!item.peer()) item.setPeer(std::make_unique<MenuItemPeer>(item));
        return static_cast<MenuItemPeer*>(item.peer());
    }
    QAction* action() const { return m_action; }

    void propertyChanged(const TPropInfo& key) override
    {
        using namespace props::menu;
        if (is(key, RadioItem, GroupIndex)) {
            // The groups are the siblings' business: the holder refills its menu.
            if (TMenuItem* parent = m_item.Parent()) {
                const auto refill = [](ComponentPeer* holder) {
                    if (!holder) return;
                    if (auto* menu = dynamic_cast<MenuHolder*>(holder)) menu->regroup();
                    holder->structureChanged();
                };
                refill(parent->peer());
                TMenu* menu = m_item.GetParentMenu();
                if (menu && menu->Items() == parent) refill(menu->peer());
            }
        } else if (is(key, Bitmap)) {
            readBitmap();
        } else if (is(key, SubMenuImages)) {
            updateIcons(m_item);
        }
        update();
    }

    void structureChanged() override
    {
        if (m_item.Count() == 0) {
            m_action->setMenu(nullptr);
            delete m_menu.data();
            return;
        }
        if (!m_menu) {
            m_menu = new QMenu;
            m_action->setMenu(m_menu);
        }
        fill(m_menu, m_item, m_contents);
    }

    /// Shows the image of the item again.
    void updateIcon()
    {
        // While the form goes, the lists an item names may be gone before the item.
        if (const TComponent* owner = m_item.Owner(); owner && owner->isDestroying()) return;
        // Qt's menu bar shows an item's icon in place of its caption: the bar's own
        // items keep their captions and go without images.
        const TMenu* menu = m_item.GetParentMenu();
        if (menu && m_item.Parent() == menu->Items() && dynamicAs<TMainMenu>(menu)) return;
        QImage image;
        if (const int index = m_item.value(props::menu::ImageIndex); index >= 0)
            if (TCustomImageList* list = imagesOf(m_item)) image = imageListImage(*list, static_cast<int>(index));
        // The item's own bitmap shows when the list gives it no image.
        if (image.isNull()) image = m_bitmap;
        m_action->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    }

    /// Shows the images of the items below `item` again, at every depth.
    static void updateIcons(const TMenuItem& item)
    {
        for (int i = 0; i < item.Count(); ++i) {
            if (auto* peer = dynamic_cast<MenuItemPeer*>(item.Items(i)->peer())) peer->updateIcon();
            updateIcons(*item.Items(i));
        }
    }

private:
    /// A menu item's bitmap is drawn transparent.
    void readBitmap()
    {
        m_bitmap = {};
        const auto bitmap = pictures::decodeGraphicData(pictures::GraphicKind::Bitmap, m_item.Bitmap()->data(), m_share.renew(m_item));
        m_share.took(pictures::pixelsOf(bitmap));
        m_bitmap = bitmap.format == pictures::Format::Bitmap ? pictures::withBottomLeftTransparent(bitmap.image) : bitmap.image;
    }

    void update()
    {
        const QString caption = toQString(m_item.Caption());
        const bool separator = caption == QStringLiteral("-");
        m_action->setSeparator(separator);
        // Styles draw a separator's text as a section heading: a line has none.
        m_action->setText(separator ? QString() : caption);
        m_action->setEnabled(m_item.Enabled());
        m_action->setVisible(m_item.Visible());
        const bool radio = m_item.value(props::menu::RadioItem);
        m_action->setCheckable(m_item.Checked() || radio || m_item.value(props::menu::AutoCheck));
        m_action->setChecked(m_item.Checked());
        m_action->setShortcut(toKeySequence(m_item.ShortCut()));
        m_action->setStatusTip(shortHint(toQString(m_item.value(props::menu::Hint))));
        QFont font = m_action->font();
        font.setBold(m_item.value(props::menu::Default));
        m_action->setFont(font);
        updateIcon();
    }

    void triggered()
    {
        // The item's Checked decides the mark: Qt's own toggle counts only with AutoCheck.
        if (m_item.value(props::menu::AutoCheck))
            m_item.setValue(props::menu::Checked, m_item.value(props::menu::RadioItem) || !m_item.Checked());
        // Qt's groups uncheck the other radio items themselves: the siblings' marks too
        // come back from their items.
        if (TMenuItem* parent = m_item.Parent())
            for (int i = 0; i < parent->Count(); ++i)
                if (auto* peer = dynamic_cast<MenuItemPeer*>(parent->Items(i)->peer()))
                    peer->m_action->setChecked(parent->Items(i)->Checked());
        m_action->setChecked(m_item.Checked());
        guarded([this] { m_item.Click(); });
    }

    TMenuItem& m_item;
    QPointer<QAction> m_action;
    QPointer<QMenu> m_menu;
    QImage m_bitmap;
    PictureShare m_share;
};

bool goingAway(const TComponent& component)
{
    for (const TComponent* c = &component; c; c = c->Owner())
        if (c->isDestroying()) return true;
    return false;
}

void fill(QWidget* menu, TMenuItem& parent, MenuContents& contents)
{
    // A menu taken down item by item is not refilled for each: it goes too.
    if (goingAway(parent)) return;
    std::vector<QAction*> wanted;
    wanted.reserve(static_cast<std::size_t>(parent.Count()));
    for (int i = 0; i < parent.Count(); ++i) wanted.push_back(MenuItemPeer::of(*parent.Items(i))->action());
    const QList<QAction*> shown = menu->actions();
    // Items come and go one or a few at a time: only the actions between the part
    // that stayed at the front and the part that stayed at the end change.
    const auto shownCount = static_cast<std::size_t>(shown.size());
    std::size_t front = 0;
    while (front < shownCount && front < wanted.size() && shown[static_cast<qsizetype>(front)] == wanted[front]) ++front;
    std::size_t back = 0;
    while (back < shownCount - front && back < wanted.size() - front &&
           shown[static_cast<qsizetype>(shownCount - 1 - back)] == wanted[wanted.size() - 1 - back])
        ++back;
    for (std::size_t i = front; i < shownCount - back; ++i) {
        QAction* action = shown[static_cast<qsizetype>(i)];
        if (action->actionGroup()) contents.regroup = true;
        menu->removeAction(action);
    }
    QAction* before = back > 0 ? shown[static_cast<qsizetype>(shownCount - back)] : nullptr;
    for (std::size_t i = front; i < wanted.size() - back; ++i) {
        TMenuItem& item = *parent.Items(static_cast<int>(i));
        // An item that moved here may take its image from another list.
        MenuItemPeer::of(item)->updateIcon();
        if (item.value(props::menu::RadioItem)) contents.regroup = true;
        menu->insertAction(before, wanted[i]);
    }
    if (!contents.regroup) return;
    contents.regroup = false;
    for (QAction* action : wanted) action->setActionGroup(nullptr);
    for (QActionGroup* group : contents.groups) delete group;
    contents.groups.clear();
    // Radio items of one group index among the same siblings exclude each other.
    std::map<std::int64_t, QActionGroup*> byIndex;
    for (int i = 0; i < parent.Count(); ++i) {
        TMenuItem& item = *parent.Items(i);
        if (!item.value(props::menu::RadioItem)) continue;
        QActionGroup*& group = byIndex[item.value(props::menu::GroupIndex)];
        if (!group) contents.groups.push_back(group = new QActionGroup(nullptr));
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        wanted[static_cast<std::size_t>(i)]->setActionGroup(group);
    }
}

/// A main menu's bar or a popup menu's menu, refilled when the root's items change.
class MenuPeer : public ComponentPeer, public MenuHolder {
public:
    MenuPeer(TMenu& menu, QWidget* widget) : m_menu(menu), m_widget(widget) { structureChanged(); }
    ~MenuPeer() override { delete m_widget.data(); }
    void propertyChanged(const TPropInfo& key) override
    {
        if (is(key, props::Images)) MenuItemPeer::updateIcons(*m_menu.Items());
    }
    void structureChanged() override
    {
        if (m_widget) fill(m_widget, *m_menu.Items(), m_contents);
    }
    QWidget* widget() const { return m_widget; }

private:
    TMenu& m_menu;
    QPointer<QWidget> m_widget;
};

} // namespace

void imageListChanged(TCustomImageList& list)
{
    TComponent* owner = list.Owner();
    if (!owner || owner->isDestroying()) return;
    for (int i = 0; i < owner->ComponentCount(); ++i)
        if (auto* peer = dynamic_cast<MenuItemPeer*>(owner->Components(i)->peer())) peer->updateIcon();
}

QMenuBar* buildMenuBar(TMainMenu& menu)
{
    // The bar belongs to the window that shows it; a new bar replaces the menu's old one.
    auto* bar = new QMenuBar;
    bar->setNativeMenuBar(false);
    menu.setPeer(std::make_unique<MenuPeer>(menu, bar));
    return bar;
}

QMenu* menuOf(TPopupMenu& popup)
{
    if (!popup.peer()) popup.setPeer(std::make_unique<MenuPeer>(popup, new QMenu));
    auto* peer = dynamic_cast<MenuPeer*>(popup.peer());
    return peer ? static_cast<QMenu*>(peer->widget()) : nullptr;
}

} // namespace widgets

namespace widgets {

QAction* actionOf(const platform::TMenuItem& item)
{
    auto* peer = dynamic_cast<MenuItemPeer*>(item.peer());
    return peer ? peer->action() : nullptr;
}

} // namespace widgets
