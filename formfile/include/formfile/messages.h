#pragma once
// The message texts of the format layer, each written once. Texts are the system's
// own and are copied byte for byte; placeholders are filled by formatMessage.

#include <cstdint>
#include <string>
#include <string_view>
#include <initializer_list>

namespace formfile {

namespace msg {
inline constexpr std::string_view InvalidStreamFormat = "Invalid stream format";
inline constexpr std::string_view StreamReadError = "Stream read error";
inline constexpr std::string_view InvalidPropertyValue = "Invalid property value";
inline constexpr std::string_view RangeCheckError = "Range check error";
inline constexpr std::string_view PropertyDoesNotExist = "Property %s does not exist";
inline constexpr std::string_view InvalidPropertyPath = "Invalid property path";
inline constexpr std::string_view PropertyIsReadOnly = "Property is read-only";
inline constexpr std::string_view ErrorReading = "Error reading %s%s%s: %s";
} // namespace msg

/// One argument of formatMessage: text for %s, a number for %d.
struct MessageArg {
    MessageArg(std::string_view s) : text(s) {}
    MessageArg(const char* s) : text(s) {}
    MessageArg(const std::string& s) : text(s) {}
    MessageArg(std::int64_t n) : isNumber(true), number(n) {}
    MessageArg(int n) : MessageArg(static_cast<std::int64_t>(n)) {}
    std::string_view text;
    bool isNumber = false;
    std::int64_t number = 0;
};

/// Fills the %s and %d placeholders of a message pattern in order ("%%" gives "%").
/// Missing arguments leave the placeholder empty; extra ones are ignored.
std::string formatMessage(std::string_view pattern, std::initializer_list<MessageArg> args);

} // namespace formfile
