// The designer on a skin of N buttons, labels and edits: opening it until the canvas's
// first frame is painted, beside showing the same skin as preview shows it; and one move
// of one control by the keyboard's command with the canvas repainted at once, as a drag
// does for each step of the mouse. Runs on the offscreen platform unless QT_QPA_PLATFORM
// names another.

#include "canvas.h"
#include "document.h"
#include "showskin.h"

#include "platform/forms/application.h"
#include "platform/text/ustring.h"
#include "program/ombrelu.h"
#include "widgets/application.h"
#include "widgets/widgets.h"

#include <QScrollArea>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace designer;

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

/// A skin open in the designer: its document on a canvas in a scroll area, shown until
/// painted.
struct Shown {
    explicit Shown(const std::string& path)
    {
        LoadFailure failure;
        document = Document::open(path, failure);
        area.resize(1000, 800);
        area.setWidget(canvas);
        area.setWidgetResizable(true);
        canvas->setDocument(document.get());
        bench::showUntilPainted(&area, [this] { area.show(); });
    }
    ~Shown() { canvas->setDocument(nullptr); }
    std::unique_ptr<Document> document;
    QScrollArea area;
    Canvas* canvas = new Canvas;
};

/// Opening in the designer: the document read, its form on the canvas, painted.
void BM_DesignerOpen(benchmark::State& state)
{
    const std::string& path = bench::showSkinFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto shown = std::make_unique<Shown>(path);
        state.PauseTiming();
        shown.reset();
        settle();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

/// The same skin as preview shows it: loaded as the program loads it, shown, painted.
void BM_PreviewShow(benchmark::State& state)
{
    using namespace platform;
    const String path = fromUtf8(bench::showSkinFile(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto* form = Application()->CreateForm<TForm>();
        OmbrelU::LoadComponentFromBinFile(form, path);
        QWidget* window = widgets::realizeForm(*form);
        bench::showUntilPainted(window, [form] { widgets::showForm(*form); });
        state.PauseTiming();
        widgets::destroyApplicationComponents(*Application());
        settle();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

/// One control moved by a pixel, one step of the history, and the canvas repainted
/// before the next: what the screen shows for each step of a drag.
void BM_DesignerMoveAndRepaint(benchmark::State& state)
{
    Shown shown(bench::showSkinFile(static_cast<int>(state.range(0))));
    Document& document = *shown.document;
    // A control in the middle of the form.
    document.select(document.form().Components(document.form().ComponentCount() / 2));
    int step = 1;
    for (auto _ : state) {
        document.moveSelection(step, 0);
        step = -step;
        shown.canvas->refresh();
        shown.area.repaint();
    }
}

BENCHMARK(BM_DesignerOpen)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PreviewShow)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DesignerMoveAndRepaint)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    widgets::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    widgets::destroyApplicationComponents(*platform::Application());
    return 0;
}
