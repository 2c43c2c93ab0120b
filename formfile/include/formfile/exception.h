#pragma once
// The one exception hierarchy of the system. Every layer throws these final types
// (or its own subclasses of Exception); none translates another layer's errors.

#include <exception>
#include <string>

namespace formfile {

/// Base of every error the system raises. Carries the exact message text (UTF-8),
/// composed once by the thrower and never reformatted.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : m_message(std::move(message)) {}
    const char* what() const noexcept override { return m_message.c_str(); }
    const std::string& message() const noexcept { return m_message; }
    /// The class name a report shows for this error.
    virtual const char* className() const noexcept { return "Exception"; }

private:
    std::string m_message;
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
