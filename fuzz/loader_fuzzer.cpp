// Loads each input into a blank form with every carried component class registered:
// no input may crash the form reader, leak, or leave a half-built component reachable
// beyond what a failed read keeps. What loads, strictly and with a preview's liberties,
// is written back: loading that again gives the same tree, and the bytes are the
// input's wherever the input is one a writer could have made (its rendering compiles
// back to it). A read that remembers the paths met before and one that looks each up
// anew end alike: the same error, or the same tree.

#include "lenient/policy.h"
#include "platform/core/classregistry.h"
#include "platform/dialogs/dialogs.h"
#include "platform/extctrls/extctrls.h"
#include "platform/forms/forms.h"
#include "platform/imglist/imglist.h"
#include "platform/menus/menus.h"
#include "platform/reader/formreader.h"
#include "platform/stdctrls/stdctrls.h"
#include "platform/writer/formwriter.h"

#include "formfile/exception.h"
#include "formfile/objectcompiler.h"
#include "formfile/objecttext.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace platform;

struct Read {
    OwnedPtr<TForm> form{new TForm(nullptr)};
    StoredForm stored;
    bool ok = false;
    std::string error;
};

std::unique_ptr<Read> read(std::string_view bytes, ReadPolicy& policy, bool rememberPaths = true)
{
    auto result = std::make_unique<Read>();
    policy.keepStoredIn(&result->stored);
    try {
        TFormReader reader(bytes, policy);
        reader.rememberPaths(rememberPaths);
        reader.ReadRootComponent(result->form.get());
        NoteLoadedValues(result->stored, *result->form);
        result->ok = true;
    } catch (const formfile::Exception& e) {
        // A bad skin fails with its message; what stays is owned by the form.
        result->error = e.message();
    }
    policy.keepStoredIn(nullptr);
    return result;
}

/// Whether a writer could have made the input: its rendering compiles back to it.
bool writerMade(std::string_view input)
{
    try {
        return formfile::ObjectTextToBinary(formfile::ObjectBinaryToText(input)) == input;
    } catch (const formfile::Exception&) {
        return false;
    }
}

/// What a read gives: its error, or the tree in the writer's form and as stored.
std::string outcome(Read& result)
{
    if (!result.ok) return result.error;
    return WriteComponentTree(*result.form, nullptr, WriteMode::Canonical) +
           WriteComponentTree(*result.form, &result.stored, WriteMode::Stored);
}

void writeBack(std::string_view input, ReadPolicy& policy)
{
    // Each form goes before the next read, which would otherwise name its root anew.
    const std::string lookingUp = outcome(*read(input, policy, false));
    auto first = read(input, policy);
    if (outcome(*first) != lookingUp) std::abort();
    if (!first->ok) return;
    const std::string written = WriteComponentTree(*first->form, &first->stored, WriteMode::Stored);
    // Untouched, every record is written as it stood: the input up to the root's end.
    if (input.substr(0, written.size()) != written) std::abort();
    if (written.size() == input.size() || writerMade(input)) {
        if (written != input) std::abort();
    }
    // The same tree: the writer's own form of both alike.
    const std::string tree = WriteComponentTree(*first->form, nullptr, WriteMode::Canonical);
    first->form.reset();
    const auto again = read(written, policy);
    if (!again->ok) std::abort();
    if (WriteComponentTree(*again->form, &again->stored, WriteMode::Stored) != written) std::abort();
    if (WriteComponentTree(*again->form, nullptr, WriteMode::Canonical) != tree) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool registered = [] {
        for (const ClassInfo* cls :
             {&TButton::classInfo(), &TLabel::classInfo(), &TEdit::classInfo(), &TScrollBar::classInfo(),
              &TImage::classInfo(), &TTimer::classInfo(), &TMainMenu::classInfo(), &TPopupMenu::classInfo(),
              &TOpenDialog::classInfo(), &TSaveDialog::classInfo(), &TImageList::classInfo(), &TForm::classInfo()})
            RegisterClass(*cls);
        return true;
    }();
    (void)registered;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    ReadPolicy strict;
    writeBack(input, strict);
    lenient::LenientPolicy liberties([](const std::string&) {});
    writeBack(input, liberties);
    return 0;
}
