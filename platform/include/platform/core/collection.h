#pragma once
// Collections: a persistent list of items of one item class, kept by the object that
// publishes the collection. A skin gives a collection as one vaCollection value whose
// items carry plain property names.

#include "platform/core/persistent.h"
#include "platform/core/stdtypes.h"

#include <memory>
#include <vector>

namespace platform {

namespace props::collection {
/// Not a property: the key under which a collection keeps its items, so that a value
/// set on an item is a change of the collection.
inline constexpr Key<int> Items{ordProp("Items", types::Integer, 0), &Items};
} // namespace props::collection

class TCollection;

class TCollectionItem : public TPersistent {
    PLATFORM_CLASS(TPersistent)
public:
    explicit TCollectionItem(TCollection* Collection) : m_collection(Collection) {}
    TCollection* Collection() const noexcept { return m_collection; }
    TPersistent* GetOwner() const override;
    /// The item's place in its collection.
    int Index() const;

private:
    TCollection* m_collection;
};

class TCollection : public TPersistent {
    PLATFORM_CLASS(TPersistent)
public:
    using ItemFactory = TCollectionItem* (*)(TCollection* collection);

    /// A collection whose items are made by makeItem (an item class of its own).
    TCollection(const ClassInfo& itemClass, ItemFactory makeItem) : m_itemClass(&itemClass), m_makeItem(makeItem) {}
    ~TCollection() override;

    const ClassInfo& ItemClass() const noexcept { return *m_itemClass; }
    int Count() const noexcept { return static_cast<int>(m_items.size()); }
    TCollectionItem* Items(int Index) const;
    /// A new item at the end.
    TCollectionItem* Add();
    void Clear();

    /// The same items as another collection of the same item class.
    void Assign(const TPersistent* Source) override;

protected:
    /// The collection's items changed (items added, removed or their values set). The
    /// default tells the object that keeps the collection.
    virtual void Changed() { contentChanged(); }

private:
    const ClassInfo* m_itemClass;
    ItemFactory m_makeItem;
    std::vector<std::unique_ptr<TCollectionItem>> m_items;
};

/// A collection that knows the object that publishes it.
class TOwnedCollection : public TCollection {
    PLATFORM_CLASS(TCollection)
public:
    TOwnedCollection(TPersistent* AOwner, const ClassInfo& itemClass, ItemFactory makeItem)
        : TCollection(itemClass, makeItem), m_owner(AOwner) {}
    TPersistent* GetOwner() const override { return m_owner; }

private:
    TPersistent* m_owner;
};

/// The item factory of item class T.
template <class T>
TCollectionItem* makeCollectionItem(TCollection* collection)
{
    return new T(collection);
}

} // namespace platform

/// Declares Name, a collection of items of class Item that its owner keeps (a grid's
/// columns, a status bar's panels); its class record is made as any other's.
#define PLATFORM_OWNED_COLLECTION(Name, Item)                                                    \
    class Name : public ::platform::TOwnedCollection {                                           \
        PLATFORM_CLASS(::platform::TOwnedCollection)                                             \
    public:                                                                                      \
        explicit Name(::platform::TPersistent* AOwner)                                           \
            : TOwnedCollection(AOwner, Item::classInfo(), ::platform::makeCollectionItem<Item>) {} \
    };
