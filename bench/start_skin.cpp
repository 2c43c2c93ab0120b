// The start-up probe of the program's way: the Qt application of the program, the main
// form made by the application object, the skin file loaded into it with
// LoadComponentFromBinFile, Button1 and Button2 bound to the click handler, the form
// shown; prints the moment its first frame is painted (see reportFirstFrame) and ends.
// It stands for the program after the "Select Skin" dialog, which it leaves out: a person
// answers that. bench/start_bench.sh times it from process start.
//
//   start_skin SKIN            shows SKIN
//   start_skin --write N SKIN  writes the benchmark skin of N controls to SKIN

#include "showskin.h"

#include "platform/controls/controls.h"
#include "platform/forms/application.h"
#include "widgets/application.h"
#include "widgets/convert.h"
#include "widgets/widgets.h"
#include "program/ombrelu.h"
#include "program/skineventu.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    using namespace platform;
    if (argc == 4 && std::strcmp(argv[1], "--write") == 0) {
        bench::writeShowSkin(argv[3], std::atoi(argv[2]));
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: start_skin SKIN | start_skin --write N SKIN\n");
        return 2;
    }
    widgets::Application app(argc, argv);
    Application()->SetExeName(widgets::fromQString(QCoreApplication::applicationFilePath()));
    TForm* form = Application()->CreateForm<TForm>();
    OmbrelU::LoadComponentFromBinFile(form, fromUtf8(argv[1]));
    for (const char16_t* name : {u"Button1", u"Button2"})
        if (auto* control = dynamicAs<TControl>(form->FindComponent(name)))
            control->SetOnClick(TMethod{&SkinEventU::TEvent::ButtonClick, &SkinEventU::TEvent::classInfo()});
    bench::reportFirstFrame(widgets::realizeForm(*form), [form] { widgets::showForm(*form); });
    widgets::destroyApplicationComponents(*Application());
    return 0;
}
