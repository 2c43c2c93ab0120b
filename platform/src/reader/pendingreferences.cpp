/*
 * Keeps component references that were read by name until the named component can be found, then
 * sets it into the property. resolveAll retries the waiting references and drops the settled ones;
 * dropRead discards those of one root. A reference only points at its holder and root, so both are
 * tied through FreeNotification, and Notification removes the reference when either is destroyed.
 */
#include "platform/reader/pendingreferences.h"

#include "platform/forms/application.h"
#include "platform/forms/datamodule.h"
#include "platform/forms/forms.h"
#include "platform/text/strutils.h"
#include "reader/formnames.h"

#include <algorithm>

namespace platform {

// Forms are searched first, so a form wins over a data module of the same name.
TComponent* formOrDataModuleNamed(std::u16string_view name)
{
    for (TCustomForm* form : Screen()->Forms())
        if (SameText(form->Name(), name)) return form;
    for (TDataModule* module : Screen()->DataModules())
        if (SameText(module->Name(), name)) return module;
    return nullptr;
}

// True means settled, false means keep waiting. A name without a dot is settled even when root has
// no such component, and then sets null; a dotted one waits until each part is found.
// DataModule1.Query1 takes the first 11 characters as the module and looks in it for the rest,
// from position 12.
bool PendingReference::resolve() const
{
    TComponent* found = nullptr;
    const std::size_t dot = name.find(u'.');
    if (dot == String::npos) {
        found = root->FindComponent(name);
    } else {
        found = formOrDataModuleNamed(std::u16string_view(name).substr(0, dot));
        std::size_t start = dot + 1;
        while (found) {
            const std::size_t next = name.find(u'.', start);
            found = found->FindComponent(std::u16string_view(name).substr(start, next == String::npos ? String::npos : next - start));
            if (next == String::npos) break;
            start = next + 1;
        }
        if (!found) return false;
    }
    // A component of another class than the property holds would be taken for one of
    // that class: such a name sets nothing.
    const TTypeInfo& type = *prop->PropType;
    if (found && type.ClassType && !found->InheritsFrom(type.ClassType())) found = nullptr;
    instance->SetPropValue(*prop, static_cast<TObject*>(found));
    return true;
}

void TPendingReferences::add(const PendingReference& reference)
{
    m_references.push_back(reference);
    tie(reference.holder);
    tie(reference.root);
}

void TPendingReferences::resolveAll()
{
    if (m_references.empty()) return;
    std::erase_if(m_references, [](const PendingReference& ref) { return ref.resolve(); });
    // Has to follow the erasing, because the references still in the list decide who stays tied.
    untieUnused();
}

void TPendingReferences::dropRead(const TComponent* root)
{
    if (m_references.empty()) return;
    std::erase_if(m_references, [root](const PendingReference& ref) { return ref.root == root; });
    untieUnused();
}

void TPendingReferences::Notification(TComponent* AComponent, TOperation Operation)
{
    // A component that goes away takes the references that wait on its behalf along.
    if (Operation == opRemove && AComponent->isDestroying()) {
        std::erase_if(m_references, [AComponent](const PendingReference& ref) {
            return ref.holder == AComponent || ref.root == AComponent;
        });
        // Left in m_tied, the pointer would reach RemoveFreeNotification in a later untieUnused,
        // after the component is gone.
        std::erase(m_tied, AComponent);
    }
    TComponent::Notification(AComponent, Operation);
}

// Registers a component once however many references share it, so one RemoveFreeNotification
// undoes it.
void TPendingReferences::tie(TComponent* component)
{
    if (std::find(m_tied.begin(), m_tied.end(), component) != m_tied.end()) return;
    m_tied.push_back(component);
    FreeNotification(component);
}

void TPendingReferences::untieUnused()
{
    std::erase_if(m_tied, [this](TComponent* component) {
        const bool used = std::any_of(m_references.begin(), m_references.end(), [component](const PendingReference& ref) {
            return ref.holder == component || ref.root == component;
        });
        if (!used) RemoveFreeNotification(component);
        return !used;
    });
}

} // namespace platform
