// Loading and showing a skin of N buttons, labels and edits until its first frame is
// painted, beside the floor measured in the same run: the same window built with Qt
// calls alone and shown until its first frame is painted. Runs on the offscreen
// platform unless QT_QPA_PLATFORM names another. After the usual report it prints the
// table of N, ours, the floor and their ratio, from the medians where the runs are
// repeated.

#include "showskin.h"

#include "platform/forms/application.h"
#include "platform/text/ustring.h"
#include "widgets/application.h"
#include "widgets/widgets.h"
#include "program/ombrelu.h"

#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

namespace {

const std::string& skinFile(int count) { return bench::showSkinFile(count); }

/// Destroys what an iteration showed, with the clock stopped. Kept out of line, so that
/// a profile tells its work from the measured work.
[[gnu::noinline]] void tearDown(benchmark::State& state, const std::function<void()>& destroy)
{
    state.PauseTiming();
    destroy();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

/// As the program does after its dialog: a form made by the application, the skin file
/// loaded into it, the form shown until its first frame is painted.
void showSkin(const platform::String& path)
{
    using namespace platform;
    auto* form = Application()->CreateForm<TForm>();
    OmbrelU::LoadComponentFromBinFile(form, path);
    QWidget* window = widgets::realizeForm(*form);
    bench::showUntilPainted(window, [form] { widgets::showForm(*form); });
}

void BM_ShowSkin(benchmark::State& state)
{
    using namespace platform;
    const String path = fromUtf8(skinFile(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        showSkin(path);
        tearDown(state, [] { widgets::destroyApplicationComponents(*Application()); });
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

/// The floor: the same window built with Qt calls alone.
void BM_ShowFloor(benchmark::State& state)
{
    const auto controls = bench::showControls(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QWidget* window = bench::buildFloorWindow(controls);
        bench::showUntilPainted(window, [window] { window->show(); });
        tearDown(state, [window] { delete window; });
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

/// A skin as large as any: loaded, shown until painted and taken down again, all of it
/// timed (a window of many controls once took much longer to go than to come). The peak
/// memory of the process so far goes beside it; run it alone to have the skin's.
void BM_ShowAndTakeDown(benchmark::State& state)
{
    using namespace platform;
    const String path = fromUtf8(skinFile(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        showSkin(path);
        widgets::destroyApplicationComponents(*Application());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

/// Whether the skin of `count` controls and its floor make the same picture, pixel for
/// pixel: the floor is only a floor if it shows what the skin shows.
bool samePicture(int count)
{
    using namespace platform;
    auto* form = Application()->CreateForm<TForm>();
    OmbrelU::LoadComponentFromBinFile(form, fromUtf8(skinFile(count)));
    const QImage ours = widgets::grabForm(*form);
    widgets::destroyApplicationComponents(*Application());
    const std::unique_ptr<QWidget> floor(bench::buildFloorWindow(bench::showControls(count)));
    floor->setAttribute(Qt::WA_DontShowOnScreen);
    floor->show();
    QCoreApplication::processEvents();
    return ours == floor->grab().toImage();
}

/// The console report (coloured on a terminal only), then the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool compared = run.run_name.function_name == "BM_ShowSkin" || run.run_name.function_name == "BM_ShowFloor";
            if (run.error_occurred || !compared || !(single || median)) continue;
            Figures& f = m_figures[std::stoi(run.run_name.args)];
            const bool ours = run.run_name.function_name == "BM_ShowSkin";
            (ours ? f.ours : f.floor) = run.GetAdjustedRealTime();
            (ours ? f.oursCpu : f.floorCpu) = run.GetAdjustedCPUTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // Wall-clock time, and the process's CPU time beside it: the CPU time moves less
        // when other work shares the machine.
        std::printf("\n%8s %12s %12s %7s %11s\n", "N", "ours (ms)", "floor (ms)", "ratio", "CPU ratio");
        for (const auto& [count, f] : m_figures)
            if (f.ours > 0 && f.floor > 0 && f.floorCpu > 0)
                std::printf("%8d %12.2f %12.2f %7.2f %11.2f\n", count, f.ours, f.floor, f.ours / f.floor, f.oursCpu / f.floorCpu);
    }

private:
    struct Figures {
        double ours = 0, floor = 0, oursCpu = 0, floorCpu = 0;
    };
    std::map<int, Figures> m_figures;
};

} // namespace

BENCHMARK(BM_ShowSkin)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowFloor)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowAndTakeDown)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    widgets::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("The skin of 100 controls and its floor make %s.\n",
                samePicture(100) ? "the same picture" : "DIFFERENT PICTURES: the floor is not the same window");
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
