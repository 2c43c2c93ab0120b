#include "platform/writer/propertypath.h"

#include "platform/core/exceptions.h"
#include "platform/reader/formreader.h"
#include "platform/text/strutils.h"
#include "platform/writer/valuecodec.h"

#include "formfile/messages.h"
#include "formfile/objectcompiler.h"
#include "formfile/reader.h"

#include <algorithm>

namespace platform {

namespace {

int rowIndex(const ClassInfo& cls, const TPropInfo* row)
{
    const auto rows = cls.properties();
    const auto at = std::find(rows.begin(), rows.end(), row);
    return at == rows.end() ? OrderAfterRows : static_cast<int>(at - rows.begin());
}

/// The bytes of one value in the text notation, stored as the writer stores it: the
/// value of a record of a one-line object, compiled. Text that is no value fails with
/// "Invalid property value".
std::string compileValue(std::string_view valueText)
{
    std::string text = "object A: TA\n  P = ";
    text.append(valueText);
    text.append("\nend\n");
    std::string skin;
    try {
        skin = formfile::ObjectTextToBinary(text);
    } catch (const formfile::ECompileError&) {
        formfile::throwInvalidPropertyValue();
    }
    // "TPF0", the class name TA, the object name A, the path P, the value, and the end
    // markers of the properties and of the children.
    constexpr std::size_t valueStart = 4 + 3 + 2 + 2;
    if (skin.size() < valueStart + 2) formfile::throwInvalidPropertyValue();
    return skin.substr(valueStart, skin.size() - valueStart - 2);
}

} // namespace

PathTarget resolvePropertyPath(TPersistent& instance, std::string_view path)
{
    PathTarget target;
    TPersistent* object = &instance;
    int level = 0;
    std::size_t start = 0;
    const auto place = [&target, &level](int index) {
        if (level == 0) target.order = {index, 0};
        else if (level == 1) target.order.second = index;
    };
    for (std::size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.', start)) {
        const TPropInfo* row = object->ClassType().findProperty(path.substr(start, dot - start));
        if (!row) {
            // The rest is offered whole to what the object streams by its own code.
            target.object = object;
            place(OrderAfterRows);
            return target;
        }
        place(rowIndex(object->ClassType(), row));
        const PropValue value = row->kind() == tkClass ? object->GetPropValue(*row) : PropValue{};
        const auto* held = std::get_if<TObject*>(&value);
        object = held ? dynamicAs<TPersistent>(*held) : nullptr;
        if (!object) return target;
        ++level;
        start = dot + 1;
    }
    target.object = object;
    target.row = object->ClassType().findProperty(path.substr(start));
    place(target.row ? rowIndex(object->ClassType(), target.row) : OrderAfterRows);
    return target;
}

void AssignProperty(TComponent& root, std::string_view target, std::string_view valueText, StoredForm* stored)
{
    const std::size_t dot = target.find('.');
    const std::string_view componentName = target.substr(0, dot);
    const std::string_view path = dot == std::string_view::npos ? std::string_view() : target.substr(dot + 1);
    const String name = fromUtf8(componentName);
    TComponent* component = SameText(root.Name(), name) ? &root : root.FindComponent(name);
    if (!component)
        throw EReadError(formfile::formatMessage(msg::ComponentNotFound, {std::string(componentName)}));
    const std::string value = compileValue(valueText);
    const PathTarget named = resolvePropertyPath(*component, path);
    const bool handler = named.row && named.row->kind() == tkMethod;
    if (handler) {
        // A handler is a name that the root's class may publish one day: an identifier,
        // or nil for none.
        formfile::TReader in(value);
        const bool nil = in.NextValue() == formfile::vaNil;
        if (!nil && (in.NextValue() != formfile::vaIdent || !IsValidIdent(fromUtf8(in.ReadIdent()))))
            formfile::throwInvalidPropertyValue();
    } else {
        ReadPropertyValue(root, *component, path, value);
    }
    if (!stored || (named.row && !handler)) return;
    // The model holds no value for this path: the writer takes the assigned one.
    StoredComponent& kept = stored->add(component);
    const bool atDefault = handler && value.size() == 1 && value[0] == formfile::vaNil;
    auto& replaced = kept.replaced;
    std::erase_if(replaced, [&](const StoredComponent::Replaced& r) {
        return named.row ? r.object == named.object && r.row == named.row
                         : formfile::equalsIgnoringAsciiCase(r.path, path);
    });
    replaced.push_back({std::string(path), named.object, named.row, atDefault ? std::string() : value});
}

} // namespace platform
