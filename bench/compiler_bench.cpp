// The compiler on the rendering of the 10,000-component skin, beside the renderer on
// the same skin, both from memory, so the two figures compare directly.

#include "sampleskins.h"

#include "formfile/objectcompiler.h"
#include "formfile/objecttext.h"

#include <benchmark/benchmark.h>

namespace {

struct Sample {
    std::string skin;
    std::string rendering;
};

// Built on the first call and kept for the run. The text is compiled to a skin and that skin
// rendered back, so the two strings describe the same form and each benchmark takes one of them as
// its input. Both benchmarks call this before their timed loop, which keeps the preparation out of
// the figures.
const Sample& components10k()
{
    static const Sample sample = [] {
        Sample s;
        s.skin = formfile::ObjectTextToBinary(bench::manyComponentsText(10000));
        s.rendering = formfile::ObjectBinaryToText(s.skin);
        return s;
    }();
    return sample;
}

void BM_Components10k_CompileRendering(benchmark::State& state)
{
    const Sample& sample = components10k();
    for (auto _ : state) {
        std::string skin = formfile::ObjectTextToBinary(sample.rendering);
        benchmark::DoNotOptimize(skin.data());
    }
    // Bytes per second count the input of this direction, the text; the render benchmark below
    // counts the bytes of the skin.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample.rendering.size()));
}

void BM_Components10k_RenderInMemory(benchmark::State& state)
{
    const Sample& sample = components10k();
    for (auto _ : state) {
        std::string text = formfile::ObjectBinaryToText(sample.skin);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample.skin.size()));
}

} // namespace

BENCHMARK(BM_Components10k_CompileRendering)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Components10k_RenderInMemory)->Unit(benchmark::kMillisecond);
