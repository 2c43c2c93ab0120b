// The converter beside floors measured on the same bytes in the same run: reading the
// file, and hex-encoding its bytes with a lookup table; and the rendering that the class
// list scans.

#include "sampleskins.h"

#include "formfile/objectcompiler.h"
#include "formfile/objecttext.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace {

struct SampleFile {
    std::string path;
    std::string bytes;
};

// Takes the bytes by value so that they can move into the result once they are written. The file
// name depends on the name alone, so a later run writes over the same file.
SampleFile writeSample(const std::string& name, std::string bytes)
{
    const auto path = std::filesystem::temp_directory_path() / ("tarnwick-bench-" + name + ".bin");
    // The stream is a temporary: it is flushed and closed at the end of this statement, before a
    // benchmark opens the file to read it.
    std::ofstream(path, std::ios::binary) << bytes;
    return {path.string(), std::move(bytes)};
}

const SampleFile& binaryHeavy()
{
    // 8u << 20 asks for 8,388,608 bytes of picture data; the file is a little longer by its header
    // and ending. The static makes it once, however often the library calls the benchmarks that
    // share it.
    static const SampleFile sample = writeSample("binary", bench::binaryHeavySkin(8u << 20));
    return sample;
}

const SampleFile& manyComponents()
{
    static const SampleFile sample =
        writeSample("components", formfile::ObjectTextToBinary(bench::manyComponentsText(10000)));
    return sample;
}

// Reads the file and renders it: whole, or only the lines that the class list scans
// (those that may mention "object").
void convertFile(benchmark::State& state, const SampleFile& sample,
                 std::string (*render)(std::string_view) = formfile::ObjectBinaryToText)
{
    for (auto _ : state) {
        // The read is inside the timed loop on purpose: the floors read the same file in the same
        // way, so what a conversion takes beyond the read floor is the rendering.
        const std::string bytes = bench::readWholeFile(sample.path);
        std::string text = render(bytes);
        benchmark::DoNotOptimize(text.data());
    }
    // Counts the bytes of the file and not of the text produced, as both floors do, so that the
    // rates of one sample share a base.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample.bytes.size()));
}

void readFileFloor(benchmark::State& state, const SampleFile& sample)
{
    for (auto _ : state) {
        std::string bytes = bench::readWholeFile(sample.path);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample.bytes.size()));
}

void hexFloor(benchmark::State& state, const SampleFile& sample)
{
    // Two characters for each byte value, side by side. For 0xA7, which is 167, entry 334 holds
    // 'A' (167 >> 4 is 10) and entry 335 holds '7' (167 & 15). It is built once, before the first
    // timed loop.
    static const auto table = [] {
        std::array<char, 512> t{};
        for (int b = 0; b < 256; ++b) {
            t[2 * b] = "0123456789ABCDEF"[b >> 4];
            t[2 * b + 1] = "0123456789ABCDEF"[b & 15];
        }
        return t;
    }();
    for (auto _ : state) {
        const std::string bytes = bench::readWholeFile(sample.path);
        // Sized in full before the loop, so that the encoding writes through a pointer and the
        // string never grows.
        std::string hex(bytes.size() * 2, '\0');
        char* out = hex.data();
        for (const char c : bytes) {
            // Where char is signed, 0xA7 would be -89 and index before the table; the cast gives
            // 167.
            const auto b = static_cast<unsigned char>(c);
            *out++ = table[2 * b];
            *out++ = table[2 * b + 1];
        }
        benchmark::DoNotOptimize(hex.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample.bytes.size()));
}

// The sample is an argument, so it is made before the timed loop of the called function starts.
void BM_BinaryHeavy_Convert(benchmark::State& s) { convertFile(s, binaryHeavy()); }
void BM_BinaryHeavy_FloorReadFile(benchmark::State& s) { readFileFloor(s, binaryHeavy()); }
void BM_BinaryHeavy_FloorReadAndHex(benchmark::State& s) { hexFloor(s, binaryHeavy()); }
void BM_Components10k_Convert(benchmark::State& s) { convertFile(s, manyComponents()); }
void BM_Components10k_ObjectLines(benchmark::State& s) { convertFile(s, manyComponents(), formfile::ObjectBinaryToObjectLines); }
void BM_Components10k_FloorReadFile(benchmark::State& s) { readFileFloor(s, manyComponents()); }
void BM_Components10k_FloorReadAndHex(benchmark::State& s) { hexFloor(s, manyComponents()); }

} // namespace

BENCHMARK(BM_BinaryHeavy_Convert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinaryHeavy_FloorReadFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinaryHeavy_FloorReadAndHex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Components10k_Convert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Components10k_ObjectLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Components10k_FloorReadFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Components10k_FloorReadAndHex)->Unit(benchmark::kMillisecond);
