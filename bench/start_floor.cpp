// The start-up probe of the floor: a plain Qt application that builds the benchmark
// skin's window of N controls (100 unless given) in code, shows it and prints the moment
// its first frame is painted (see reportFirstFrame). bench/start_bench.sh times it from
// process start beside start_skin.

#include "showskin.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <memory>

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 100;
    QApplication app(argc, argv);
    const std::unique_ptr<QWidget> window(bench::buildFloorWindow(bench::showControls(count)));
    bench::reportFirstFrame(window.get(), [&window] { window->show(); });
    return 0;
}
