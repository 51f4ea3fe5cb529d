// GenerateSheet against the bare 1,078 draws it makes: the difference is what filling the
// cells costs, which must stay small (no strings built or copied per cell).
#include "sheet/randomsource.h"
#include "sheet/sheetgenerator.h"
#include "sheet/sheetgrid.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillrun;

void BareDraws(benchmark::State& state) {
    ProgramRandomSource concrete;
    // Through the interface, as the generator draws, and opaque to the optimiser.
    RandomSource* sourcePointer = &concrete;
    benchmark::DoNotOptimize(sourcePointer);
    RandomSource& source = *sourcePointer;
    for (auto _ : state) {
        float sum = 0.0f;
        for (int i = 0; i < SheetGrid::GameCellCount; ++i) {
            sum += source.next();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BareDraws);

void GenerateSheet(benchmark::State& state) {
    ProgramRandomSource source;
    SheetGenerator generator(source);
    SheetGrid grid;
    for (auto _ : state) {
        generator.GenerateSheet(grid);
        benchmark::DoNotOptimize(&grid);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(GenerateSheet);

} // namespace
