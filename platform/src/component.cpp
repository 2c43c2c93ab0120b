/*
 * Keeps the ownership tree of components: an owner lists its components, each component points
 * back to its owner, and destroying the owner destroys them. insert() and remove() change both
 * sides of that link together, while InsertComponent() and RemoveComponent() add the notices that
 * travel down the tree.
 */
#include "platform/component.h"

#include "platform/classinfo.h"
#include "platform/exceptions.h"
#include "platform/messages.h"
#include "platform/modules.h"
#include "platform/strutils.h"

#include <algorithm>

namespace platform {

PLATFORM_CLASS_RECORD(TComponent, TPersistent, module::Classes)

TComponent::TComponent(TComponent* AOwner)
{
    // The owner sends its opInsert notice from here, before constructors of derived classes have
    // run, so receivers must not rely on the derived part.
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    m_state |= csDestroying;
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
            // Names are compared without regard to case among siblings. Skipping the component
            // itself allows a change from Edit1 to EDIT1.
            for (const TComponent* sibling : m_owner->m_components)
                if (sibling != this && SameText(sibling->m_name, NewName))
                    throw EComponentError(formfile::formatMessage(msg::DuplicateName, {toUtf8(NewName)}));
        }
    }
    m_name = NewName;
}

TComponent* TComponent::Components(int Index) const
{
    if (Index < 0 || Index >= ComponentCount())
        throw EListError(formfile::formatMessage(msg::ListIndexError, {Index}));
    return m_components[static_cast<std::size_t>(Index)];
}

int TComponent::ComponentIndex() const noexcept
{
    if (!m_owner) return -1;
    const auto& list = m_owner->m_components;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TComponent::SetComponentIndex(int Value)
{
    const int current = ComponentIndex();
    if (current < 0) return;
    auto& list = m_owner->m_components;
    // The list holds at least this component, so the upper bound is never negative. With A, B, C,
    // moving A to 9 clamps to 2; erasing gives B, C, and inserting at 2 gives B, C, A.
    const int target = std::clamp(Value, 0, static_cast<int>(list.size()) - 1);
    list.erase(list.begin() + current);
    list.insert(list.begin() + target, this);
}

TComponent* TComponent::FindComponent(std::u16string_view AName) const
{
    // Without this test an empty name would match the first unnamed component.
    if (AName.empty()) return nullptr;
    for (TComponent* component : m_components)
        if (SameText(component->m_name, AName)) return component;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* AComponent)
{
    if (AComponent->m_owner) AComponent->m_owner->RemoveComponent(AComponent);
    insert(AComponent);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent)
{
    if (AComponent->m_owner != this) return;
    // Sent before the link is cut, so the departing component is still in the list and gets the
    // notice too.
    Notification(AComponent, opRemove);
    remove(AComponent);
}

void TComponent::DestroyComponents()
{
    while (!m_components.empty()) {
        TComponent* last = m_components.back();
        // Out of the list first, so that its destruction does not come back here.
        remove(last);
        delete last;
    }
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation)
{
    // By index from the end: a notice may take components out of the list.
    for (std::size_t i = m_components.size(); i-- > 0;) {
        // The size is checked again because one notice may remove several components, leaving the
        // index past the end.
        if (i < m_components.size()) m_components[i]->Notification(AComponent, Operation);
    }
}

void TComponent::insert(TComponent* AComponent)
{
    m_components.push_back(AComponent);
    AComponent->m_owner = this;
}

void TComponent::remove(TComponent* AComponent)
{
    std::erase(m_components, AComponent);
    AComponent->m_owner = nullptr;
}

} // namespace platform
