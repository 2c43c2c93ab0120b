#pragma once
// TComponent: a named object with an owner and an ordered list of the components it
// owns. The owner destroys what it owns; a destroyed component leaves its owner's
// list. (Where a control is shown, its parent, is a separate relation of TControl.)
//
// Components are destroyed with Free: it runs BeforeDestruction, in which each class
// takes down what hangs on it (a windowed control its controls, a component what it
// owns) while the whole object still exists, and only then the destructors.

#include "platform/core/classinfo.h"
#include "platform/core/persistent.h"
#include "platform/core/stdtypes.h"
#include "platform/text/strutils.h"
#include "platform/text/ustring.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

namespace props {
/// A number that a component carries for its program.
inline constexpr Key<std::int32_t> Tag{ordProp("Tag", types::NativeInt, 0), &Tag};
} // namespace props

enum TOperation { opInsert, opRemove };

/// What shows a component on screen (a widget, a menu, a timer), kept by the
/// component and told of its changes. The part of the platform that shows components
/// makes peers; loading and everything else works without one.
class ComponentPeer {
public:
    virtual ~ComponentPeer() = default;
    /// A property of the component (or of one of its sub-objects, by the sub-object
    /// property's key) changed; `key` is the property's key.
    virtual void propertyChanged(const TPropInfo& key) = 0;
    /// The component's parent or its children changed.
    virtual void structureChanged() {}
};

enum TComponentStateFlag : std::uint32_t {
    csLoading = 1u << 0,
    csReading = 1u << 1,
    csDestroying = 1u << 2,
    csInline = 1u << 3,
};

class TComponent : public TPersistent {
    PLATFORM_CLASS(TPersistent)
public:
    /// A component without a name; AOwner, when given, appends it to its list.
    explicit TComponent(TComponent* AOwner);
    /// Where Free was not used (a component on the stack), destroys what it owns and
    /// leaves its owner's list here.
    ~TComponent() override;

    /// Destroys the component (nothing for null): BeforeDestruction, then delete.
    static void Free(TComponent* component);

    TComponent* Owner() const noexcept { return m_owner; }
    const String& Name() const noexcept { return m_name; }
    /// Renames the component. The name it already bears (same characters, same case)
    /// changes nothing; an empty name is always accepted; otherwise a name that is no
    /// identifier fails with EComponentError "''%s'' is not a valid component name", and
    /// one that another component of the same owner bears (ASCII letters folded) with
    /// EComponentError "A component named %s already exists".
    virtual void SetName(const String& NewName);
    /// SetName for a component whose owner the caller has just found to hold no other
    /// component of that name (the form reader, naming what it made): the name is
    /// checked, but not looked for among the owner's components again.
    void SetFreeName(const String& NewName);

    int ComponentCount() const noexcept;
    /// The owned component at Index (0 is the one inserted first); EListError "List
    /// index out of bounds (%d)" outside the list.
    TComponent* Components(int Index) const;
    /// The component's place in its owner's list; -1 without an owner.
    int ComponentIndex() const noexcept;
    /// Moves the component within its owner's list, the index clamped to the list.
    void SetComponentIndex(int Value);

    /// The owned component of that name, ASCII letters folded; null for an empty name
    /// or none.
    TComponent* FindComponent(std::u16string_view AName) const;

    /// Makes this component AComponent's owner: AComponent first leaves its old owner's
    /// list (with the removal notices), is appended to this list, and then this
    /// component and every component it owns are told of the insertion. No name test.
    void InsertComponent(TComponent* AComponent);
    /// Takes AComponent out of this component's list after telling this component and
    /// every component it owns of the removal; AComponent is left without an owner.
    void RemoveComponent(TComponent* AComponent);
    /// Destroys every owned component, the last first.
    void DestroyComponents();

    /// Ties this component and AComponent, whoever owns them: when either is destroyed,
    /// the other is told by Notification with opRemove. Tying twice ties once.
    void FreeNotification(TComponent* AComponent);
    /// Undoes the tie.
    void RemoveFreeNotification(TComponent* AComponent);

    std::uint32_t ComponentState() const noexcept { return m_state; }
    bool isLoading() const noexcept { return (m_state & csLoading) != 0; }
    bool isDestroying() const noexcept { return (m_state & csDestroying) != 0; }
    /// Marks the component as being loaded (the form reader does, before it reads the
    /// component's record).
    void setLoading() noexcept { m_state |= csLoading; }
    void setInline() noexcept { m_state |= csInline; }

    /// The end-of-loading notice: the component drops its being-loaded mark and does
    /// its own finishing.
    virtual void Loaded();

    /// Whether the component has a parent component (a control's parent, a menu item's
    /// menu or item).
    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    /// Takes the component of the enclosing record as parent component: what that means
    /// is the class's business; the default takes none.
    virtual void SetParentComponent(TComponent* Value);
    /// Moves Child to position Order among this component's children.
    virtual void SetChildOrder(TComponent* Child, int Order);

    /// Design position of a non-visual component (low word X, high word Y), as the file
    /// gives it by Left and Top.
    std::int32_t DesignInfo() const noexcept { return m_designInfo; }
    void SetDesignInfo(std::int32_t value) noexcept { m_designInfo = value; }

    ComponentPeer* peer() const noexcept { return m_peer.get(); }
    void setPeer(std::unique_ptr<ComponentPeer> peer) noexcept { m_peer = std::move(peer); }

protected:
    /// Tells the peer, if any.
    void PropertyChanged(const TPropInfo& key) override;
    /// A component was inserted into or is being removed from this component's owner
    /// chain. The default clears the references this component keeps to a removed one
    /// and passes the notice on to the owned components that listen.
    virtual void Notification(TComponent* AComponent, TOperation Operation);
    /// Classes that react to notices (beyond keeping references) call this once; only
    /// listening components are told, so that an owner of many silent components adds
    /// and removes them in constant time.
    void listenToNotifications();
    /// First step of Free. Overrides take down what hangs on them, then call this one,
    /// which destroys what the component owns and leaves the owner's list.
    virtual void BeforeDestruction();

    void referenceKept() override;

private:
    void insert(TComponent* AComponent);
    void remove(TComponent* AComponent);
    void addListener(TComponent* AComponent);
    void rename(const String& NewName);
    void fileName(TComponent* AComponent);
    void unfileName(TComponent* AComponent);

    TComponent* m_owner = nullptr;
    String m_name;
    /// What a component holds of others. Most components own none and are tied to none:
    /// this part is made for those that do.
    struct Ties;
    Ties& ties();
    /// The ties as they stand, none when none were made.
    const Ties& seen() const noexcept;
    std::unique_ptr<Ties> m_ties;
    std::uint32_t m_state = 0;
    std::int32_t m_designInfo = 0;
    bool m_listening = false;
    std::unique_ptr<ComponentPeer> m_peer;
};

/// Frees a component when the pointer goes.
struct ComponentDeleter {
    void operator()(TComponent* component) const { TComponent::Free(component); }
};
template <class T>
using OwnedPtr = std::unique_ptr<T, ComponentDeleter>;

/// A component class with no members of its own yet: its record and its base's
/// constructor. A class that gains members is written out in full.
#define PLATFORM_COMPONENT_SHELL(Name, Base)                                             \
    class Name : public Base {                                                           \
        PLATFORM_CLASS(Base)                                                             \
    public:                                                                              \
        using Base::Base;                                                                \
    };

} // namespace platform
