/*
 * Ties components into an ownership tree in which an owner lists, names, notifies and destroys
 * what it owns. The lists live in Ties, made on the first write; reads go through seen, which
 * gives a shared empty set when there is none. Joining and leaving pass through insert and remove,
 * which keep the list, the name index, the listeners and m_owner in step. Notices run down from an
 * owner to its listeners, while FreeNotification links components across owners. BeforeDestruction
 * undoes these ties, ahead of the destructor or from it.
 */
#include "platform/core/component.h"

#include "nameindex.h"

#include "platform/core/classinfo.h"
#include "platform/core/exceptions.h"
#include "platform/core/messages.h"
#include "platform/core/modulenames.h"
#include "platform/core/stdtypes.h"
#include "platform/text/strutils.h"

#include "formfile/reader.h"
#include "formfile/skinwriter.h"

#include <algorithm>

namespace platform {

namespace {
inline constexpr TPropInfo ComponentProperties[] = {
    // Written in the object header, never as a property; a Name record still renames.
    notStored(customProp(
        "Name", types::UnicodeString,
        [](const TPersistent& self, const TPropInfo&) -> PropValue { return static_cast<const TComponent&>(self).Name(); },
        [](TPersistent& self, const TPropInfo&, const PropValue& value) {
            static_cast<TComponent&>(self).SetName(std::get<String>(value));
        })),
    props::Tag,
};
/// The design position of a non-visual component, a word of its design information
/// each (controls publish Left and Top, whose rows win before these are asked): the
/// word at `Shift`, written as a signed 16-bit number.
template <int Shift>
void readDesignWord(TPersistent& self, formfile::TReader& reader)
{
    auto& component = static_cast<TComponent&>(self);
    const auto info = static_cast<std::uint32_t>(component.DesignInfo());
    const std::uint32_t word = static_cast<std::uint32_t>(reader.ReadInteger()) & 0xFFFFu;
    // Replaces one word and leaves the other. With information 0x00200010, reading Left as -8
    // gives the word 0xFFF8 and stores 0x0020FFF8, so Top stays 32.
    component.SetDesignInfo(static_cast<std::int32_t>((info & ~(0xFFFFu << Shift)) | (word << Shift)));
}

template <int Shift>
bool writeDesignWord(const TPersistent& self, formfile::compiler::SkinWriter& out)
{
    const auto info = static_cast<std::uint32_t>(static_cast<const TComponent&>(self).DesignInfo());
    // The cast restores the sign: 0xFFF8 is written as -8, not 65528.
    out.writeInteger(static_cast<std::int16_t>(info >> Shift));
    return true;
}

inline constexpr TOwnValue ComponentOwnValues[] = {
    {"Left", readDesignWord<0>, writeDesignWord<0>},
    {"Top", readDesignWord<16>, writeDesignWord<16>},
};

} // namespace

PLATFORM_CLASS_RECORD(TComponent, module::Classes, ComponentProperties, 0, {.ownValues = ComponentOwnValues})

struct TComponent::Ties {
    std::vector<TComponent*> components;
    /// Owned components that want notices, in list order of their joining.
    std::vector<TComponent*> listeners;
    /// Components tied to this one by FreeNotification.
    std::vector<TComponent*> freeNotifies;
    /// Owned components by the ASCII-case-folded hash of their names.
    NameIndex names;
};

TComponent::TComponent(TComponent* AOwner)
{
    // Runs before the constructor of a derived class, so whoever handles the owner's opInsert
    // notice cannot rely on the derived part yet.
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    // The flag shows that Free has already done this; a component deleted directly does it here,
    // when its derived part is gone.
    if (!(m_state & csDestroying)) TComponent::BeforeDestruction();
}

void TComponent::Free(TComponent* component)
{
    if (!component) return;
    // Called while the object is still whole, so the notices concern a complete component.
    component->BeforeDestruction();
    delete component;
}

void TComponent::BeforeDestruction()
{
    m_state |= csDestroying;
    // Those tied to it hear of its end first, each once.
    while (!seen().freeNotifies.empty()) {
        TComponent* other = seen().freeNotifies.back();
        // Untied first, on both sides: this shortens the list, so the loop ends, and neither keeps
        // a pointer to the other.
        RemoveFreeNotification(other);
        other->Notification(this, opRemove);
    }
    m_peer.reset();
    DestroyComponents();
    if (m_owner) m_owner->RemoveComponent(this);
}

void TComponent::SetName(const String& NewName)
{
    if (NewName == m_name) return;
    if (!NewName.empty()) {
        if (!IsValidIdent(NewName))
            throw EComponentError(formfile::formatMessage(msg::InvalidName, {toUtf8(NewName)}));
        if (m_owner) {
            bool taken = false;
            // Siblings are compared without regard to case, and the component itself is left out,
            // so button1 may become Button1.
            m_owner->seen().names.find(AsciiCaseHash{}(std::u16string_view(NewName)), [&](const TComponent* other) {
                return taken = other != this && SameText(other->m_name, NewName);
            });
            if (taken) throw EComponentError(formfile::formatMessage(msg::DuplicateName, {toUtf8(NewName)}));
        }
    }
    rename(NewName);
}

// Skips the test for a taken name, so siblings may share one; FindComponent then picks the first
// listed.
void TComponent::SetFreeName(const String& NewName)
{
    if (NewName == m_name) return;
    if (!NewName.empty() && !IsValidIdent(NewName))
        throw EComponentError(formfile::formatMessage(msg::InvalidName, {toUtf8(NewName)}));
    rename(NewName);
}

void TComponent::rename(const String& NewName)
{
    // The index is keyed by the hash of the current name, so the entry must come out before m_name
    // changes; otherwise unfileName would search under the wrong hash and leave a stale entry.
    if (m_owner) m_owner->unfileName(this);
    m_name = NewName;
    if (m_owner) m_owner->fileName(this);
}

TComponent* TComponent::Components(int Index) const
{
    if (Index < 0 || Index >= ComponentCount())
        throw EListError(formfile::formatMessage(msg::ListIndexError, {Index}));
    return seen().components[static_cast<std::size_t>(Index)];
}

int TComponent::ComponentIndex() const noexcept
{
    if (!m_owner) return -1;
    const auto& list = m_owner->seen().components;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TComponent::SetComponentIndex(int Value)
{
    const int current = ComponentIndex();
    if (current < 0) return;
    auto& list = m_owner->ties().components;
    // The position is counted after the removal: in A, B, C, D, moving A to 2 gives B, C, A, D.
    // The highest target, 3, is the end of the shortened list.
    const int target = std::clamp(Value, 0, static_cast<int>(list.size()) - 1);
    list.erase(list.begin() + current);
    list.insert(list.begin() + target, this);
}

TComponent* TComponent::FindComponent(std::u16string_view AName) const
{
    if (AName.empty()) return nullptr;
    TComponent* found = nullptr;
    bool several = false;
    // Stops at the second match, which is enough to know that the order of the list must decide.
    seen().names.find(AsciiCaseHash{}(AName), [&](TComponent* component) {
        if (!SameText(component->m_name, AName)) return false;
        several = found != nullptr;
        found = component;
        return several;
    });
    if (several) {
        // Several bear the name (InsertComponent makes no name test): the first listed.
        for (TComponent* component : seen().components)
            if (SameText(component->m_name, AName)) return component;
    }
    return found;
}

void TComponent::InsertComponent(TComponent* AComponent)
{
    // The old owner sends its opRemove first, so the component is not left listed by both.
    if (AComponent->m_owner) AComponent->m_owner->RemoveComponent(AComponent);
    insert(AComponent);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent)
{
    if (AComponent->m_owner != this) return;
    // Sent while the component is still listed and owned, so it hears the notice itself if it
    // listens.
    Notification(AComponent, opRemove);
    remove(AComponent);
}

void TComponent::DestroyComponents()
{
    // The list is read again on each turn, because destroying one component may remove others.
    while (!seen().components.empty()) {
        TComponent* last = seen().components.back();
        // Out of the list first, so that its destruction does not come back here.
        remove(last);
        Free(last);
    }
}

void TComponent::FreeNotification(TComponent* AComponent)
{
    if (!AComponent || AComponent == this) return;
    auto& tied = ties().freeNotifies;
    // Both sides' lists are changed together, so looking in this one is enough.
    if (std::find(tied.begin(), tied.end(), AComponent) != tied.end()) return;
    tied.push_back(AComponent);
    AComponent->ties().freeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent)
{
    if (m_ties) std::erase(m_ties->freeNotifies, AComponent);
    if (AComponent->m_ties) std::erase(AComponent->m_ties->freeNotifies, this);
}

void TComponent::PropertyChanged(const TPropInfo& key)
{
    // The notice ends at the component: it goes to the peer, not on to a keeper.
    if (m_peer) m_peer->propertyChanged(key);
}

void TComponent::Loaded() { m_state &= ~csLoading; }

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::SetChildOrder(TComponent*, int) {}

void TComponent::Notification(TComponent* AComponent, TOperation Operation)
{
    // The component's own kept references to the leaving one go first, then the listeners are
    // told.
    if (Operation == opRemove && AComponent != this) clearObjectValues(AComponent);
    // By index from the end: a notice may take components out of the list.
    for (std::size_t i = seen().listeners.size(); i-- > 0;) {
        if (i < seen().listeners.size()) seen().listeners[i]->Notification(AComponent, Operation);
    }
}

void TComponent::listenToNotifications()
{
    if (m_listening) return;
    m_listening = true;
    // Without an owner the flag alone is set; insert reads it when the component joins one.
    if (m_owner) m_owner->addListener(this);
}

void TComponent::referenceKept() { listenToNotifications(); }

void TComponent::addListener(TComponent* AComponent)
{
    auto& listeners = ties().listeners;
    if (std::find(listeners.begin(), listeners.end(), AComponent) == listeners.end()) listeners.push_back(AComponent);
    // An owner passes notices on only when its own owner tells it.
    listenToNotifications();
}

void TComponent::fileName(TComponent* AComponent)
{
    if (!AComponent->m_name.empty()) ties().names.insert(AsciiCaseHash{}(std::u16string_view(AComponent->m_name)), AComponent);
}

void TComponent::unfileName(TComponent* AComponent)
{
    if (m_ties && !AComponent->m_name.empty()) m_ties->names.erase(AsciiCaseHash{}(std::u16string_view(AComponent->m_name)), AComponent);
}

int TComponent::ComponentCount() const noexcept { return m_ties ? static_cast<int>(m_ties->components.size()) : 0; }

TComponent::Ties& TComponent::ties()
{
    if (!m_ties) m_ties = std::make_unique<Ties>();
    return *m_ties;
}

const TComponent::Ties& TComponent::seen() const noexcept
{
    // Shared by components without ties, and const, so that reading allocates no Ties.
    static const Ties none;
    return m_ties ? *m_ties : none;
}

void TComponent::insert(TComponent* AComponent)
{
    ties().components.push_back(AComponent);
    AComponent->m_owner = this;
    fileName(AComponent);
    if (AComponent->m_listening) addListener(AComponent);
}

void TComponent::remove(TComponent* AComponent)
{
    // The last is the usual one to go (destruction runs from the end).
    if (m_ties) {
        auto& list = m_ties->components;
        if (!list.empty() && list.back() == AComponent) list.pop_back();
        else std::erase(list, AComponent);
        if (AComponent->m_listening) std::erase(m_ties->listeners, AComponent);
    }
    unfileName(AComponent);
    AComponent->m_owner = nullptr;
}

} // namespace platform
