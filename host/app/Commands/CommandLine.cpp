#include "app/Commands/CommandLine.h"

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
    program.require_subcommand(1);
    Action action;
    AddParams(program, action);

    try
    {
        program.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
        VTerminal terminal(out);
        return action(terminal);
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
