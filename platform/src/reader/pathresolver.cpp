#include "platform/reader/pathresolver.h"

#include "platform/core/classinfo.h"

#include "formfile/textcodec.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

/// Whether two names hold the same bytes; a name of up to sixteen is compared a word at
/// a time, without a call.
bool sameBytes(std::string_view a, std::string_view b) noexcept
{
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    // The first and the last word of each, which overlap in a name shorter than two
    // words.
    const auto same = [&]<class Word>(Word) {
        Word a0, a1, b0, b1;
        std::memcpy(&a0, a.data(), sizeof(Word));
        std::memcpy(&a1, a.data() + n - sizeof(Word), sizeof(Word));
        std::memcpy(&b0, b.data(), sizeof(Word));
        std::memcpy(&b1, b.data() + n - sizeof(Word), sizeof(Word));
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    };
    if (n > 16) return a == b;
    if (n >= 8) return same(std::uint64_t{});
    if (n >= 4) return same(std::uint32_t{});
    return a == b;
}

int rowIndex(const ClassInfo& cls, const TPropInfo* row)
{
    const auto rows = cls.properties();
    const auto at = std::find(rows.begin(), rows.end(), row);
    return at == rows.end() ? OrderAfterRows : static_cast<int>(at - rows.begin());
}

int ownIndex(const ClassInfo& cls, const TOwnValue* own)
{
    const auto values = cls.ownValues();
    const auto at = std::find(values.begin(), values.end(), own);
    return at == values.end() ? OrderAfterRows : OrderAfterRows + static_cast<int>(at - values.begin());
}

} // namespace

std::string_view PathResolver::pathOf(std::string_view bytes, Place* place, bool& known)
{
    known = place && place->named && sameBytes(bytes, place->path);
    if (known) return bytes;
    const std::string_view path = formfile::isWellFormedUtf8(bytes) ? bytes : std::string_view();
    if (place) {
        place->path = path;
        place->firstDot = path.find('.');
        place->moreDots = place->firstDot != std::string_view::npos && path.find('.', place->firstDot + 1) != std::string_view::npos;
        place->named = false;
    }
    return path;
}

PathTarget PathResolver::resolve(TPersistent& instance, std::string_view path, Place* place, bool known, bool withOrder)
{
    PathTarget target;
    TPersistent* object = &instance;
    int level = 0;
    std::size_t start = 0;
    const auto setOrder = [&](int index) {
        if (level == 0) target.order = {index, 0};
        else if (level == 1) target.order.second = index;
    };
    // The full stops of a path met again are where they were.
    const auto nextDot = [&](std::size_t from) {
        if (known && !place->moreDots) return from == 0 ? place->firstDot : std::string_view::npos;
        return path.find('.', from);
    };
    // The first part's row, as met at the place when the path is known, else looked up;
    // a path of one part is then named whole.
    const auto firstRow = [&](std::string_view part) {
        if (known) return place->row;
        const TPropInfo* row = object->ClassType().findProperty(part);
        if (place) {
            place->row = row;
            place->own = nullptr;
            place->named = part.size() == place->path.size();
        }
        return row;
    };
    // Without a first row: the own value of the whole path in the instance's class.
    const auto firstOwn = [&] {
        if (known) return place->own;
        const TOwnValue* own = object->ClassType().findOwnValue(path);
        if (place) {
            place->own = own;
            place->named = true;
        }
        return own;
    };

    for (std::size_t dot = nextDot(0); dot != std::string_view::npos; dot = nextDot(start)) {
        const std::string_view part = path.substr(start, dot - start);
        const TPropInfo* row = start == 0 ? firstRow(part) : object->ClassType().findProperty(part);
        if (!row) {
            // The whole path is offered to what the object streams by its own code.
            target.object = object;
            target.own = start == 0 ? firstOwn() : object->ClassType().findOwnValue(path);
            if (!target.own) target.missing = path;
            if (withOrder) setOrder(ownIndex(object->ClassType(), target.own));
            return target;
        }
        if (withOrder) setOrder(rowIndex(object->ClassType(), row));
        const PropValue value = row->kind() == tkClass ? object->GetPropValue(*row) : PropValue{};
        const auto* held = std::get_if<TObject*>(&value);
        object = held ? dynamicAs<TPersistent>(*held) : nullptr;
        if (!object) return target;
        ++level;
        start = dot + 1;
    }
    const std::string_view last = path.substr(start);
    const ClassInfo& cls = object->ClassType();
    target.object = object;
    if (start == 0) {
        target.row = firstRow(last);
        if (!target.row) target.own = firstOwn();
    } else if (known && place->innerClass == &cls) {
        target.row = place->innerRow;
        target.own = place->innerOwn;
    } else {
        target.row = cls.findProperty(last);
        if (!target.row) target.own = cls.findOwnValue(last);
        if (place) {
            place->innerClass = &cls;
            place->innerRow = target.row;
            place->innerOwn = target.own;
            place->named = true;
        }
    }
    if (!target.row && !target.own) target.missing = last;
    if (withOrder) setOrder(target.row ? rowIndex(cls, target.row) : ownIndex(cls, target.own));
    return target;
}

} // namespace platform
