#include "platform/reader/formreader.h"

#include "platform/core/classregistry.h"
#include "platform/core/collection.h"
#include "platform/core/exceptions.h"
#include "platform/core/messages.h"
#include "platform/forms/application.h"
#include "platform/forms/datamodule.h"
#include "platform/forms/forms.h"
#include "platform/text/strutils.h"

#include "formfile/messages.h"
#include "formfile/reader.h"

#include <algorithm>
#include <mutex>

namespace platform {

namespace {

using formfile::TReader;

/// The platform's global lock on component names, held while a skin is read.
std::recursive_mutex& globalNameLock()
{
    static std::recursive_mutex lock;
    return lock;
}

[[noreturn]] void throwPropertyDoesNotExist(std::string_view name)
{
    throw EReadError(formfile::formatMessage(formfile::msg::PropertyDoesNotExist, {std::string(name)}));
}

[[noreturn]] void throwInvalidPropertyPath()
{
    throw EReadError(std::string(formfile::msg::InvalidPropertyPath));
}

/// A property that names a component, set once the whole tree is read.
struct PendingReference {
    TComponent* root;     ///< the root of the read that met it
    TComponent* holder;   ///< the component whose record held it
    TPersistent* instance;
    const TPropInfo* prop;
    String name;
};

/// References with a dotted name that found nothing: they wait for a form or data
/// module of the name before the first dot, across reads.
std::vector<PendingReference>& globalPending()
{
    static std::vector<PendingReference> pending;
    return pending;
}

TComponent* formOrDataModuleNamed(std::u16string_view name)
{
    for (TCustomForm* form : Screen()->Forms())
        if (SameText(form->Name(), name)) return form;
    for (TDataModule* module : Screen()->DataModules())
        if (SameText(module->Name(), name)) return module;
    return nullptr;
}

/// Sets the reference when its component exists (and is of the property's class);
/// returns false when it is still to be found.
bool resolve(const PendingReference& ref)
{
    TComponent* found = nullptr;
    const std::size_t dot = ref.name.find(u'.');
    if (dot == String::npos) {
        found = ref.root->FindComponent(ref.name);
    } else {
        found = formOrDataModuleNamed(std::u16string_view(ref.name).substr(0, dot));
        std::size_t start = dot + 1;
        while (found) {
            const std::size_t next = ref.name.find(u'.', start);
            found = found->FindComponent(std::u16string_view(ref.name).substr(start, next == String::npos ? String::npos : next - start));
            if (next == String::npos) break;
            start = next + 1;
        }
        if (!found) return false;
    }
    // A component of another class than the property holds would be taken for one of
    // that class: such a name sets nothing.
    const TTypeInfo& type = *ref.prop->PropType;
    if (found && type.ClassType && !found->InheritsFrom(type.ClassType())) found = nullptr;
    ref.instance->SetPropValue(*ref.prop, static_cast<TObject*>(found));
    return true;
}

/// Forgets the references that wait on behalf of a component that goes away.
void forgetPendingReferences(const TComponent* component)
{
    std::erase_if(globalPending(), [component](const PendingReference& ref) {
        return ref.holder == component || ref.root == component;
    });
}

} // namespace

struct TFormReader::Impl {
    TReader in;
    const ReadLiberties& liberties;
    /// The records open now, down to the one being read, and where a failure was noted.
    formfile::ErrorPlace place;
    TComponent* root = nullptr;
    std::vector<TComponent*> finished;  ///< components in the order their records ended
    std::vector<PendingReference> references;
    bool placeTaken = false;

    Impl(std::string_view data, const ReadLiberties& l) : in(data), liberties(l) {}

    bool lenient() const noexcept { return liberties.report != nullptr; }
    void report(const std::string& line) const
    {
        if (liberties.report) liberties.report(liberties.context, line);
    }

    /// Notes where a failure happened, once: the innermost place wins.
    void notePlace(std::size_t offset, std::string_view propertyPath)
    {
        if (placeTaken) return;
        placeTaken = true;
        place.offset = offset;
        place.propertyPath = std::string(propertyPath);
    }

    /// The place for the error's report: a record that failed before its name was read
    /// is left out of the path.
    formfile::ErrorPlace errorPlace() const
    {
        formfile::ErrorPlace out = place;
        if (!out.objectPath.empty() && out.objectPath.back().empty()) out.objectPath.pop_back();
        return out;
    }

    /// Forgets the references of a failed read.
    void dropReferences()
    {
        references.clear();
        std::erase_if(globalPending(), [this](const PendingReference& ref) { return ref.root == root; });
    }

    // Root record ---------------------------------------------------------------------

    void readRoot(TComponent* Root)
    {
        root = Root;
        const std::size_t recordStart = in.Position();
        try {
            in.ReadPrefix();
            in.ReadStr(); // the root keeps its own class
            place.objectPath.push_back(in.ReadStr());
            Root->setLoading();
            nameRoot(fromUtf8(place.objectPath.back()));
        } catch (...) {
            notePlace(recordStart, {});
            throw;
        }
        readProperties(*Root, *Root);
        readChildren(*Root);
    }

    /// The name itself when it is not taken, else the first of name_1, name_2, ... that
    /// is not.
    template <class Taken>
    static String firstFreeName(const String& name, Taken taken)
    {
        String candidate = name;
        for (int k = 1; taken(candidate); ++k) candidate = name + u"_" + fromUtf8(std::to_string(k));
        return candidate;
    }

    void nameRoot(const String& name)
    {
        root->SetName(firstFreeName(name, [](const String& candidate) { return formOrDataModuleNamed(candidate) != nullptr; }));
    }

    // Object records ------------------------------------------------------------------

    void readChildren(TComponent& parent)
    {
        // Real skins nest a few levels; a crafted one must not exhaust the stack.
        if (place.objectPath.size() > static_cast<std::size_t>(formfile::MaxNestingDepth))
            formfile::throwInvalidStreamFormat();
        while (!in.EndOfList()) readChild(parent);
        in.ReadListEnd();
    }

    void readChild(TComponent& parent)
    {
        const std::size_t recordStart = in.Position();
        place.objectPath.emplace_back();
        TComponent* component = nullptr;
        bool created = false;
        bool standIn = false;
        try {
            const formfile::Prefix prefix = in.ReadPrefix();
            const std::string className = in.ReadStr();
            place.objectPath.back() = in.ReadStr();
            const String name = fromUtf8(place.objectPath.back());
            const ClassInfo* cls = GetClass(fromUtf8(className));
            if (!cls || !cls->isComponent() || !cls->canCreate()) {
                if (!liberties.makeStandIn)
                    throw EClassNotFound(formfile::formatMessage(msg::ClassNotFound, {className}));
                report(pathText() + ": class " + className + " is not carried; a placeholder stands in");
                standIn = true;
            }
            if (prefix.has(formfile::ffInherited) && !lenient()) {
                component = root->FindComponent(name);
                if (!component) throw EReadError(formfile::formatMessage(msg::AncestorNotFound, {toUtf8(name)}));
            } else {
                if (prefix.has(formfile::ffInherited)) report(pathText() + ": inherited record read as an ordinary one");
                component = standIn ? liberties.makeStandIn(liberties.context, root, className) : cls->createComponent(root);
                created = true;
                component->setLoading();
                if (prefix.has(formfile::ffInline)) component->setInline();
                component->SetParentComponent(&parent);
                component->SetName(lenient() ? freeName(name) : name);
                if (prefix.has(formfile::ffChildPos)) parent.SetChildOrder(component, prefix.childPos);
            }
        } catch (...) {
            notePlace(recordStart, {});
            if (created) TComponent::Free(component);
            throw;
        }
        try {
            readProperties(*component, *component, standIn);
            readChildren(*component);
        } catch (...) {
            if (created) TComponent::Free(component);
            throw;
        }
        finished.push_back(component);
        place.objectPath.pop_back();
    }

    /// A name that no component of the root has yet (the records of inline frames
    /// repeat the frame's names, which the frame owns, not the root).
    String freeName(const String& name) const
    {
        if (name.empty()) return name;
        const String free = firstFreeName(name, [this](const String& candidate) { return root->FindComponent(candidate) != nullptr; });
        if (free != name) report(pathText() + ": the name is taken; read as " + toUtf8(free));
        return free;
    }

    std::string pathText() const { return place.objectText(); }

    // Property records ----------------------------------------------------------------

    /// The property records of `instance` (a component, or a collection item whose
    /// holder is the component of the record), up to and including their end marker.
    void readProperties(TPersistent& instance, TComponent& holder, bool standIn = false)
    {
        while (!in.EndOfList()) readProperty(instance, holder, standIn);
        in.ReadListEnd();
    }

    /// The name an error shows for the object whose property is read.
    static std::string errorName(const TPersistent& instance)
    {
        if (const auto* component = dynamicAs<TComponent>(&instance); component && !component->Name().empty())
            return toUtf8(component->Name());
        return toUtf8(instance.ClassName());
    }

    void readProperty(TPersistent& instance, TComponent& holder, bool standIn)
    {
        const std::size_t recordStart = in.Position();
        const std::string path = in.ReadStr();
        const std::size_t valueStart = in.Position();
        try {
            if (standIn && !instance.ClassType().findProperty(path)) {
                in.SkipValue();
                return;
            }
            applyPath(instance, holder, path);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const formfile::Exception& e) {
            notePlace(recordStart, path);
            if (lenient() && dynamicAs<TComponent>(&instance)) {
                report(pathText() + "." + path + ": skipped (" + e.message() + ")");
                placeTaken = false;
                in.SetPosition(valueStart);
                in.SkipValue();
                return;
            }
            throw EReadError(formfile::formatMessage(formfile::msg::ErrorReading,
                                                     {errorName(instance), std::string("."), path, e.message()}));
        }
    }

    void applyPath(TPersistent& instance, TComponent& holder, std::string_view path)
    {
        TPersistent* object = &instance;
        std::size_t start = 0;
        for (std::size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.', start)) {
            const std::string_view part = path.substr(start, dot - start);
            const TPropInfo* prop = object->ClassType().findProperty(part);
            if (!prop) {
                // Offered whole to what the object streams by its own code.
                if (object->ReadOwnValue(path, in)) return;
                in.SkipValue();
                throwPropertyDoesNotExist(path);
            }
            PropValue value = prop->kind() == tkClass ? object->GetPropValue(*prop) : PropValue{};
            auto* held = std::get_if<TObject*>(&value);
            auto* next = held ? dynamicAs<TPersistent>(*held) : nullptr;
            if (!next) {
                in.SkipValue();
                throwInvalidPropertyPath();
            }
            object = next;
            start = dot + 1;
        }
        const std::string_view last = path.substr(start);
        if (const TPropInfo* prop = object->ClassType().findProperty(last)) {
            readValue(*object, holder, *prop);
            return;
        }
        if (object->ReadOwnValue(last, in)) return;
        in.SkipValue();
        throwPropertyDoesNotExist(last);
    }

    void readValue(TPersistent& object, TComponent& holder, const TPropInfo& prop)
    {
        if (prop.ReadOnly) {
            in.SkipValue();
            throw EPropReadOnly(std::string(formfile::msg::PropertyIsReadOnly));
        }
        const TTypeInfo& type = *prop.PropType;
        switch (type.Kind) {
        case tkInteger: {
            std::int32_t value = 0;
            if (in.NextValue() == formfile::vaIdent) {
                const std::string ident = in.ReadIdent();
                if (!type.identToInt(ident, value)) formfile::throwInvalidPropertyValue();
            } else {
                value = in.ReadInteger();
            }
            object.SetPropValue(prop, std::int64_t{value});
            return;
        }
        case tkChar:
        case tkWChar:
            object.SetPropValue(prop, std::int64_t{in.ReadChar()});
            return;
        case tkEnumeration: {
            const int value = type.enumValue(in.ReadIdent());
            if (value < 0) formfile::throwInvalidPropertyValue();
            object.SetPropValue(prop, std::int64_t{value});
            return;
        }
        case tkFloat:
            object.SetPropValue(prop, in.ReadFloat());
            return;
        case tkString:
        case tkLString:
        case tkWString:
        case tkUString:
            object.SetPropValue(prop, in.ReadString());
            return;
        case tkSet:
            object.SetPropValue(prop, std::int64_t{in.ReadSet(type.Names)});
            return;
        case tkInt64:
            object.SetPropValue(prop, in.ReadInt64());
            return;
        case tkClass:
            readObjectValue(object, holder, prop);
            return;
        case tkMethod:
            if (in.NextValue() == formfile::vaNil) {
                in.ReadValue();
                object.SetPropValue(prop, TMethod{});
                return;
            }
            if (lenient()) {
                report(pathText() + "." + std::string(prop.Name) + ": event handler " + in.ReadIdent() + " ignored");
                return;
            }
            // A handler must be a published method of the root's class.
            if (!root->ClassType().hasMethod(in.ReadIdent())) formfile::throwInvalidPropertyValue();
            return;
        default:
            in.SkipValue();
            formfile::throwInvalidPropertyValue();
        }
    }

    void readObjectValue(TPersistent& object, TComponent& holder, const TPropInfo& prop)
    {
        switch (in.NextValue()) {
        case formfile::vaNil:
            in.ReadValue();
            object.SetPropValue(prop, static_cast<TObject*>(nullptr));
            return;
        case formfile::vaCollection: {
            in.ReadValue();
            PropValue value = object.GetPropValue(prop);
            auto* held = std::get_if<TObject*>(&value);
            auto* collection = held ? dynamicAs<TCollection>(*held) : nullptr;
            if (!collection) {
                in.SetPosition(in.Position() - 1);
                in.SkipValue();
                formfile::throwInvalidPropertyValue();
            }
            in.ReadCollection([&] { collection->Clear(); },
                              [&](TReader&) {
                                  TCollectionItem* item = collection->Add();
                                  while (!in.EndOfList()) readProperty(*item, holder, false);
                              });
            return;
        }
        default: {
            const String name = fromUtf8(in.ReadIdent());
            references.push_back({root, &holder, &object, &prop, name});
            return;
        }
        }
    }

    // The end of the read -------------------------------------------------------------

    void finish()
    {
        for (const PendingReference& ref : references)
            if (!resolve(ref)) globalPending().push_back(ref);
        references.clear();
        std::erase_if(globalPending(), [](const PendingReference& ref) { return resolve(ref); });
        root->Loaded();
        for (TComponent* component : finished) component->Loaded();
    }
};

TFormReader::TFormReader(std::string_view data, ReadLiberties liberties) : m_data(data), m_liberties(liberties)
{
    componentDestroyedHook() = &forgetPendingReferences;
}

TComponent* TFormReader::ReadRootComponent(TComponent* Root)
{
    Impl reader(m_data, m_liberties);
    reader.root = Root;
    std::lock_guard lock(globalNameLock());
    try {
        reader.in.ReadSignature();
        reader.readRoot(Root);
        reader.finish();
    } catch (formfile::Exception& e) {
        reader.notePlace(reader.in.Position(), {});
        e.notePlace(reader.errorPlace());
        reader.dropReferences();
        throw;
    } catch (...) {
        reader.dropReferences();
        throw;
    }
    return Root;
}

TComponent* ReadComponent(TCustomMemoryStream& Stream, TComponent* Instance, const ReadLiberties& liberties)
{
    const std::string_view data = Stream.Memory().substr(static_cast<std::size_t>(Stream.Position()));
    TFormReader reader(data, liberties);
    reader.ReadRootComponent(Instance);
    return Instance;
}

} // namespace platform
