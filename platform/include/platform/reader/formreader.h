#pragma once
// The form reader: builds the component tree of a skin into an existing root. The
// root keeps its class and takes the root record's name (made unique among the forms
// and data modules) and properties; every child record becomes a component created by
// class name through the class registry, owned by the root, with the component of the
// enclosing record as its parent component.

#include "platform/core/component.h"
#include "platform/core/exceptions.h"
#include "platform/reader/storedform.h"
#include "platform/rtl/streams.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

namespace msg {
/// A component that an assignment or a reference names and the root does not hold.
inline constexpr std::string_view ComponentNotFound = "Component %s not found";
} // namespace msg

/// What the reader does where a skin departs from what the program accepts. Each hook
/// of this class fails as the program fails; a preview's policy overrides them to take
/// liberties instead. `where` names the record concerned by the object names from the
/// root down ("Form1.Panel1").
class ReadPolicy {
public:
    virtual ~ReadPolicy() = default;

    /// The policy of the program: every hook fails.
    static const ReadPolicy& strict();

    /// A record names a class that is not registered, or no class of components.
    /// Returns the component that stands in for the record (never null), made with
    /// `owner` as its owner; the reader gives it only the properties that its class
    /// publishes and skips the record's others. Here: EClassNotFound "Class %s not found".
    virtual OwnedPtr<TComponent> classNotFound(std::string_view where, TComponent& owner,
                                               const std::string& className) const;
    /// Whether a component that classNotFound made takes the record's properties as a
    /// component of a registered class does, each that it cannot take offered to
    /// propertyRefused; false (here) skips those that its class does not publish.
    virtual bool readsAllProperties(const TComponent& standIn) const;

    /// An inherited record. False (here) has it name a component that the root has
    /// already, EReadError "Ancestor for '%s' not found" when there is none; true has
    /// it read as an ordinary record.
    virtual bool readInheritedAsOrdinary(std::string_view where) const;
    /// An inherited record that readInheritedAsOrdinary had read as an ordinary one,
    /// read whole with its children: `component` is the component it made. Here:
    /// nothing.
    virtual void inheritedRecordRead(TComponent& component) const;

    /// A record's name that a component of the root bears already. Returns the name to
    /// give instead; here the name itself, which naming refuses with EComponentError
    /// "A component named %s already exists".
    virtual String nameTaken(std::string_view where, const TComponent& root, const String& name) const;

    /// A property record of a component that cannot be read: `cause` says why (no such
    /// property, a value the property does not take, ...), `error` is what the read
    /// fails with. Here: throws `error`. A policy that returns has the record skipped.
    virtual void propertyRefused(std::string_view where, std::string_view propertyPath,
                                 const formfile::Exception& cause, const EReadError& error) const;

    /// An event property names a handler that the root's class does not publish. Here:
    /// EReadError "Invalid property value", which fails the property record. A policy
    /// that returns has the handler ignored.
    virtual void handlerNotFound(std::string_view where, std::string_view property, const std::string& handler) const;

    /// Has the reads under this policy keep the skin as stored in `stored` (each
    /// component's header and records, see StoredForm), which must outlive them; null
    /// (the default) keeps nothing, as the program does.
    void keepStoredIn(StoredForm* stored) noexcept { m_stored = stored; }
    StoredForm* storedForm() const noexcept { return m_stored; }

private:
    StoredForm* m_stored = nullptr;
};

/// The name itself when `taken` says it is free, else the first of name_1, name_2, ...
/// that is.
template <class Taken>
String firstFreeName(const String& name, Taken taken)
{
    String candidate = name;
    for (int k = 1; taken(candidate); ++k) candidate = name + u"_" + fromUtf8(std::to_string(k));
    return candidate;
}

class TFormReader {
public:
    /// A reader over `data` (a whole skin, starting with its signature), which the
    /// policy steers where the skin departs from what the program accepts; the policy
    /// must outlive the reader.
    explicit TFormReader(std::string_view data, const ReadPolicy& policy = ReadPolicy::strict());

    /// Reads the signature and the root record into Root, then sets the references
    /// and sends Loaded to every component read. Holds the global lock on component
    /// names from the signature to the end. On failure the component of the failing
    /// record and those of its enclosing records are destroyed (never Root), the rest
    /// stay without Loaded, and Root's unresolved references are dropped. The error
    /// carries where it happened: the names of the records down to the failing one,
    /// the failing property path and the offset in the data. A reference to a
    /// component of a form or data module that is not there yet waits for a later
    /// read, kept by the screen (TScreen::PendingReferences).
    TComponent* ReadRootComponent(TComponent* Root);

    /// Whether the reader remembers, for each place among a class's records, the path
    /// the last object of the class had there and the rows it named, and takes them
    /// again for the same path (on by default); off, every path is looked up anew. Both
    /// read the same tree.
    void rememberPaths(bool on) noexcept { m_rememberPaths = on; }

private:
    struct Impl;
    friend void ReadPropertyValue(TComponent&, TComponent&, std::string_view, std::string_view);
    std::string_view m_data;
    const ReadPolicy& m_policy;
    bool m_rememberPaths = true;
};

/// Applies one property record to `component` (the root or a component it owns) as a
/// read applies the records of a skin: `path` as a record names it, `value` a whole
/// value in stored form. References are set at once: a name that finds no component
/// fails with "Component %s not found". Errors are the reader's own, not wrapped
/// ("Property Foo does not exist", "Invalid property value", ...).
void ReadPropertyValue(TComponent& root, TComponent& component, std::string_view path, std::string_view value);

/// Reads the stream from its position into Instance as the root (the stream's
/// ReadComponent), steered by the policy (the program's by default); returns Instance.
TComponent* ReadComponent(TCustomMemoryStream& Stream, TComponent* Instance,
                          const ReadPolicy& policy = ReadPolicy::strict());

} // namespace platform
