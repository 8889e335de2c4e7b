#include "app/Commands/CommandLine.h"

#include "app/Error.h"
#include "app/Terminal.h"

#include <CLI/CLI.hpp>

#include <functional>

namespace
{
constexpr char kProgramName[] = "flexray-host";

/// The command that the user chose, with its options.
using Action = std::function<ExitCode(VTerminal&)>;
} // namespace

int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors)
{
    CLI::App program("Loads the FlexRay bus module and runs it.", kProgramName);
    program.require_subcommand(1);
    Action action;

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
