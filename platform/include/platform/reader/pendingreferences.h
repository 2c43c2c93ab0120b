#pragma once
// References that a read could not set: a property that names a component of a form or
// data module that is not there yet ("Form2.Edit1"). They wait across reads, kept by
// the screen, until a later read makes what they name.

#include "platform/core/component.h"
#include "platform/core/typinfo.h"
#include "platform/text/ustring.h"

#include <vector>

namespace platform {

/// A property that names a component, set once the whole tree is read.
struct PendingReference {
    TComponent* root;     ///< the root of the read that met it
    TComponent* holder;   ///< the component whose record held it
    TPersistent* instance;
    const TPropInfo* prop;
    String name;

    /// Sets the reference when its component exists (and is of the property's class;
    /// another class sets nil); false when it is still to be found.
    bool resolve() const;
};

/// The references left pending by earlier reads. Each is forgotten when its holder or
/// the root of its read is destroyed: the store is tied to them (FreeNotification). No
/// class a skin can name: it has no class record of its own.
class TPendingReferences : public TComponent {
public:
    TPendingReferences() : TComponent(nullptr) {}

    /// Keeps a reference that did not resolve.
    void add(const PendingReference& reference);
    /// Sets every kept reference that resolves now and forgets it.
    void resolveAll();
    /// Forgets the references of the read into `root` (a read that failed).
    void dropRead(const TComponent* root);
    bool empty() const noexcept { return m_references.empty(); }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void tie(TComponent* component);
    /// Unties the components that no kept reference needs any more.
    void untieUnused();

    std::vector<PendingReference> m_references;
    std::vector<TComponent*> m_tied; ///< the holders and roots of the kept references
};

} // namespace platform
