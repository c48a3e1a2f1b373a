/*
 * Turns a command line into one call that generates, reports on or verifies a range of levels.
 * Options are bound to local variables, which keep their defaults unless parsing overwrites them.
 * A missing command or a reversed range ends the run before any level work starts. Whatever is
 * thrown after that as a standard exception becomes a message on standard error and a failing exit
 * status.
 */
#include <iostream>
#include <stdexcept>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/number_option.h"
#include "engine/core/assets.h"
#include "levels/commands.h"

namespace {

using namespace tindrel;

/// Adds a command that takes an optional FIRST and LAST level.
CLI::App* AddCommand(CLI::App& app, LevelBatch& batch, const std::string& name, const std::string& description) {
    // The options write straight into `batch`, so it must outlive the parse. Every command shares
    // the same two fields, which works because one run accepts at most one command.
    CLI::App* command = app.add_subcommand(name, description);
    const CLI::Validator levels = WholeNumber(Configs::START_LEVEL, Configs::TOTAL_LEVEL);
    command->add_option("FIRST", batch.first, "The first level")->transform(levels);
    command->add_option("LAST", batch.last, "The last level")->transform(levels);
    return command;
}

int Run(int argc, char** argv) {
    // `hardware_concurrency` may answer 0 when the number is unknown, and `ForEachInParallel` with
    // 0 jobs would start no worker and do nothing, hence the floor of 1.
    LevelBatch batch{.assets = Assets::PackagedFolder(), .jobs = std::max(std::thread::hardware_concurrency(), 1u)};
    uint32_t seed = LEVEL_SEED;
    Conditions conditions;

    CLI::App app("Makes, rates and proves Tindrel's levels.", "tindrel-levels");
    // At most one, so that a word that is none is named as not expected; none at all is refused below.
    app.require_subcommand(0, 1)->fallthrough();
    app.add_option("--assets", batch.assets, "The folder that holds levels/ and data/")->check(CLI::ExistingDirectory);
    app.add_option("-j,--jobs", batch.jobs, "How many levels to work on at once")->transform(WholeNumber(1U, 256U));
    CLI::App* generate = AddCommand(app, batch, "generate", "Rebuild the levels; the same seed gives the same files");
    generate->add_option("--seed", seed)->transform(WholeNumber<uint32_t>())->capture_default_str();
    const CLI::App* report = AddCommand(app, batch, "report", "Print the difficulty curve as CSV");
    CLI::App* verify = AddCommand(app, batch, "verify", "Win each level in the real game, by its recorded taps");
    verify->add_option("--fps", conditions.framesPerSecond)->transform(WholeNumber(10, 1000))->capture_default_str();
    verify->add_flag("--double-speed", conditions.isDoubleSpeed, "With the belt at x2");
    // The macro returns from `Run` on a parse error and also after `--help`, so the lines below
    // see only a complete, valid parse.
    CLI11_PARSE(app, argc, argv);
    if (app.get_subcommands().empty()) return app.exit(CLI::RequiredError("A subcommand"));
    if (batch.first > batch.last) return app.exit(CLI::ValidationError("FIRST", "comes after LAST"));

    // A command converts to true when it was given on the command line, so just one of these three
    // branches does any work.
    if (*generate) GenerateLevels(batch, seed, std::cerr);
    if (*report) ReportLevels(batch, std::cout);
    // Without `verify` this is true at once, so the other commands end in success unless they
    // throw.
    const bool isVerified = !*verify || VerifyLevels(batch, conditions, std::cout);
    // A report cut short by a full disk must not pass for a whole one.
    if (!std::cout.flush()) throw std::runtime_error("cannot write to standard output");
    return isVerified ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "\ntindrel-levels: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
