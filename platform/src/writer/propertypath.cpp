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
    if (!stored || (named.row && !handler) || (named.own && named.own->Write)) return;
    // The model holds no value for this path: the writer takes the assigned one.
    StoredComponent& kept = stored->add(component);
    const bool atDefault = handler && value.size() == 1 && value[0] == formfile::vaNil;
    auto& replaced = kept.replaced;
    std::erase_if(replaced, [&](const StoredComponent::Replaced& r) {
        return r.object == named.object && r.row == named.row && r.own == named.own;
    });
    replaced.push_back({std::string(path), named.object, named.row, named.own, atDefault ? std::string() : value});
}

} // namespace platform
