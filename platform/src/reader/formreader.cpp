#include "platform/reader/formreader.h"

#include "platform/core/classregistry.h"
#include "platform/core/collection.h"
#include "platform/core/exceptions.h"
#include "platform/core/messages.h"
#include "platform/forms/application.h"
#include "platform/forms/datamodule.h"
#include "platform/forms/forms.h"
#include "platform/reader/pathresolver.h"
#include "platform/reader/pendingreferences.h"
#include "reader/formnames.h"
#include "platform/text/codepage.h"
#include "platform/text/strutils.h"

#include "formfile/messages.h"
#include "formfile/reader.h"
#include "formfile/textcodec.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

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

} // namespace

// The program's policy ------------------------------------------------------------------

const ReadPolicy& ReadPolicy::strict()
{
    static const ReadPolicy policy;
    return policy;
}

OwnedPtr<TComponent> ReadPolicy::classNotFound(std::string_view, TComponent&, const std::string& className) const
{
    throw EClassNotFound(formfile::formatMessage(msg::ClassNotFound, {className}));
}

bool ReadPolicy::readsAllProperties(const TComponent&) const { return false; }

bool ReadPolicy::readInheritedAsOrdinary(std::string_view) const { return false; }
void ReadPolicy::inheritedRecordRead(TComponent&) const {}

String ReadPolicy::nameTaken(std::string_view, const TComponent&, const String& name) const { return name; }

void ReadPolicy::propertyRefused(std::string_view, std::string_view, const formfile::Exception&, const EReadError& error) const
{
    throw error;
}

void ReadPolicy::handlerNotFound(std::string_view, std::string_view, const std::string&) const
{
    formfile::throwInvalidPropertyValue();
}

namespace {

/// The font charset whose text is in the code page of the machine that shows it.
constexpr int DefaultCharset = 1;

/// Adds the bytes of each 8-bit string that is not all ASCII in the value at the reader
/// to `text`, a line each; skips the value.
void addEightBitText(formfile::TReader& in, std::string& text, int depth)
{
    if (depth > formfile::MaxNestingDepth) formfile::throwInvalidStreamFormat();
    switch (const auto tag = in.NextValue()) {
    case formfile::vaString:
    case formfile::vaLString:
        in.ReadValue();
        if (const std::string_view bytes = in.readAnsiPayload(tag == formfile::vaLString); !formfile::isAscii(bytes))
            text.append(bytes).push_back('\n');
        return;
    case formfile::vaList:
        in.ReadValue();
        while (!in.EndOfList()) addEightBitText(in, text, depth + 1);
        in.ReadListEnd();
        return;
    case formfile::vaCollection:
        in.ReadValue();
        in.ReadCollection([] {}, [&](formfile::TReader&) {
            while (!in.EndOfList()) {
                in.readNameBytes();
                addEightBitText(in, text, depth + 1);
            }
        });
        return;
    default: in.SkipValue();
    }
}

/// The same for the object record at the reader, its properties and its children.
void addRecordText(formfile::TReader& in, std::string& text, int depth)
{
    if (depth > formfile::MaxNestingDepth) formfile::throwInvalidStreamFormat();
    in.ReadPrefix();
    in.readNameBytes();
    in.readNameBytes();
    while (!in.EndOfList()) {
        in.readNameBytes();
        addEightBitText(in, text, depth);
    }
    in.ReadListEnd();
    while (!in.EndOfList()) addRecordText(in, text, depth + 1);
    in.ReadListEnd();
}

/// The 8-bit strings of the skin from `position` on that are not all ASCII, a line
/// each: those of a skin that does not read as far as it reads.
std::string eightBitText(std::string_view skin, std::size_t position)
{
    std::string text;
    formfile::TReader in(skin, position);
    try {
        addRecordText(in, text, 0);
    } catch (const formfile::Exception&) {
        // The reader proper says what is wrong with the skin.
    }
    return text;
}

} // namespace

struct TFormReader::Impl {
    TReader in;
    const ReadPolicy& policy;
    /// The records open now, down to the one being read, and where a failure was noted.
    formfile::ErrorPlace place;
    TComponent* root = nullptr;
    std::vector<TComponent*> finished;  ///< components in the order their records ended
    std::vector<PendingReference> references;
    bool placeTaken = false;
    /// Whether the record whose properties are read is of a stand-in, which skips what
    /// its class does not publish, in the items of its collections too.
    bool readingStandIn = false;
    /// The code page of 8-bit strings, or AutoCodePage: then the strings of a record wait
    /// in `awaitingCharset` until its properties are read and its font's charset is known.
    const int codePage = ansiCodePage();
    struct EightBitString {
        TPersistent* object;
        const TPropInfo* prop;
        std::string_view bytes;
    };
    std::vector<EightBitString> awaitingCharset;
    /// With "auto", the code page of the default charset: the one that the text of the
    /// whole skin reads in most likely.
    int defaultCharsetPage = DefaultCodePage;

    /// What the paths of the records name; it may remember what each place among a
    /// class's records named.
    PathResolver resolver;
    /// The identifier last read for an integer type with a table (a colour, a cursor)
    /// and its number: a skin names the same few over and over.
    struct IdentGuess {
        const TTypeInfo* type = nullptr;
        std::string name;
        std::int32_t value = 0;
    } lastIdent;
    /// The bytes of the set last read for a set type, and its members: a skin writes the
    /// same few font styles and anchors over and over.
    struct SetGuess {
        const TTypeInfo* type = nullptr;
        std::string_view bytes;
        std::int64_t members = 0;
    } lastSet;

    /// The registered classes that records named, by the bytes of their names: a skin
    /// names the same few classes over and over.
    std::unordered_map<std::string, const ClassInfo*> classes;

    /// Where the skin is kept as stored, or null; and the number of records met.
    StoredForm* const stored;
    std::uint32_t recordsMet = 0;

    Impl(std::string_view data, const ReadPolicy& p) : in(data), policy(p), stored(p.storedForm()) {}

    /// The stored record of a component whose header ran from `start` to the position
    /// now; null when nothing is kept.
    StoredComponent* keepHeader(const TComponent& component, std::size_t start, std::size_t end, const TComponent* enclosing)
    {
        if (!stored) return nullptr;
        StoredComponent& kept = stored->add(&component);
        kept = StoredComponent{};
        kept.headerStart = static_cast<std::uint32_t>(start);
        kept.headerEnd = static_cast<std::uint32_t>(end);
        kept.order = recordsMet++;
        kept.enclosing = enclosing;
        kept.fromFile = true;
        return &kept;
    }

    const ClassInfo* classNamed(const std::string& className)
    {
        if (const auto it = classes.find(className); it != classes.end()) return it->second;
        const ClassInfo* cls = GetClass(fromUtf8(className));
        if (cls) classes.emplace(className, cls);
        return cls;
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
        Screen()->PendingReferences().dropRead(root);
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
        StoredComponent* kept = keepHeader(*Root, recordStart, in.Position(), nullptr);
        readProperties(*Root, *Root, false, kept);
        decodeInCharset(*Root);
        readChildren(*Root);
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
        // The component that the record makes, until its record has been read whole:
        // a failure on the way destroys it.
        OwnedPtr<TComponent> made;
        TComponent* component = nullptr;
        bool standIn = false;
        std::size_t headerEnd = 0;
        bool inheritedAsOrdinary = false;
        try {
            const formfile::Prefix prefix = in.ReadPrefix();
            const std::string className = in.ReadStr();
            place.objectPath.back() = in.ReadStr();
            headerEnd = in.Position();
            const String name = fromUtf8(place.objectPath.back());
            const ClassInfo* cls = classNamed(className);
            if (!cls || !cls->isComponent() || !cls->canCreate()) {
                made = policy.classNotFound(pathText(), *root, className);
                standIn = !policy.readsAllProperties(*made);
            }
            if (prefix.has(formfile::ffInherited) && !policy.readInheritedAsOrdinary(pathText())) {
                made.reset();
                standIn = false;
                component = root->FindComponent(name);
                if (!component) throw EReadError(formfile::formatMessage(msg::AncestorNotFound, {toUtf8(name)}));
            } else {
                inheritedAsOrdinary = prefix.has(formfile::ffInherited);
                if (!made) made.reset(cls->createComponent(root));
                component = made.get();
                component->setLoading();
                if (prefix.has(formfile::ffInline)) component->setInline();
                component->SetParentComponent(&parent);
                // Made with the root as its owner: a name that the root does not hold yet is free.
                if (root->FindComponent(name)) component->SetName(policy.nameTaken(pathText(), *root, name));
                else component->SetFreeName(name);
                if (prefix.has(formfile::ffChildPos)) parent.SetChildOrder(component, prefix.childPos);
            }
        } catch (...) {
            notePlace(recordStart, {});
            throw;
        }
        StoredComponent* kept = keepHeader(*component, recordStart, headerEnd, &parent);
        if (kept) kept->standIn = standIn;
        readProperties(*component, *component, standIn, kept);
        decodeInCharset(*component);
        readChildren(*component);
        static_cast<void>(made.release());
        finished.push_back(component);
        if (inheritedAsOrdinary) policy.inheritedRecordRead(*component);
        place.objectPath.pop_back();
    }

    std::string pathText() const { return place.objectText(); }

    // Property records ----------------------------------------------------------------

    /// The property records of `instance` (a component, or a collection item whose
    /// holder is the component of the record), up to and including their end marker.
    void readProperties(TPersistent& instance, TComponent& holder, bool standIn, StoredComponent* kept)
    {
        readingStandIn = standIn;
        std::vector<PathResolver::Place>* guessed = resolver.placesOf(instance.ClassType());
        for (std::size_t record = 0; !in.EndOfList(); ++record) {
            if (guessed && record == guessed->size()) guessed->emplace_back();
            const std::size_t start = in.Position();
            const bool taken = readProperty(instance, holder, standIn, guessed ? &(*guessed)[record] : nullptr);
            if (kept) {
                // The path is a length byte and its bytes; the value follows.
                const auto pathLength = static_cast<unsigned char>(in.data()[start]);
                StoredRecord& rec = kept->records.emplace_back();
                rec.start = static_cast<std::uint32_t>(start);
                rec.valueStart = static_cast<std::uint32_t>(start + 1 + pathLength);
                rec.end = static_cast<std::uint32_t>(in.Position());
                rec.skipped = !taken;
            }
        }
        in.ReadListEnd();
    }

    /// The name an error shows for the object whose property is read.
    static std::string errorName(const TPersistent& instance)
    {
        if (const auto* component = dynamicAs<TComponent>(&instance); component && !component->Name().empty())
            return toUtf8(component->Name());
        return toUtf8(instance.ClassName());
    }

    /// Reads one property record; false when its value was skipped rather than taken.
    bool readProperty(TPersistent& instance, TComponent& holder, bool standIn, PathResolver::Place* guess = nullptr)
    {
        const std::size_t recordStart = in.Position();
        // The path as the record in the same place of the last object of the class was
        // is well-formed, and names the same rows: only another one is checked.
        bool known = false;
        const std::string_view path = PathResolver::pathOf(in.readNameBytes(), guess, known);
        const std::size_t valueStart = in.Position();
        try {
            // A stand-in skips a record of a property that its class does not publish,
            // or of a part of one ("Style.BorderColor" where it has no Style).
            if (standIn && !instance.ClassType().findProperty(path.substr(0, path.find('.')))) {
                in.SkipValue();
                return false;
            }
            applyPath(instance, holder, path, guess, known);
            return true;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const formfile::Exception& e) {
            notePlace(recordStart, path);
            const EReadError error(formfile::formatMessage(formfile::msg::ErrorReading,
                                                           {errorName(instance), std::string("."), path, e.message()}));
            if (!dynamicAs<TComponent>(&instance)) throw error;
            policy.propertyRefused(pathText(), path, e, error);
            // The policy skips the record: the read goes on after its value.
            placeTaken = false;
            in.SetPosition(valueStart);
            in.SkipValue();
            return false;
        }
    }

    void applyPath(TPersistent& instance, TComponent& holder, std::string_view path, PathResolver::Place* guess, bool known)
    {
        const PathTarget target = PathResolver::resolve(instance, path, guess, known);
        if (!target.object) {
            in.SkipValue();
            throwInvalidPropertyPath();
        }
        if (target.row) {
            readValue(*target.object, holder, *target.row);
        } else if (target.own) {
            target.own->Read(*target.object, in);
        } else {
            in.SkipValue();
            throwPropertyDoesNotExist(target.missing);
        }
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
                std::string ident = in.ReadIdent();
                if (lastIdent.type == &type && lastIdent.name == ident) value = lastIdent.value;
                else if (type.identToInt(ident, value)) lastIdent = {&type, std::move(ident), value};
                else formfile::throwInvalidPropertyValue();
            } else {
                value = in.ReadInteger();
            }
            object.SetPropValue(prop, std::int64_t{value});
            return;
        }
        case tkChar:
        case tkWChar: {
            // A character is stored as a string of one, read in 8 bits as any string is:
            // in the ANSI code page (where two bytes may make one character). With "auto",
            // in that of the charset that the component's font has by now (a font is
            // stored before the characters), and again once its record is read.
            const std::size_t start = in.Position();
            std::string_view awaiting;
            String text = readText(awaiting);
            if (!awaiting.empty()) text = decodeCodePage(awaiting, charsetCodePage(holder));
            if (text.size() != 1) {
                in.SetPosition(start); // the writer always stores one character
                formfile::throwInvalidPropertyValue();
            }
            object.SetPropValue(prop, std::int64_t{text[0]});
            if (!awaiting.empty()) awaitingCharset.push_back({&object, &prop, awaiting});
            return;
        }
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
        case tkUString: {
            std::string_view awaiting;
            object.SetPropValue(prop, readText(awaiting));
            if (!awaiting.empty()) awaitingCharset.push_back({&object, &prop, awaiting});
            return;
        }
        case tkSet: {
            // Bytes that begin with those of the set read last for the type are that set
            // again: a set's record ends with its own end marker.
            const std::size_t start = in.Position();
            std::int64_t members = 0;
            if (lastSet.type == &type && in.data().substr(start).starts_with(lastSet.bytes)) {
                members = lastSet.members;
                in.SetPosition(start + lastSet.bytes.size());
            } else {
                members = in.ReadSet(type.Names);
                lastSet = {&type, in.data().substr(start, in.Position() - start), members};
            }
            object.SetPropValue(prop, members);
            return;
        }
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
            // A handler must be a published method of the root's class.
            if (const std::string handler = in.ReadIdent(); !root->ClassType().hasMethod(handler))
                policy.handlerNotFound(pathText(), prop.Name, handler);
            return;
        default:
            in.SkipValue();
            formfile::throwInvalidPropertyValue();
        }
    }

    /// A string value, or a character's. This is where the bytes of 8-bit strings become
    /// text: in the ANSI code page, or, with "auto", first in the default one and again
    /// once the charset of the component's font is known: then `awaiting` is set to the
    /// bytes (for text that is not all ASCII).
    String readText(std::string_view& awaiting)
    {
        const auto tag = in.NextValue();
        if (tag != formfile::vaString && tag != formfile::vaLString) return in.ReadString();
        const std::size_t start = in.Position();
        in.ReadValue();
        std::string_view bytes;
        try {
            bytes = in.readAnsiPayload(tag == formfile::vaLString);
        } catch (...) {
            in.SetPosition(start); // a value cut short is read as none, as ReadString reads it
            throw;
        }
        if (codePage != AutoCodePage) return decodeCodePage(bytes, codePage);
        if (!formfile::isAscii(bytes)) awaiting = bytes;
        return decodeCodePage(bytes, DefaultCodePage);
    }

    /// With "auto", the 8-bit strings of the component's record read anew in the code
    /// page of its font's charset; a character that is not one there keeps its reading.
    void decodeInCharset(TComponent& component)
    {
        if (awaitingCharset.empty()) return;
        const int charsetPage = charsetCodePage(component);
        if (charsetPage != DefaultCodePage)
            for (const EightBitString& s : awaitingCharset) {
                try {
                    const String text = decodeCodePage(s.bytes, charsetPage);
                    const TTypeKind kind = s.prop->PropType->Kind;
                    if (kind != tkChar && kind != tkWChar) s.object->SetPropValue(*s.prop, text);
                    else if (text.size() == 1) s.object->SetPropValue(*s.prop, std::int64_t{text[0]});
                } catch (const formfile::Exception&) {
                    // A value that its property refuses in this code page keeps the first reading.
                }
            }
        awaitingCharset.clear();
    }

    /// The code page of the charset of the component's font: its own, or that of the
    /// nearest control holding it that has a font (the form's for a menu item or a
    /// dialog).
    int charsetCodePage(const TComponent& component) const
    {
        const TComponent* source = &component;
        while (true) {
            const auto* control = dynamicAs<TControl>(source);
            if (control && control->ClassType().findRow(props::Font)) break;
            const TComponent* next = control && control->Parent() ? control->Parent() : source->GetParentComponent();
            if (!next || next == source) break;
            source = next;
        }
        if (source != root && !dynamicAs<TControl>(source)) source = root;
        const auto* control = dynamicAs<TControl>(source);
        if (!control) return defaultCharsetPage;
        const int charset = control->fontValues().Charset();
        return charset == DefaultCharset ? defaultCharsetPage : codePageOfCharset(charset);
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
                                  while (!in.EndOfList()) readProperty(*item, holder, readingStandIn);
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
        TPendingReferences& pending = Screen()->PendingReferences();
        for (const PendingReference& ref : references)
            if (!ref.resolve()) pending.add(ref);
        references.clear();
        pending.resolveAll();
        root->Loaded();
        for (TComponent* component : finished) component->Loaded();
    }
};

TFormReader::TFormReader(std::string_view data, const ReadPolicy& policy) : m_data(data), m_policy(policy) {}

TComponent* TFormReader::ReadRootComponent(TComponent* Root)
{
    Impl reader(m_data, m_policy);
    reader.root = Root;
    reader.resolver.remember(m_rememberPaths);
    if (reader.stored) reader.stored->setBytes(m_data);
    std::lock_guard lock(globalNameLock());
    try {
        reader.in.ReadSignature();
        if (reader.codePage == AutoCodePage) reader.defaultCharsetPage = detectCodePage(eightBitText(m_data, reader.in.Position()));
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

void ReadPropertyValue(TComponent& root, TComponent& component, std::string_view path, std::string_view value)
{
    TFormReader::Impl reader(value, ReadPolicy::strict());
    reader.root = &root;
    std::lock_guard lock(globalNameLock());
    reader.applyPath(component, component, path, nullptr, false);
    if (reader.in.Position() != value.size()) formfile::throwInvalidPropertyValue();
    reader.decodeInCharset(component);
    for (const PendingReference& ref : reader.references) {
        // A name that finds nothing would set none: an assignment means a component.
        const bool dotted = ref.name.find(u'.') != String::npos;
        if ((!dotted && !root.FindComponent(ref.name)) || !ref.resolve())
            throw EReadError(formfile::formatMessage(msg::ComponentNotFound, {toUtf8(ref.name)}));
    }
}

TComponent* ReadComponent(TCustomMemoryStream& Stream, TComponent* Instance, const ReadPolicy& policy)
{
    const std::string_view data = Stream.Memory().substr(static_cast<std::size_t>(Stream.Position()));
    TFormReader reader(data, policy);
    reader.ReadRootComponent(Instance);
    return Instance;
}

} // namespace platform
