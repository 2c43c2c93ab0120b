#pragma once
// TComponent: a named object with an owner and an ordered list of the components it
// owns. The owner destroys what it owns; a destroyed component leaves its owner's
// list. (Where a control is shown, its parent, is a separate relation of TControl.)

#include "platform/classinfo.h"
#include "platform/persistent.h"
#include "platform/ustring.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

enum TOperation { opInsert, opRemove };

enum TComponentStateFlag : std::uint32_t {
    csLoading = 1u << 0,
    csReading = 1u << 1,
    csDestroying = 1u << 2,
};

class TComponent : public TPersistent {
    PLATFORM_CLASS_INFO
public:
    /// A component without a name; AOwner, when given, appends it to its list.
    explicit TComponent(TComponent* AOwner);
    /// Destroys every owned component (the last first) and leaves the owner's list.
    ~TComponent() override;

    TComponent* Owner() const noexcept { return m_owner; }
    const String& Name() const noexcept { return m_name; }
    /// Renames the component. The name it already bears (same characters, same case)
    /// changes nothing; an empty name is always accepted; otherwise a name that is no
    /// identifier fails with EComponentError "''%s'' is not a valid component name", and
    /// one that another component of the same owner bears (ASCII letters folded) with
    /// EComponentError "A component named %s already exists".
    virtual void SetName(const String& NewName);

    int ComponentCount() const noexcept { return static_cast<int>(m_components.size()); }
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

    std::uint32_t ComponentState() const noexcept { return m_state; }

protected:
    /// A component was inserted into or is being removed from this component's owner
    /// chain. The default passes the notice on to every owned component.
    virtual void Notification(TComponent* AComponent, TOperation Operation);

private:
    void insert(TComponent* AComponent);
    void remove(TComponent* AComponent);

    TComponent* m_owner = nullptr;
    String m_name;
    std::vector<TComponent*> m_components;
    std::uint32_t m_state = 0;
};

/// A component class with no members of its own yet: its record and its base's
/// constructor. A class that gains members is written out in full.
#define PLATFORM_COMPONENT_SHELL(Name, Base)                                             \
    class Name : public Base {                                                           \
        PLATFORM_CLASS_INFO                                                              \
    public:                                                                              \
        using Base::Base;                                                                \
    };

} // namespace platform
