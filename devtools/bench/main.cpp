#include <cstdlib>
#include <iostream>
#include <string_view>

#include <benchmark/benchmark.h>

#include "bench/benchmarks.h"
#include "bench/window_frames.h"

namespace {

void PrintHelp() {
    std::cout << "Measures Tindrel on its heaviest level and on its home screen.\n\n"
                 "tindrel-bench --frames   draws it in a window with no frame limit, and prints one line\n"
                 "tindrel-bench            runs the benchmarks, and takes these options:\n\n";
    benchmark::PrintDefaultHelp();
}

int Measure(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--frames") {
        std::cout << tindrel::MeasureWindowFrames() << '\n';
        return EXIT_SUCCESS;
    }
    benchmark::Initialize(&argc, argv, PrintHelp);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    tindrel::RegisterBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Measure(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
