/*
 * Stores property values sparsely: SetPropValue keeps a value in a small list when it differs from
 * the property's initial one, under the address of the property's key row. A real change then
 * climbs through PropertyChanged and contentChanged to the keeper, if there is one. Assign hands
 * the work to the source's AssignTo, which here ends in an exception, so a class that can be
 * copied must supply the copying.
 */
#include "platform/core/persistent.h"

#include "platform/core/classinfo.h"
#include "platform/core/exceptions.h"
#include "platform/core/messages.h"
#include "platform/core/modulenames.h"
#include "platform/text/ustring.h"

#include "formfile/reader.h"

#include <algorithm>

namespace platform {

PLATFORM_CLASS_RECORD(TPersistent, module::Classes)
PLATFORM_CLASS_RECORD(TInterfacedPersistent, module::Classes)

void TPersistent::Assign(const TPersistent* Source)
{
    // AssignError throws, so a null source does not reach the call below.
    if (!Source) AssignError(nullptr);
    Source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* Dest) const { Dest->AssignError(this); }

void TPersistent::AssignError(const TPersistent* Source) const
{
    const std::string sourceName = Source ? toUtf8(Source->ClassName()) : std::string("nil");
    throw EConvertError(formfile::formatMessage(msg::AssignError, {sourceName, toUtf8(ClassName())}));
}

void TPersistent::PropertyChanged(const TPropInfo&) { contentChanged(); }

void TPersistent::contentChanged()
{
    if (m_keeper) m_keeper->PropertyChanged(*m_keeperProp);
}

void TPersistent::assignKept(const TPersistent* Source, const ClassInfo& base)
{
    if (!Source || !Source->InheritsFrom(base)) {
        TPersistent::Assign(Source);
        return;
    }
    const ClassInfo& mine = ClassType();
    for (const TPropInfo* row : Source->ClassType().properties()) {
        // Rows with a getter do not read the kept list, so they are passed over on both sides; the
        // target's row must also have the same type.
        if (row->Get || row->ReadOnly) continue;
        const TPropInfo* target = mine.findRow(*row);
        if (target && !target->Get && !target->ReadOnly && target->PropType == row->PropType)
            SetPropValue(*target, Source->GetPropValue(*row));
    }
}

const PropValue* TPersistent::kept(const TPropInfo& key) const
{
    for (const auto& [slot, value] : m_values)
        if (slot == &key) return &value;
    return nullptr;
}

bool TPersistent::keep(const TPropInfo& key, PropValue&& value, bool initial)
{
    const auto it = std::find_if(m_values.begin(), m_values.end(), [&](const auto& entry) { return entry.first == &key; });
    // Nothing kept and an initial value, or the same value again: no change, so nobody is told.
    if (it == m_values.end() ? initial : it->second == value) return false;
    if (initial) {
        m_values.erase(it);
        return true;
    }
    const bool object = std::holds_alternative<TObject*>(value);
    if (it != m_values.end()) {
        it->second = std::move(value);
    } else {
        // Most objects keep a few values (a control its caption, its tab order and that
        // its font is its own): room for three at once, not one at a time.
        if (m_values.empty()) m_values.reserve(3);
        m_values.emplace_back(&key, std::move(value));
    }
    // Passes up the keepers to a component, which starts listening so that it can clear the
    // reference when the object goes.
    if (object) referenceKept();
    return true;
}

// Reports whether anything changed but notifies nobody, which leaves that to the caller.
bool TPersistent::takeKeptValues(const TPersistent* source)
{
    if (!source) {
        if (m_values.empty()) return false;
        m_values.clear();
        return true;
    }
    if (m_values == source->m_values) return false;
    // Just the room they take: a font that takes its parent's values mostly changes
    // some of those (a skin writes each font whole), and adds none.
    m_values = source->m_values;
    return true;
}

PropValue TPersistent::GetPropValue(const TPropInfo& prop) const
{
    if (prop.Get) return prop.Get(*this, prop);
    if (const PropValue* value = kept(prop.key())) return *value;
    return prop.initialValue();
}

void TPersistent::SetPropValue(const TPropInfo& prop, PropValue value)
{
    if (prop.ReadOnly) throw EPropReadOnly(std::string(formfile::msg::PropertyIsReadOnly));
    if (prop.Set) {
        prop.Set(*this, prop, value);
        return;
    }
    // Cut to the type before the comparison, so that the initial test and the kept value see the
    // same number.
    if (auto* ordinal = std::get_if<std::int64_t>(&value)) *ordinal = prop.PropType->truncate(*ordinal);
    const bool initial = prop.isInitialValue(value);
    if (keep(prop.key(), std::move(value), initial)) PropertyChanged(prop.key());
}

PropValue TPersistent::valueOf(const TPropInfo& key) const
{
    if (key.Get) return key.Get(*this, key);
    if (const PropValue* value = kept(key)) return *value;
    // The initial value comes from this class's own row for the key, not from the key row itself.
    return ClassType().rowOf(key).initialValue();
}

void TPersistent::referenceKept()
{
    if (m_keeper) m_keeper->referenceKept();
}

bool TPersistent::clearObjectValues(const TObject* object)
{
    bool cleared = false;
    for (auto it = m_values.begin(); it != m_values.end();) {
        const auto* held = std::get_if<TObject*>(&it->second);
        if (held && *held == object) {
            const TPropInfo& key = *it->first;
            // Erased before the notice, so a handler that asks for the property finds no kept
            // reference.
            it = m_values.erase(it);
            PropertyChanged(key);
            cleared = true;
        } else {
            ++it;
        }
    }
    return cleared;
}

std::string readBinaryValue(formfile::TReader& reader)
{
    reader.CheckValue(formfile::vaBinary);
    return std::string(reader.readBinaryPayload());
}

} // namespace platform
