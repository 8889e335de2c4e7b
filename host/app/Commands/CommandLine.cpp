#include "app/Commands/CommandLine.h"

#include "QzUtils/Assert.h"
#include "app/Commands/Measure.h"
#include "app/Commands/Params.h"
#include "app/Error.h"
#include "app/Terminal.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <new>

namespace
{
/// The command that the user chose, with its options.
using Action = std::function<ExitCode(VTerminal&)>;

const std::map<std::string, TFileVersion> kFileVersions = {
    {"5.0", CreateVersion(5, 0)}, {"5.1", CreateVersion(5, 1)}, {"5.2", CreateVersion(5, 2)},
    {"6.0", CreateVersion(6, 0)}, {"6.1", CreateVersion(6, 1)}, {"7.0", CreateVersion(7, 0)},
    {"7.1", CreateVersion(7, 1)}, {"7.2", CreateVersion(7, 2)}, {"10.0", kCurrentFileVersion},
};

/// CLI11 reads "010" as an octal number, but a user counts in decimal. The number leaves in a form that it reads alike.
CLI::Validator DecimalRange(int64_t min, int64_t max)
{
    return {[min, max](std::string& text)
            {
                errno = 0;
                char* end = nullptr;
                const long long value = std::strtoll(text.c_str(), &end, 10);
                if (end == text.c_str() || *end || errno || value < min || value > max)
                    return "Value " + ShowInOneLine(text) + " not in range " + std::to_string(min) + " to " +
                           std::to_string(max);
                text = std::to_string(value);
                return std::string();
            },
            ""};
}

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
        ->transform(DecimalRange(0, UINT32_MAX));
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

/// Parses the command line and runs the command. A failure gives one line.
int Run(CLI::App& program, const Action& action, const std::vector<std::string>& arguments, std::ostream& out,
        std::ostream& errors)
{
    try
    {
        program.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
        VTerminal terminal(out, errors);
        const ExitCode result = action(terminal);
        terminal.Flush();
        return result;
    }
    catch (const CLI::Success& help)
    {
        const int result = program.exit(help, out, errors);
        if (out.flush())
            return result;
        errors << kProgramName << ": " << VFileError::CannotWrite("the standard output", errno).what() << '\n';
    }
    catch (const CLI::ParseError& error)
    {
        errors << kProgramName << ": " << ShowInOneLine(error.what()) << " (see --help)\n";
    }
    catch (const VFileError& error)
    {
        errors << kProgramName << ": " << error.what() << '\n';
    }
    catch (const std::bad_alloc&)
    {
        errors << kProgramName << ": there is not enough memory\n";
    }
    catch (const std::exception& error)
    {
        errors << kProgramName << ": " << ShowInOneLine(error.what()) << '\n';
    }
    catch (...)
    {
        errors << kProgramName << ": an unknown failure\n";
    }
    return kExitError;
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

    // The module's reports come after the program's own message, so that a failure is told by the first line.
    VHeldAssertions moduleReports(std::string(kProgramName) + ": reported by the module: ");
    const int result = Run(program, action, arguments, out, errors);
    moduleReports.WriteLines(errors);
    return result;
}
