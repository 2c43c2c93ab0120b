/*
 * Holds UTF-16 text constants as views over string literals, which live for the whole run, so a
 * type such as TypeModule that stores only a view of its name can take one without copying. Being
 * inline constexpr, they can be included in many sources without duplicate definitions.
 */
#pragma once
// The names of the modules that declare the platform's and the program's types.

#include <string_view>

namespace platform {

namespace module {
// The identifier keeps the System prefix here, while the other dotted names drop it: Classes
// stands for System.Classes.
inline constexpr std::u16string_view SystemVariants = u"System.Variants";
inline constexpr std::u16string_view System = u"System";
inline constexpr std::u16string_view SysUtils = u"System.SysUtils";
// No prefix belongs in this text, so the identifier alone does not tell whether the text has one.
inline constexpr std::u16string_view StdCtrls = u"StdCtrls";
inline constexpr std::u16string_view ExtCtrls = u"ExtCtrls";
inline constexpr std::u16string_view SyncObjs = u"System.SyncObjs";
inline constexpr std::u16string_view Classes = u"System.Classes";
inline constexpr std::u16string_view Dialogs = u"Dialogs";
inline constexpr std::u16string_view HelpIntfs = u"System.HelpIntfs";
inline constexpr std::u16string_view Contnrs = u"System.Contnrs";
inline constexpr std::u16string_view Themes = u"Themes";
inline constexpr std::u16string_view GenericsCollections = u"System.Generics.Collections";
inline constexpr std::u16string_view Forms = u"Forms";
inline constexpr std::u16string_view ImgList = u"ImgList";
inline constexpr std::u16string_view Graphics = u"Graphics";
// Only the leading System and the dots are dropped, so Win stays in the identifier.
inline constexpr std::u16string_view WinRegistry = u"System.Win.Registry";
inline constexpr std::u16string_view StdActns = u"StdActns";
inline constexpr std::u16string_view Controls = u"Controls";
inline constexpr std::u16string_view ActnList = u"ActnList";
inline constexpr std::u16string_view Menus = u"Menus";
inline constexpr std::u16string_view ComCtrls = u"ComCtrls";
inline constexpr std::u16string_view WinComObj = u"System.Win.ComObj";
inline constexpr std::u16string_view Printers = u"Printers";
inline constexpr std::u16string_view Rtti = u"System.Rtti";
} // namespace module

} // namespace platform
