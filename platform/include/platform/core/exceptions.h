#pragma once
// The platform's own exception classes, beside the format layer's ones (Exception,
// EFilerError, EReadError, ERangeError), which the platform throws unchanged.

#include "formfile/exception.h"

namespace platform {

using formfile::EFilerError;
using formfile::EReadError;
using formfile::Exception;

/// A stream that cannot be read or written.
FORMFILE_EXCEPTION_CLASS(EStreamError, Exception)
FORMFILE_EXCEPTION_CLASS(EFileStreamError, EStreamError)
/// A file that cannot be opened.
FORMFILE_EXCEPTION_CLASS(EFOpenError, EFileStreamError)
/// Writing to a stream stopped short.
FORMFILE_EXCEPTION_CLASS(EWriteError, EFilerError)
/// A class name that the class registry does not know.
FORMFILE_EXCEPTION_CLASS(EClassNotFound, EFilerError)
/// An index outside a list.
FORMFILE_EXCEPTION_CLASS(EListError, Exception)
/// A string list operation that the list's state does not allow.
FORMFILE_EXCEPTION_CLASS(EStringListError, Exception)
/// A bad or duplicate component name.
FORMFILE_EXCEPTION_CLASS(EComponentError, Exception)
FORMFILE_EXCEPTION_CLASS(EHeapException, Exception)
/// Memory ran out.
FORMFILE_EXCEPTION_CLASS(EOutOfMemory, EHeapException)
/// A class that is not of the kind an operation needs.
FORMFILE_EXCEPTION_CLASS(EInvalidCast, Exception)
/// A property without a setter was given a value.
FORMFILE_EXCEPTION_CLASS(EPropReadOnly, Exception)
/// A value that cannot be assigned or converted.
FORMFILE_EXCEPTION_CLASS(EConvertError, Exception)

} // namespace platform
