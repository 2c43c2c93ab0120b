// LoadComponentFromBinFile: turns an existing component into the one a skin describes.

#include "program/ombrelu.h"

#include "platform/controls/controls.h"
#include "platform/forms/application.h"
#include "platform/rtl/files.h"
#include "platform/rtl/streams.h"

namespace OmbrelU {

using namespace platform;

void LoadComponentFromBinFile(TComponent* Component, const String& FileName)
{
    LoadComponentFromBinFile(Component, FileName, ReadPolicy::strict());
}

void LoadComponentFromBinFile(TComponent* Component, const String& FileName, const ReadPolicy& Policy)
{
    TMemoryStream* MemStream = nullptr;
    if (!Component) return;
    if (!FileExists(FileName)) return;
    // Before the guarded block: when it fails, there is nothing to release yet.
    RegisterComponentFromBin(FileName);
    const auto cleanUp = [&MemStream] {
        TMemoryStream* stream = MemStream;
        MemStream = nullptr;
        delete stream;
    };
    try {
        // The count is read once: each release must take exactly one component away.
        const int count = Component->ComponentCount();
        for (int i = count - 1; i >= 0; --i) {
            if (auto* control = dynamicAs<TControl>(Component->Components(i))) control->SetParent(nullptr);
            TComponent::Free(Component->Components(i));
        }
        MemStream = new TMemoryStream();
        MemStream->LoadFromFile(FileName);
        MemStream->SetPosition(0);
        ReadComponent(*MemStream, Component, Policy);
        Application()->InsertComponent(Component);
    } catch (...) {
        cleanUp();
        throw;
    }
    cleanUp();
}

} // namespace OmbrelU
