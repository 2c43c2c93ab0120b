#pragma once
// Saving a document: the form written back to skin bytes, and the bytes put in place of
// the file whole or not at all.

#include "document.h"

#include <string>

namespace designer {

/// The bytes of the skin that the document's form is now: its records as they stood
/// where nothing changed them, the changed values as the writer writes them. Fails with
/// the writer's exception.
std::string skinBytes(const Document& document);

/// Writes `bytes` to a temporary file beside `path` and renames it over `path`, so that a
/// failure never leaves half a file; false with `error` set when it cannot.
bool replaceFile(const std::string& path, const std::string& bytes, std::string& error);

/// Writes the document to `path` and marks it saved there; false with `error` set (the
/// file and the document then as they were).
bool saveDocument(Document& document, const std::string& path, std::string& error);

} // namespace designer
