#include "platform/writer/formwriter.h"

#include "platform/forms/forms.h"
#include "platform/writer/propertypath.h"
#include "platform/writer/valuecodec.h"

#include "formfile/reader.h"
#include "formfile/skinwriter.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace platform {

using formfile::compiler::SkinWriter;

namespace {

std::uint64_t fingerprintOf(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

/// The value that the model holds now for what a path names, in the writer's form;
/// false when it holds none (a handler, a value of the class's own code that it does not
/// keep or holds none of, nothing).
bool currentValue(const PathTarget& target, const TComponent& root, std::string& bytes)
{
    if (!target.object) return false;
    SkinWriter out(16);
    if (target.row) {
        if (!writePropertyValue(out, *target.row, target.object->GetPropValue(*target.row), root)) return false;
    } else if (!target.own || !target.own->Write || !target.own->Write(*target.object, out)) {
        return false;
    }
    bytes = out.take();
    return true;
}

/// Whether the model holds nothing (nil) where the file named something: a reference to
/// a component of another form, or to one that the read did not find. The model does
/// not hold the name, so the record keeps it as it stood.
bool unresolvedReference(std::string_view modelValue, std::string_view storedValue)
{
    const auto nil = static_cast<char>(formfile::vaNil);
    return modelValue.size() == 1 && modelValue[0] == nil && !storedValue.empty() && storedValue[0] != nil;
}

bool sameTarget(const void* object, const void* row, const void* own, const WrittenValue& value)
{
    return object == value.object && row == value.row && own == value.own;
}

/// The components of the tree, by the component whose record holds theirs: those read
/// in the order of their records, those made by code after them in their owner's order.
using Children = std::unordered_map<const TComponent*, std::vector<const TComponent*>>;

Children childrenOf(const TComponent& root, const StoredForm* stored)
{
    std::vector<const TComponent*> all;
    for (int i = 0; i < root.ComponentCount(); ++i) all.push_back(root.Components(i));
    const auto inTree = [&](const TComponent* c) {
        return c == &root || (c && c->Owner() == &root);
    };
    const auto orderOf = [&](const TComponent* c) -> std::uint64_t {
        const StoredComponent* kept = stored ? stored->find(c) : nullptr;
        return kept && kept->fromFile ? kept->order : std::uint64_t{1} << 40;
    };
    std::stable_sort(all.begin(), all.end(), [&](const TComponent* a, const TComponent* b) { return orderOf(a) < orderOf(b); });
    Children children;
    for (const TComponent* c : all) {
        const StoredComponent* kept = stored ? stored->find(c) : nullptr;
        const TComponent* holder = kept && kept->fromFile ? kept->enclosing : c->GetParentComponent();
        if (!inTree(holder)) holder = &root;
        children[holder].push_back(c);
    }
    return children;
}

class TreeWriter {
public:
    TreeWriter(const TComponent& root, const StoredForm* stored, WriteMode mode)
        : m_root(root), m_stored(stored), m_mode(mode), m_out(4096)
    {
    }

    /// The signature, then the record of `top` (the root or a component of its tree)
    /// with the records inside it.
    std::string write(const TComponent& top)
    {
        m_children = childrenOf(m_root, m_stored);
        m_out.writeSignature();
        writeComponent(top);
        return m_out.take();
    }

    /// A record to write: its place in the class's order and its bytes (path and value).
    struct Out {
        std::pair<int, int> order;
        std::string bytes;
    };

    std::vector<Out> records(const TComponent& component)
    {
        return records(component, m_stored ? m_stored->find(&component) : nullptr);
    }

private:
    void writeComponent(const TComponent& component)
    {
        const StoredComponent* kept = m_stored ? m_stored->find(&component) : nullptr;
        writeHeader(component, kept && kept->fromFile ? kept : nullptr);
        for (const Out& record : records(component, kept)) append(record.bytes);
        m_out.writeEndMarker();
        if (const auto it = m_children.find(&component); it != m_children.end())
            for (const TComponent* child : it->second) writeComponent(*child);
        m_out.writeEndMarker();
    }

    void append(std::string_view bytes)
    {
        for (const char byte : bytes) m_out.writeByte(static_cast<std::uint8_t>(byte));
    }

    /// The header as it stood while the name is the same; otherwise the flags and the
    /// class name that it had, with the name the component bears now.
    void writeHeader(const TComponent& component, const StoredComponent* kept)
    {
        formfile::Prefix prefix;
        std::string className = toUtf8(component.ClassName());
        const std::string name = toUtf8(component.Name());
        if (kept) {
            const std::string_view header = m_stored->slice(kept->headerStart, kept->headerEnd);
            formfile::TReader in(header);
            prefix = in.ReadPrefix();
            className = in.ReadStr();
            const std::string storedName = in.ReadStr();
            const bool sameName = name == kept->nameAtLoad || (kept->nameAtLoad.empty() && name == storedName);
            if (sameName && (m_mode == WriteMode::Stored || writerForm(header, prefix))) {
                append(header);
                return;
            }
        } else if (component.ComponentState() & csInline) {
            prefix.flags = formfile::ffInline;
        }
        if (prefix.flags) {
            m_out.writeByte(static_cast<std::uint8_t>(0xF0 | prefix.flags));
            if (prefix.has(formfile::ffChildPos)) m_out.writeInteger(prefix.childPos);
        }
        m_out.writeName(className);
        m_out.writeName(name);
    }

    /// Whether a header is as the writer writes it: a prefix byte only with a flag, the
    /// child position in its smallest integer.
    static bool writerForm(std::string_view header, const formfile::Prefix& prefix)
    {
        const bool hasPrefix = !header.empty() && static_cast<unsigned char>(header[0]) >= 0xF0;
        if (hasPrefix != (prefix.flags != 0)) return false;
        if (!prefix.has(formfile::ffChildPos)) return true;
        SkinWriter position(8);
        position.writeInteger(prefix.childPos);
        return header.substr(1).starts_with(position.take());
    }

    static std::string record(std::string_view path, std::string_view value)
    {
        std::string bytes(1, static_cast<char>(path.size()));
        bytes.append(path);
        bytes.append(value);
        return bytes;
    }

    /// Puts a record before the first one that the class's order puts after it.
    static void insertInOrder(std::vector<Out>& out, Out record)
    {
        const auto at = std::find_if(out.begin(), out.end(), [&](const Out& o) { return o.order > record.order; });
        out.insert(at, std::move(record));
    }

    std::vector<Out> records(const TComponent& component, const StoredComponent* kept)
    {
        std::vector<WrittenValue> now;
        storedValues(component, m_root, now);
        std::vector<bool> written(now.size(), false);
        std::vector<bool> inFile(now.size(), false);
        const auto findNow = [&](const PathTarget& target) -> std::ptrdiff_t {
            for (std::size_t i = 0; i < now.size(); ++i)
                if (sameTarget(target.object, target.row, target.own, now[i])) return static_cast<std::ptrdiff_t>(i);
            return -1;
        };
        std::vector<StoredComponent::Replaced> replaced = kept ? kept->replaced : std::vector<StoredComponent::Replaced>{};
        const auto takeReplaced = [&](const PathTarget& target) -> const StoredComponent::Replaced* {
            for (const auto& r : replaced)
                if ((target.row || target.own) && r.object == target.object && r.row == target.row && r.own == target.own)
                    return &r;
            return nullptr;
        };
        std::vector<bool> replacedUsed(replaced.size(), false);

        std::vector<Out> out;
        std::pair<int, int> order{-1, -1};
        const bool fromFile = kept && kept->fromFile;
        auto& self = const_cast<TComponent&>(component);
        for (const StoredRecord& rec : fromFile ? kept->records : std::vector<StoredRecord>{}) {
            const std::string_view path = m_stored->path(rec);
            const PathTarget target = resolvePropertyPath(self, path);
            // A record that names nothing keeps its place after the one before it.
            if (target.object && (target.row || target.order.first >= OrderAfterRows || target.order.second >= OrderAfterRows))
                order = target.order;
            if (const auto* r = takeReplaced(target)) {
                const auto index = static_cast<std::size_t>(r - replaced.data());
                if (!replacedUsed[index] && !r->value.empty()) out.push_back({order, record(path, r->value)});
                replacedUsed[index] = true;
                continue;
            }
            const std::string_view raw = m_stored->slice(rec.start, rec.end);
            const std::ptrdiff_t index = findNow(target);
            if (!rec.modelled) {
                // The model holds no value for it: as it stood (in either mode).
                out.push_back({order, std::string(raw)});
                continue;
            }
            std::string value;
            if (index >= 0) value = now[static_cast<std::size_t>(index)].value;
            else currentValue(target, m_root, value);
            const bool unchanged = fingerprintOf(value) == rec.fingerprint;
            // A value of the class's own code that the writer stores only where the file
            // held it: from the model, in its place.
            const bool inPlace = index < 0 && target.own && !value.empty();
            if (m_mode == WriteMode::Canonical && !kept->standIn) {
                // Written below, from the model, in the class's order.
                if (index >= 0) inFile[static_cast<std::size_t>(index)] = true;
                else if (inPlace) out.push_back({order, record(path, value)});
                continue;
            }
            if (unchanged) {
                // A stand-in's class order is unknown: in the writer's form, in its place.
                out.push_back({order, m_mode == WriteMode::Canonical ? record(path, value) : std::string(raw)});
                if (index >= 0) written[static_cast<std::size_t>(index)] = true;
            } else if (index >= 0 && !written[static_cast<std::size_t>(index)]) {
                out.push_back({order, record(path, value)});
                written[static_cast<std::size_t>(index)] = true;
            } else if (inPlace) {
                out.push_back({order, record(path, value)});
            }
            // Else back at its default (or a record of the same value met before): left out.
        }
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (written[i]) continue;
            if (kept && kept->fromFile && !inFile[i]) {
                // A value that the file leaves out while it is what it was at loading
                // stays out, in either mode: the writer of the file had its reasons (it
                // had no such property, or its stored rule left the value out).
                const auto noted = std::find_if(kept->storedAtLoad.begin(), kept->storedAtLoad.end(), [&](const auto& n) {
                    return sameTarget(n.object, n.row, n.own, now[i]);
                });
                if (noted != kept->storedAtLoad.end() && noted->fingerprint == fingerprintOf(now[i].value)) continue;
            }
            insertInOrder(out, {now[i].order, record(now[i].path, now[i].value)});
        }
        for (std::size_t i = 0; i < replaced.size(); ++i) {
            if (replacedUsed[i] || replaced[i].value.empty()) continue;
            const PathTarget target = resolvePropertyPath(self, replaced[i].path);
            insertInOrder(out, {target.order, record(replaced[i].path, replaced[i].value)});
        }
        return out;
    }

    const TComponent& m_root;
    const StoredForm* m_stored;
    WriteMode m_mode;
    Children m_children;
    SkinWriter m_out;
};

} // namespace

int DesignResolution(std::string_view skin)
{
    try {
        formfile::TReader in(skin);
        in.ReadSignature();
        in.ReadPrefix();
        in.ReadStr();
        in.ReadStr();
        const TPropInfo& resolution = TForm::classInfo().rowOf(props::form::PixelsPerInch);
        while (!in.EndOfList()) {
            const std::string path = in.ReadStr();
            if (TForm::classInfo().findProperty(path) == &resolution && in.NextValue() != formfile::vaIdent)
                return in.ReadInteger();
            in.SkipValue();
        }
    } catch (const formfile::Exception&) {
        // A skin that cannot be read holds no resolution.
    }
    return 0;
}

void NoteLoadedValues(StoredForm& stored, const TComponent& root)
{
    std::vector<TComponent*> all{const_cast<TComponent*>(&root)};
    for (int i = 0; i < root.ComponentCount(); ++i) all.push_back(root.Components(i));
    std::vector<WrittenValue> values;
    for (TComponent* component : all) {
        StoredComponent* kept = stored.find(component);
        if (!kept) continue;
        kept->nameAtLoad = toUtf8(component->Name());
        for (StoredRecord& rec : kept->records) {
            std::string value;
            rec.modelled = !rec.skipped && currentValue(resolvePropertyPath(*component, stored.path(rec)), root, value)
                           && !unresolvedReference(value, stored.slice(rec.valueStart, rec.end));
            rec.fingerprint = rec.modelled ? fingerprintOf(value) : 0;
        }
        values.clear();
        storedValues(*component, root, values);
        kept->storedAtLoad.clear();
        for (const WrittenValue& value : values)
            kept->storedAtLoad.push_back({value.object, value.row, value.own, fingerprintOf(value.value)});
    }
}

std::string WriteComponentTree(const TComponent& root, const StoredForm* stored, WriteMode mode)
{
    return TreeWriter(root, stored, mode).write(root);
}

std::string WriteComponentRecord(const TComponent& component, const TComponent& root, const StoredForm* stored,
                                 WriteMode mode)
{
    return TreeWriter(root, stored, mode).write(component);
}

std::vector<std::pair<std::string, std::string>> WrittenRecords(const TComponent& component, const TComponent& root,
                                                                const StoredForm* stored, WriteMode mode)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& record : TreeWriter(root, stored, mode).records(component)) {
        // A length byte, the path, the value.
        const auto length = static_cast<unsigned char>(record.bytes[0]);
        out.emplace_back(record.bytes.substr(1, length), record.bytes.substr(1 + length));
    }
    return out;
}


std::vector<std::pair<std::string_view, std::string_view>> KeptRecords(const TComponent& component,
                                                                      const StoredForm& stored)
{
    std::vector<std::pair<std::string_view, std::string_view>> out;
    if (const StoredComponent* kept = stored.find(&component); kept && kept->fromFile)
        for (const StoredRecord& rec : kept->records)
            out.emplace_back(stored.path(rec), stored.slice(rec.valueStart, rec.end));
    return out;
}

} // namespace platform
