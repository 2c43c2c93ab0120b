// Loading a skin of N buttons, labels, edits and scroll bars into a blank form without a display,
// beside rendering the same skin as text from memory, in the same run.

#include "platform/core/classregistry.h"
#include "platform/forms/forms.h"
#include "platform/reader/formreader.h"
#include "platform/stdctrls/stdctrls.h"

#include "formfile/objectcompiler.h"
#include "formfile/objecttext.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

// The loadable cousin of the 10,000-component skin: carried classes only. Buttons,
// labels, edits and scroll bars in turn, each with its bounds, its caption or text, its
// font, a scroll bar's range and position, and a tab order where it takes the focus (as
// bench/load_bench.sh makes it for the whole-process comparison).
std::string loadableText(int count)
{
    std::string text = "object Form1: TForm1\r\n  Left = 192\r\n  Top = 107\r\n  Caption = 'Benchmark'\r\n"
                       "  Font.Style = [fsBold]\r\n";
    const char* kinds[] = {"TButton", "TLabel", "TEdit", "TScrollBar"};
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        const std::string kind = kinds[i % 4];
        text += "  object C" + n + ": " + kind + "\r\n";
        text += "    Left = " + std::to_string(8 + i % 600) + "\r\n";
        text += "    Top = " + std::to_string(8 + (i * 7) % 40000) + "\r\n";
        text += "    Width = 75\r\n    Height = 25\r\n";
        // Edits keep their words in Text, buttons and labels in Caption.
        if (kind == "TEdit") text += "    Text = 'Component number " + n + "'\r\n";
        else if (kind == "TScrollBar") text += "    Max = 1000\r\n    Position = " + std::to_string(i % 1000) + "\r\n";
        else text += "    Caption = 'Component number " + n + "'\r\n";
        if (kind != "TScrollBar") text += "    Font.Color = clWindowText\r\n    Font.Style = [fsBold, fsItalic]\r\n";
        if (kind != "TLabel") text += "    TabOrder = " + std::to_string(i % 32768) + "\r\n";
        text += "  end\r\n";
    }
    return text + "end\r\n";
}

const std::string& loadableSkin(int count)
{
    static std::map<int, std::string> skins;
    auto it = skins.find(count);
    if (it == skins.end()) it = skins.emplace(count, formfile::ObjectTextToBinary(loadableText(count))).first;
    return it->second;
}

void BM_Load(benchmark::State& state)
{
    using namespace platform;
    for (const ClassInfo* cls : {&TButton::classInfo(), &TLabel::classInfo(), &TEdit::classInfo(), &TScrollBar::classInfo()})
        RegisterClass(*cls);
    const std::string& skin = loadableSkin(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        OwnedPtr<TForm> form(new TForm(nullptr));
        TFormReader(skin).ReadRootComponent(form.get());
        benchmark::DoNotOptimize(form->ComponentCount());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LoadRender(benchmark::State& state)
{
    const std::string& skin = loadableSkin(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(formfile::ObjectBinaryToText(skin));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_Load)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRender)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
