/*
 * Runs either the measurement in a window, when `--frames` is the only argument, or the registered
 * benchmarks. The exit status is a failure for unknown arguments, a report not written whole, or
 * an exception.
 */
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/benchmarks.h"
#include "bench/whole_reports.h"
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
        return tindrel::PrintWhole(tindrel::MeasureWindowFrames()) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    // Copied first, because `Initialize` takes the options it knows out of `argv`, and the reports
    // need them later.
    const std::vector<std::string> words(argv, argv + argc);
    benchmark::Initialize(&argc, argv, PrintHelp);
    // What is left in `argv` now is unknown to the library, and is refused before anything is
    // measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    tindrel::RegisterBenchmarks();
    const bool isWhole = tindrel::RunWithWholeReports(words);
    benchmark::Shutdown();
    return isWhole ? EXIT_SUCCESS : EXIT_FAILURE;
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
