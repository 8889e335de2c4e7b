#include "app/Commands/CommandLine.h"

#include "app/Commands/Measure.h"
#include "app/Commands/Params.h"
#include "app/Error.h"
#include "app/Terminal.h"

#include <CLI/CLI.hpp>

#include <functional>

namespace
{
constexpr char kProgramName[] = "flexray-host";

/// The command that the user chose, with its options.
using Action = std::function<ExitCode(VTerminal&)>;

const std::map<std::string, TFileVersion> kFileVersions = {
    {"5.0", CreateVersion(5, 0)}, {"5.1", CreateVersion(5, 1)}, {"5.2", CreateVersion(5, 2)},
    {"6.0", CreateVersion(6, 0)}, {"6.1", CreateVersion(6, 1)}, {"7.0", CreateVersion(7, 0)},
    {"7.1", CreateVersion(7, 1)}, {"7.2", CreateVersion(7, 2)}, {"10.0", kCurrentFileVersion},
};

void AddAnalysisOptions(CLI::App& command, TAnalysisOptions& options)
{
    command.add_option("SETUP", options.mSetupFile,
                       "The channels and databases, as JSON; without it, the built-in example");
    command.add_flag("--signals", options.mbSignals, "Show the signals under each line of the trace");
    command.add_flag("--quiet", options.mbQuiet, "Leave out the trace");
}

void AddMeasure(CLI::App& program, Action& action)
{
    const auto options = std::make_shared<TMeasureOptions>();
    CLI::App* command =
        program.add_subcommand("measure", "Measure on a simulated bus and print the trace and the statistics");
    AddAnalysisOptions(*command, *options);
    command->add_option("--cycles", options->mCycleCount, "How many communication cycles to measure")
        ->type_name("N")
        ->capture_default_str()
        ->check(CLI::Range(int64_t{0}, int64_t{UINT32_MAX}).description(""));
    command->add_option("--log", options->mLogFile, "Write what the bus delivers to a binary log")->type_name("FILE");
    command->add_option("--load", options->mLoadFile, "Open a saved configuration before the measurement")
        ->type_name("FILE");
    CLI::Option* save =
        command->add_option("--save", options->mSaveFile, "Save the configuration after it")->type_name("FILE");
    command
        ->add_option_function<std::string>(
            "--file-version", [options](const std::string& name) { options->mFileVersion = kFileVersions.at(name); },
            "Save for an older release")
        ->type_name("V")
        ->check(CLI::IsMember(kFileVersions))
        ->needs(save);
    command->callback([options, &action] { action = std::bind_front(RunMeasure, *options); });
}

void AddReplay(CLI::App& program, Action& action)
{
    const auto options = std::make_shared<TReplayOptions>();
    CLI::App* command = program.add_subcommand("replay", "Analyse a binary log offline and print the same as measure");
    command->add_option("LOG", options->mLogFile, "A log that measure has written")->required();
    AddAnalysisOptions(*command, *options);
    command->callback([options, &action] { action = std::bind_front(RunReplay, *options); });
}

void AddParams(CLI::App& program, Action& action)
{
    const auto options = std::make_shared<TParamsOptions>();
    CLI::App* command = program.add_subcommand("params", "Derive the protocol parameters of a cluster and list them");
    command->add_option("IN", options->mInputFile, "An FPI parameter script, or a CHI register script (*.chi)")
        ->required();
    command->add_option("--fpi", options->mFpiFile, "Export the result as an FPI script")->type_name("OUT");
    command->add_option("--chi", options->mChiFile, "Export the E-Ray registers as a CHI script")->type_name("OUT");
    command->add_flag("--check", options->mbCheck, "Check the constraints and ranges; exit code 1 when one fails");
    command->callback([options, &action] { action = std::bind_front(RunParams, *options); });
}
} // namespace

int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors)
{
    CLI::App program("Loads the FlexRay bus module and runs it.", kProgramName);
    program.set_help_flag();
    program.set_help_all_flag("-h,--help", "Explain each command");
    program.require_subcommand(1);
    Action action;
    AddMeasure(program, action);
    AddReplay(program, action);
    AddParams(program, action);

    try
    {
        program.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
        VTerminal terminal(out);
        const ExitCode result = action(terminal);
        terminal.Flush();
        return result;
    }
    catch (const CLI::Success& help)
    {
        return program.exit(help, out, errors);
    }
    catch (const CLI::ParseError& error)
    {
        errors << kProgramName << ": " << error.what() << " (see --help)\n";
    }
    catch (const VFileError& error)
    {
        errors << kProgramName << ": " << error.what() << '\n';
    }
    return kExitError;
}
