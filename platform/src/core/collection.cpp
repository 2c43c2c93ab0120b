/*
 * Holds a list of items that the collection owns and makes through a factory. Each new item gets
 * the collection as its keeper, so a value set on the item travels up as a change of the Items
 * property.
 */
#include "platform/core/collection.h"

#include "platform/core/classinfo.h"
#include "platform/core/exceptions.h"
#include "platform/core/messages.h"
#include "platform/core/modulenames.h"

#include <algorithm>

namespace platform {

PLATFORM_CLASS_RECORD(TCollectionItem, module::Classes)
PLATFORM_CLASS_RECORD(TCollection, module::Classes)
PLATFORM_CLASS_RECORD(TOwnedCollection, module::Classes)

TPersistent* TCollectionItem::GetOwner() const { return m_collection; }

int TCollectionItem::Index() const
{
    // Searched by address on each call, so the result follows the list; -1 means the item is not
    // in it.
    for (int i = 0; i < m_collection->Count(); ++i)
        if (m_collection->Items(i) == this) return i;
    return -1;
}

TCollection::~TCollection() = default;

TCollectionItem* TCollection::Items(int Index) const
{
    if (Index < 0 || Index >= Count()) throw EListError(formfile::formatMessage(msg::ListIndexError, {Index}));
    return m_items[static_cast<std::size_t>(Index)].get();
}

TCollectionItem* TCollection::Add()
{
    m_items.emplace_back(m_makeItem(this));
    // A value set on an item is a change of the collection.
    m_items.back()->setKeeper(this, props::collection::Items);
    Changed();
    return m_items.back().get();
}

void TCollection::Clear()
{
    if (m_items.empty()) return;
    m_items.clear();
    Changed();
}

void TCollection::Assign(const TPersistent* Source)
{
    const auto* other = dynamicAs<TCollection>(Source);
    // The item classes must be identical, because the rows of this class are used to read the
    // source's items.
    if (!other || other->m_itemClass != m_itemClass) {
        TPersistent::Assign(Source);
        return;
    }
    m_items.clear();
    for (const auto& item : other->m_items) {
        TCollectionItem* copy = Add();
        for (const TPropInfo* prop : m_itemClass->properties())
            if (!prop->ReadOnly) copy->SetPropValue(*prop, item->GetPropValue(*prop));
    }
    // Add has already reported each item; this also covers an empty source.
    Changed();
}

} // namespace platform
