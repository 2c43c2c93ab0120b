/*
 * Follows a dotted path such as Font.Size from an instance to the object and the property row or
 * own value that the last part names. meet checks the bytes and notes the dots in a Place; walk
 * then goes part by part through the objects held in properties and leaves its lookups in that
 * Place. When the same path comes again for an instance of the same class, known lets walk reuse
 * them instead of searching the class again.
 */
#include "platform/reader/pathresolver.h"

#include "platform/core/classinfo.h"

#include "formfile/textcodec.h"

#include <algorithm>

namespace platform {

namespace {

// The rank is the position among the class's properties; a row that is not listed there gets
// OrderAfterRows.
int rowIndex(const ClassInfo& cls, const TPropInfo* row)
{
    const auto rows = cls.properties();
    const auto at = std::find(rows.begin(), rows.end(), row);
    return at == rows.end() ? OrderAfterRows : static_cast<int>(at - rows.begin());
}

// Own values rank behind the rows: the third gets OrderAfterRows + 2. A null own, from a failed
// lookup, gets plain OrderAfterRows, the same as the first own value.
int ownIndex(const ClassInfo& cls, const TOwnValue* own)
{
    const auto values = cls.ownValues();
    const auto at = std::find(values.begin(), values.end(), own);
    return at == values.end() ? OrderAfterRows : OrderAfterRows + static_cast<int>(at - values.begin());
}

} // namespace

// Bytes that are not well-formed UTF-8 count as an empty path. The Place keeps a view, so the
// bytes must outlive its use. Font.Size gives firstDot 4 and moreDots false, A.B.C gives 1 and
// true.
std::string_view PathResolver::meet(std::string_view bytes, Place* place)
{
    const std::string_view path = formfile::isWellFormedUtf8(bytes) ? bytes : std::string_view();
    if (place) {
        place->path = path;
        place->firstDot = path.find('.');
        place->moreDots = place->firstDot != std::string_view::npos && path.find('.', place->firstDot + 1) != std::string_view::npos;
        place->named = false;
    }
    return path;
}

// known needs a Place already filled by a walk of this path from the same class, since its row and
// own are taken unchecked. The order holds the ranks of the first two parts; deeper parts leave it
// alone.
PathTarget PathResolver::walk(TPersistent& instance, std::string_view path, Place* place, bool known, bool withOrder)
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
        // With at most one dot no search is needed: the call from 0 returns it, a later call
        // reports the end.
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
        // Only a tkClass property can lead on. Any other kind, or a held object that is not a
        // TPersistent, ends the walk without setting missing, unlike an unknown name.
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
        // The object reached may be of another class in another instance, so these lookups are
        // reused only while innerClass matches.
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
