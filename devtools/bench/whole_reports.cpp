#include "bench/whole_reports.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

namespace tindrel {
namespace {

using benchmark::BenchmarkReporter;

/// Hands each report on to the reporter of its format, on the stream that the library gives this one, and then sees
/// whether that stream took it all.
class WholeReport : public BenchmarkReporter {
public:
    explicit WholeReport(std::unique_ptr<BenchmarkReporter> format) : _format(std::move(format)) {}

    bool ReportContext(const Context& context) override {
        _format->SetOutputStream(&GetOutputStream());
        _format->SetErrorStream(&GetErrorStream());
        return _format->ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) override { _format->ReportRuns(runs); }

    void Finalize() override {
        _format->Finalize();
        _isWhole = static_cast<bool>(GetOutputStream().flush());
    }

    bool IsWhole() const { return _isWhole; }

private:
    std::unique_ptr<BenchmarkReporter> _format;
    bool _isWhole = true;
};

/// The value of the library's option as it reads it: the last `--NAME=VALUE` on the command line, or else the
/// variable of the environment of that name in capitals.
std::string OptionOf(const std::vector<std::string>& words, std::string_view name, std::string_view variable) {
    std::string value;
    if (const char* set = std::getenv(std::string(variable).c_str())) value = set;
    for (std::string_view word : words) {
        if (!word.starts_with('-')) continue;
        word.remove_prefix(word.starts_with("--") ? 2 : 1);
        if (word.starts_with(name) && word.substr(name.size()).starts_with('=')) {
            value = word.substr(name.size() + 1);
        }
    }
    return value;
}

/// Null for any other format: the library refuses one it does not know, and writes csv, which it is dropping, itself
/// and unchecked.
std::unique_ptr<BenchmarkReporter> ReporterOf(std::string_view format) {
    if (format == "json") return std::make_unique<benchmark::JSONReporter>();
    if (format == "console") return std::make_unique<benchmark::ConsoleReporter>(benchmark::ConsoleReporter::OO_None);
    return nullptr;
}

}  // namespace

bool RunWithWholeReports(const std::vector<std::string>& words) {
    const std::string file = OptionOf(words, "benchmark_out", "BENCHMARK_OUT");
    std::string format = OptionOf(words, "benchmark_out_format", "BENCHMARK_OUT_FORMAT");
    if (format.empty()) format = "json";

    WholeReport display{std::unique_ptr<BenchmarkReporter>(benchmark::CreateDefaultDisplayReporter())};
    std::unique_ptr<BenchmarkReporter> inFormat = file.empty() ? nullptr : ReporterOf(format);
    std::unique_ptr<WholeReport> inFile = inFormat ? std::make_unique<WholeReport>(std::move(inFormat)) : nullptr;

    benchmark::RunSpecifiedBenchmarks(&display, inFile.get());
    bool isWhole = true;
    if (!display.IsWhole()) {
        std::cerr << "tindrel-bench: cannot write the report to standard output\n";
        isWhole = false;
    }
    if (inFile && !inFile->IsWhole()) {
        std::cerr << "tindrel-bench: cannot write the report to " << file << '\n';
        isWhole = false;
    }
    return isWhole;
}

bool PrintWhole(std::string_view line) {
    if (std::cout << line << '\n' << std::flush) return true;
    std::cerr << "tindrel-bench: cannot write to standard output\n";
    return false;
}

}  // namespace tindrel
