#pragma once
// The one exception hierarchy of the system. Every layer throws these final types
// (or its own subclasses of Exception); none translates another layer's errors.

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace formfile {

/// Where in a skin file an error happened, for people who want to know why a skin
/// fails.
struct ErrorPlace {
    /// The object names (UTF-8) of the records from the root down to the failing one;
    /// a record that failed before its name was read is left out.
    std::vector<std::string> objectPath;
    /// The property path of the failing property record; empty when none was being read.
    std::string propertyPath;
    /// Offset in the file of the failing property record, or else of the failing object
    /// record or value.
    std::size_t offset = 0;

    /// The object path as the designer writes it: "Form1.Panel1.Button1".
    std::string objectText() const
    {
        std::string text;
        for (const std::string& name : objectPath) {
            if (!text.empty()) text += '.';
            text += name;
        }
        return text;
    }
};

/// Base of every error the system raises. Carries the exact message text (UTF-8),
/// composed once by the thrower and never reformatted.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : m_message(std::move(message)) {}
    const char* what() const noexcept override { return m_message.c_str(); }
    const std::string& message() const noexcept { return m_message; }
    /// The class name a report shows for this error.
    virtual const char* className() const noexcept { return "Exception"; }

    /// Where in a skin the error happened; null when it was not in a skin's records.
    const ErrorPlace* place() const noexcept { return m_place.get(); }
    /// Notes where the error happened, unless a place is already noted: the reader
    /// that failed innermost knows best.
    void notePlace(ErrorPlace place)
    {
        if (!m_place) m_place = std::make_shared<const ErrorPlace>(std::move(place));
    }

private:
    std::string m_message;
    std::shared_ptr<const ErrorPlace> m_place;
};

#define FORMFILE_EXCEPTION_CLASS(Name, Base)                                     \
    class Name : public Base {                                                   \
    public:                                                                      \
        using Base::Base;                                                        \
        const char* className() const noexcept override { return #Name; }        \
    };

/// Errors of filing: reading or writing skins and registering their classes.
FORMFILE_EXCEPTION_CLASS(EFilerError, Exception)
/// A skin that cannot be read: bad signature, data cut short, a value not accepted.
FORMFILE_EXCEPTION_CLASS(EReadError, EFilerError)
/// A length or count outside the range its type allows.
FORMFILE_EXCEPTION_CLASS(ERangeError, Exception)

} // namespace formfile
