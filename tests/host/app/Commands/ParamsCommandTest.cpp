/*
 * Runs the params command of flexray-host on parameter scripts and checks its listing, exports,
 * errors and exit code. Most scripts come from one example, which a test extends by statements or
 * exports and reads back. The exit code is the contract: 0 for a listing, 1 for a failed --check,
 * 2 with a single error line for a file that cannot be used. Pipes, endless files, a failing
 * stream and an INI file cover the edges.
 */
#include "PipeWriter.h"
#include "QzUtils/Ini.h"
#include "app/Commands/CommandLine.h"
#include "support/HostTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

namespace
{
class ParamsCommandTest : public HostTest
{
protected:
    const std::string mExample = ProjectFile("examples/cluster-10mbit.fpi");

    // The statements follow the example's own, and the tests rely on the appended value being the
    // one in force. Each call in a test writes the same file anew.
    std::string ExampleWith(const std::string& statements)
    {
        return WriteTempFile("changed.fpi", ReadFile(mExample) + statements + "\n");
    }

    // The pattern must fill a whole line, from the start of the text or a line feed up to the next
    // one. It is a regular expression: " +" matches the one or more blanks between columns.
    static auto HasLine(const std::string& pattern) { return ContainsRegex("(^|\n)" + pattern + "\n"); }

    /// A script of that name that never ends.
    std::string Zeros(std::string_view name)
    {
        const std::string file = TempFile(name);
        std::filesystem::create_symlink("/dev/zero", file);
        return file;
    }
};

TEST_F(ParamsCommandTest, TheExampleIsListedAndPassesTheCheckAlsoAfterAnExport)
{
    const std::string exported = TempFile("out.fpi");
    const TProgramRun run = RunProgram({"params", mExample, "--fpi", exported, "--check"});
    EXPECT_EQ(run.mExitCode, 0);
    EXPECT_EQ(run.mErrors, "");
    EXPECT_THAT(run.mOutput, HasLine("gdCycle +5000 µs +given"));
    EXPECT_THAT(run.mOutput, HasLine("gdStaticSlot +66 MT +calculated"));
    EXPECT_THAT(run.mOutput, HasLine("gListenNoise +10 factor +default"));
    EXPECT_THAT(run.mOutput, HasLine(" +gdNIT has been calculated to +33!"));
    EXPECT_THAT(run.mOutput, Not(HasSubstr("CCVersion")));

    // The export stores the calculated 66 as a plain value, so the second run lists it as given.
    const TProgramRun again = RunProgram({"params", exported, "--check"});
    EXPECT_EQ(again.mExitCode, 0);
    EXPECT_THAT(again.mOutput, HasLine("gdStaticSlot +66 MT +given"));
}

TEST_F(ParamsCommandTest, ARegisterScriptIsWrittenAndReadBack)
{
    const std::string script = TempFile("out.CHI");
    EXPECT_EQ(RunProgram({"params", mExample, "--chi", script}).mExitCode, 0);
    // GTUC7: 60 static slots of 66 macroticks.
    EXPECT_THAT(ReadFile(script), HasSubstr("0x003C0042"));

    const TProgramRun run = RunProgram({"params", script});
    EXPECT_EQ(run.mExitCode, 0);
    EXPECT_THAT(run.mOutput, HasLine("gdStaticSlot +66 MT +register"));
    // What no register supplies, such as gdNIT and gdCycle, is calculated from the rest, so no
    // origin is a default.
    EXPECT_THAT(run.mOutput, HasLine("gdNIT +33 MT +calculated"));
    EXPECT_THAT(run.mOutput, HasLine("gdCycle +5000 µs +calculated"));
    EXPECT_THAT(run.mOutput, Not(HasSubstr("default")));
}

TEST_F(ParamsCommandTest, TheOriginIsThatOfTheValueShown)
{
    // gListenNoise is "not defined", and pMicroPerMacroNom contradicts the cycle.
    const TProgramRun run = RunProgram({"params", ExampleWith("SETPARAM(0xFFFFFFFF, 0x0B);\nSETDPAR1(50.0, 0x13);")});
    // The first argument of SETPARAM is the value, the second picks the parameter. 0xFFFFFFFF
    // counts as undefined, so 10 is shown with the default as its origin.
    EXPECT_THAT(run.mOutput, HasLine("gListenNoise +10 factor +default"));
    EXPECT_THAT(run.mOutput, HasLine("pMicroPerMacroNom +40.000000 µT +calculated"));
}

TEST_F(ParamsCommandTest, AFailedCheckGivesExitCode1)
{
    const std::pair<const char*, const char*> cases[] = {
        {"SETPARAM(16, 0x10);", "ERROR: 2 <= gSyncNodeMax[16] <= 15"},
        {"SETPARAM(90, 0x28);", "ERROR: Constraint 36 "},
        {"SETPARAM(30, 0x1E);", "gdStaticSlot[30] >= 2 * gdActionPointOffset[11]"},
        // Another fault does not hide the short slot.
        {"SETPARAM(30, 0x1E);\nSETPARAM(16, 0x10);", "gdStaticSlot[30] >= 2 * gdActionPointOffset[11]"},
    };
    for (const auto& [statement, report] : cases)
    {
        const TProgramRun run = RunProgram({"params", ExampleWith(statement), "--check"});
        EXPECT_EQ(run.mExitCode, 1) << statement;
        EXPECT_THAT(run.mOutput, HasSubstr(report));
    }
    EXPECT_EQ(RunProgram({"params", ExampleWith(cases[0].first)}).mExitCode, 0) << "nothing is checked unasked";
}

TEST_F(ParamsCommandTest, AFileThatCannotBeUsedGivesOneLineAndExitCode2)
{
    // CHECKMVR(0x1) is a version that an .fpi script may have, so empty.fpi fails for want of a
    // parameter, whereas 0x63 is refused as a version. /dev/zero never ends, so the reader has to
    // stop by itself; offset 1048576, counted from 0, is the first byte past 1 MiB. A name with a
    // line feed is quoted and escaped, which keeps the message on one line.
    const std::pair<Texts, const char*> cases[] = {
        {{"params", TempFile("missing.fpi")}, "missing.fpi: cannot be read: No such file"},
        {{"params", WriteTempFile("empty.fpi", "CHECKMVR(0x1);\n")}, "empty.fpi: holds no parameter"},
        {{"params", WriteTempFile("new.fpi", "CHECKMVR(0x63);\n")}, "new.fpi: "},
        {{"params", TempFile("missing.chi")}, "missing.chi: cannot be read: No such file"},
        {{"params", WriteTempFile("empty.chi", "nothing\n")}, "empty.chi: holds no parameter"},
        {{"params", WriteTempFile("other.chi", "CHECKMVR(0x63);\n")}, "other.chi: "},
        {{"params", mExample, "--chi", TempFile("no/out.chi")}, "out.chi: cannot be written: No such file"},
        {{"params", mExample, "--fpi", TempFile("no/out.fpi")}, "out.fpi: cannot be written: No such file"},
        {{"params", "/dev/zero"}, "/dev/zero: byte 1048576: a script holds at most 1 MiB"},
        {{"params", Zeros("zero.chi")}, "zero.chi: byte 1048576: a script holds at most 1 MiB"},
        {{"params", TempFile("line\nfeed.fpi")}, "/line\\nfeed.fpi\": cannot be read: No such file"},
    };
    for (const auto& [arguments, message] : cases)
    {
        const TProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.mExitCode, 2) << message;
        EXPECT_THAT(run.mErrors, HasSubstr(message));
        EXPECT_EQ(std::count(run.mErrors.begin(), run.mErrors.end(), '\n'), 1) << run.mErrors;
    }
}

TEST_F(ParamsCommandTest, AScriptMayFillItsMebibyteButNotPassIt)
{
    // Lines of blanks, which the reader passes over, fill the script to the byte.
    constexpr size_t kMiB = 1024 * 1024;
    std::string script = ReadFile(mExample);
    while (script.size() + 100 <= kMiB)
        script += std::string(99, ' ') + '\n';
    // The last line takes the gap that the lines of 100 bytes left: 40 bytes would become 39
    // blanks and a line feed.
    script += std::string(kMiB - script.size() - 1, ' ') + '\n';
    const std::string file = WriteTempFile("full.fpi", script);
    EXPECT_THAT(RunProgram({"params", file}).mOutput, HasLine("gdCycle +5000 µs +given"));

    // The longer script replaces the first one under the same name, so file still names it in the
    // message expected below.
    const TProgramRun run = RunProgram({"params", WriteTempFile("full.fpi", script + '\n')});
    EXPECT_EQ(run.mExitCode, 2);
    EXPECT_EQ(run.mErrors, "flexray-host: " + file + ": byte 1048576: a script holds at most 1 MiB\n");
}

TEST_F(ParamsCommandTest, AScriptInAPipeIsReadOnceAndRefusedForWhatWasRead)
{
    // The example with comment lines after it, which take it past its limit.
    constexpr size_t kMiB = 1024 * 1024;
    std::string tooLarge = ReadFile(mExample);
    // A line is 2 + 97 + 1 = 100 bytes, so the text ends 1 to 100 bytes past 1 MiB. Since the
    // lines are comments, size is the only ground for refusal.
    while (tooLarge.size() <= kMiB)
        tooLarge += "//" + std::string(97, 'x') + '\n';
    const std::string kLimit = ": byte 1048576: a script holds at most 1 MiB";

    struct TCase
    {
        /// Empty for an anonymous pipe.
        std::string mFifo;
        std::string mScript;
        std::string mProblem;
    };
    // Each extension meets a script without parameters, one of a foreign version and one that is
    // too large. The name of the anonymous pipe, /dev/fd/ and a number, has no extension.
    const TCase kCases[] = {
        {"none.fpi", "// none\n", ": holds no parameter"},
        {"none.chi", "nothing\n", ": holds no parameter"},
        {"new.fpi", "CHECKMVR(0x63);\n",
         ": The file is meant for another controller or version: expected 0x1 to 0xF, found 0x63."},
        {"new.chi", "CHECKMVR(0x63);\n",
         ": The file is meant for another controller or version: expected 0x1001 to 0x1010, found 0x63."},
        {"large.fpi", tooLarge, kLimit},
        {"large.chi", tooLarge, kLimit},
        {"", tooLarge, kLimit},
    };
    for (const auto& [fifo, script, problem] : kCases)
    {
        // The writer lives for one round: its destructor frees a blocked writing thread and joins
        // it. The large scripts need this, as the program stops reading them while bytes are still
        // left.
        const auto writer = fifo.empty() ? std::make_unique<VPipeWriter>(script)
                                         : std::make_unique<VPipeWriter>(TempFile(fifo), script);
        const TProgramRun run = RunProgram({"params", writer->GetName()});
        EXPECT_EQ(run.mExitCode, 2) << writer->GetName();
        EXPECT_EQ(run.mErrors, "flexray-host: " + writer->GetName() + problem + "\n");
    }
}

TEST_F(ParamsCommandTest, AnUnexpectedFailureStillGivesOneLineAndExitCode2)
{
    /// Fails at the first character.
    struct VFailingOutput : std::streambuf
    {
        std::function<void()> mFail;
        int overflow(int) override
        {
            mFail();
            return EOF;
        }
    };
    const std::pair<std::function<void()>, const char*> kCases[] = {
        {[] { throw std::bad_alloc(); }, "flexray-host: there is not enough memory\n"},
        {[] { throw std::runtime_error("two\nlines"); }, "flexray-host: \"two\\nlines\"\n"},
    };
    for (const auto& [fail, message] : kCases)
    {
        VFailingOutput output;
        output.mFail = fail;
        std::ostream out(&output);
        // An ostream swallows what its buffer throws and just sets badbit. With badbit in the mask
        // it rethrows the exception, which can then reach RunCommandLine.
        out.exceptions(std::ios::badbit);
        std::ostringstream errors;
        EXPECT_EQ(RunCommandLine({"params", mExample}, out, errors), 2);
        EXPECT_EQ(errors.str(), message);
    }
}

TEST_F(ParamsCommandTest, TheClockDeviationComesFromTheIniFileUnlessItIsNegativeOrTheFileTooLarge)
{
    // Comment lines of 100 bytes fill the file to its limit of 1 MiB; a file that is larger is read as none.
    const auto padded = [](std::string text, size_t size)
    {
        while (text.size() + 100 <= size)
            text += ';' + std::string(98, 'x') + '\n';
        // The last line closes the gap exactly. The key has 33 bytes, so for 1048576 bytes 10485
        // lines of 100 leave 43: a semicolon, 41 times x and a line feed.
        return text + ';' + std::string(size - text.size() - 2, 'x') + '\n';
    };
    const std::string key = "[FlexRay]\ncClockDeviationMax=300\n";
    // 300 millionths show as 0.000300; 0.001500 is what applies when the file supplies no usable
    // value. The key stands in front of the padding, so a reader that merely cut the file at its
    // limit would still find 300 and fail the last case.
    const std::pair<std::string, const char*> kCases[] = {
        {key, "0.000300"},
        {"[FlexRay]\ncClockDeviationMax=-1\n", "0.001500"},
        {padded(key, 1 << 20), "0.000300"},
        {padded(key, (1 << 20) + 1), "0.001500"},
    };
    const std::string name = VIniFileUtil::Instance().GetIniFilePath().GetFileName();
    for (const auto& [text, deviation] : kCases)
    {
        const NPathUtils::VPath file = WriteTempFile(name, text);
        setenv("FLEXRAY_HOST_INI_DIR", file.GetFolder().GetString().c_str(), 1);
        // The origin stays default even when the value comes from the INI file.
        EXPECT_THAT(RunProgram({"params", mExample}).mOutput,
                    HasLine(std::string("cClockDeviationMax +") + deviation + " ppm/1000000 +default"))
            << text.size();
    }
}
} // namespace
