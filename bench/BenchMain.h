#pragma once
// The part of a benchmark's main that is the same everywhere; each main first makes the
// Qt application its code needs (QCoreApplication, or an offscreen QApplication to paint).
#include <benchmark/benchmark.h>

namespace qorv::bench {

inline int runBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace qorv::bench
