#pragma once
// The liberties of a preview: a form reader's policy that shows any skin that reads,
// also one the program refuses, and says what it let through.

#include "platform/reader/formreader.h"

#include <functional>
#include <string>

namespace lenient {

/// Takes every liberty and reports each as a line of text, the record's path first:
/// a record of a class not carried gets the preview palette's stand-in of its class
/// (makePaletteComponent) or, for a class outside the palette, a placeholder (TPlaceholder), an inherited
/// record is read as an ordinary one, a name already taken gets the first free one of
/// name_1, name_2, ..., a property record that a component cannot take is skipped, and
/// an event handler is ignored.
class LenientPolicy : public platform::ReadPolicy {
public:
    /// Receives each liberty taken ("Form1.Panel1: class TPanel is not carried; a
    /// placeholder stands in").
    using Report = std::function<void(const std::string& line)>;

    explicit LenientPolicy(Report report) : m_report(std::move(report)) {}

    platform::OwnedPtr<platform::TComponent> classNotFound(std::string_view where, platform::TComponent& owner,
                                                           const std::string& className) const override;
    /// The palette's stand-ins take the properties of their class; a placeholder only
    /// those that place it.
    bool readsAllProperties(const platform::TComponent& standIn) const override;
    bool readInheritedAsOrdinary(std::string_view where) const override;
    platform::String nameTaken(std::string_view where, const platform::TComponent& root,
                               const platform::String& name) const override;
    void propertyRefused(std::string_view where, std::string_view propertyPath, const formfile::Exception& cause,
                         const platform::EReadError& error) const override;
    void handlerNotFound(std::string_view where, std::string_view property, const std::string& handler) const override;

private:
    void report(std::string_view where, std::string_view rest) const;

    Report m_report;
};

} // namespace lenient
