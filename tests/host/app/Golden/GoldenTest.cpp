#include "app/Commands/CommandLine.h"
#include "app/Error.h"
#include "support/HostTest.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <utility>

namespace
{
// Each scenario runs flexray-host in a folder of its own, into which its inputs are copied, so that the arguments
// hold no path of the machine. Standard output, standard error and every written file must equal their golden files
// in expected/ byte for byte. A deliberate change is accepted by running the tests with FLEXRAY_UPDATE_GOLDEN=1,
// which writes the golden files from what the program printed and wrote; review them in git before committing.
constexpr char kUpdateVariable[] = "FLEXRAY_UPDATE_GOLDEN";
constexpr char kGoldenFolder[] = "tests/host/app/Golden";
// Names that stand for the streams in a run's list of outputs.
constexpr char kOutput[] = "<stdout>";
constexpr char kErrors[] = "<stderr>";

/// What a run printed or wrote, and the golden file that holds it.
struct TOutput
{
    std::string mProduced;
    std::string mGolden;
    /// An exported script, whose header names the local time of its export.
    bool mbDated = false;
};

struct TRun
{
    Texts mArguments;
    std::vector<TOutput> mOutputs;
    int mExitCode = kExitSuccess;
    /// Files that the run must not leave behind.
    Texts mNotWritten = {};
};

struct TScenario
{
    std::string mName;
    /// Project files, copied into the folder under their own names.
    Texts mInputs;
    /// Runs that write what the scenario's run reads; their outputs are not compared.
    std::vector<Texts> mPreparations;
    TRun mRun;

    friend void PrintTo(const TScenario& scenario, std::ostream* stream) { *stream << scenario.mName; }
};

const std::string kGarage = std::string(kGoldenFolder) + "/garage.json";
const std::string kExampleScript = "examples/cluster-10mbit.fpi";

// The large set-up, measured long enough for every static slot to carry one null frame.
const Texts kGarageMeasurement = {"measure", "garage.json", "--cycles", "17",        "--signals",
                                  "--log",   "garage.log",  "--save",   "garage.cfg"};

Texts With(Texts words, const Texts& more)
{
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

/// The three file versions write the same trace and log; only the stored configuration differs.
TScenario GarageSavedAs(const std::string& version, const Texts& versionOption)
{
    return {"GarageSavedAs" + version,
            {kGarage},
            {},
            {With(kGarageMeasurement, versionOption),
             {{kOutput, "garage.out"},
              {kErrors, "garage.err"},
              {"garage.log", "garage.log"},
              {"garage.cfg", "garage-" + version + ".cfg"}}}};
}

TScenario GarageLoaded(const std::string& version, const Texts& versionOption)
{
    return {"GarageLoadedFrom" + version,
            {kGarage},
            {With(kGarageMeasurement, versionOption)},
            {{"measure", "garage.json", "--load", "garage.cfg", "--cycles", "3", "--signals"},
             {{kOutput, "garage-load-" + version + ".out"}, {kErrors, "garage-load-" + version + ".err"}}}};
}

const TScenario kScenarios[] = {
    {"Example", {}, {}, {{"measure", "--cycles", "17"}, {{kOutput, "example.out"}, {kErrors, "example.err"}}}},
    {"ExampleWithSignals",
     {},
     {},
     {{"measure", "--cycles", "6", "--signals"}, {{kOutput, "example-signals.out"}, {kErrors, "example-signals.err"}}}},
    {"ExampleTables",
     {},
     {},
     {{"measure", "--cycles", "2000", "--quiet"}, {{kOutput, "example-tables.out"}, {kErrors, "example-tables.err"}}}},
    GarageSavedAs("10.0", {}),
    GarageSavedAs("7.2", {"--file-version", "7.2"}),
    GarageSavedAs("6.0", {"--file-version", "6.0"}),
    {"GarageRefusedFor5.1",
     {kGarage},
     {},
     {{"measure", "garage.json", "--cycles", "2", "--quiet", "--save", "garage.cfg", "--file-version", "5.1"},
      {{kOutput, "garage-5.1.out"}, {kErrors, "garage-5.1.err"}},
      kExitError,
      {"garage.cfg"}}},
    GarageLoaded("10.0", {}),
    GarageLoaded("6.0", {"--file-version", "6.0"}),
    {"GarageReplayed",
     {kGarage},
     {{"measure", "garage.json", "--cycles", "6", "--quiet", "--log", "garage.log"}},
     {{"replay", "garage.log", "garage.json", "--signals"},
      {{kOutput, "garage-replay.out"}, {kErrors, "garage-replay.err"}}}},
    {"ParamsExported",
     {kExampleScript},
     {},
     {{"params", "cluster-10mbit.fpi", "--fpi", "cluster.fpi", "--chi", "cluster.chi"},
      {{kOutput, "params.out"},
       {kErrors, "params.err"},
       {"cluster.fpi", "params.fpi", true},
       {"cluster.chi", "params.chi", true}}}},
};

/// Where two files part: the byte offset, and for text the line in both.
std::string FirstDifference(const std::string& expected, const std::string& actual)
{
    const size_t offset = static_cast<size_t>(std::ranges::mismatch(expected, actual).in1 - expected.begin());
    std::string text = "first difference at byte " + std::to_string(offset) + "; expected " +
                       std::to_string(expected.size()) + " bytes, got " + std::to_string(actual.size());
    if (expected.find('\0') != std::string::npos || actual.find('\0') != std::string::npos)
        return text;

    const size_t lineStart = offset == 0 ? 0 : expected.rfind('\n', offset - 1) + 1; // npos + 1 is 0
    const auto lineAt = [lineStart](const std::string& content)
    {
        return lineStart >= content.size() ? std::string("<end of file>")
                                           : content.substr(lineStart, content.find('\n', lineStart) - lineStart);
    };
    const auto lineNumber =
        std::count(expected.begin(), expected.begin() + static_cast<ptrdiff_t>(lineStart), '\n') + 1;
    return text + ", in line " + std::to_string(lineNumber) + "\n  expected: " + lineAt(expected) +
           "\n  actual:   " + lineAt(actual);
}

constexpr std::string_view kDateLabel = "\n// Date:        ";

/// The date in a script's header, without its line end; empty when there is none.
std::string_view DateOf(std::string_view script)
{
    const size_t label = script.find(kDateLabel);
    if (label == std::string_view::npos)
        return {};
    const std::string_view rest = script.substr(label + kDateLabel.size());
    return rest.substr(0, rest.find_first_of("\r\n"));
}

/// Whether the text is the local time of one of these seconds, as the scripts write it.
bool IsLocalTimeWithin(std::string_view text, std::time_t from, std::time_t to)
{
    for (std::time_t second = from; second <= to; ++second)
    {
        std::tm local{};
        char written[26] = {};
        if (localtime_r(&second, &local) && asctime_r(&local, written) && std::string(text) + "\n" == written)
            return true;
    }
    return false;
}

class GoldenTest : public HostTest, public testing::WithParamInterface<TScenario>
{
protected:
    GoldenTest() : mStartFolder(std::filesystem::current_path())
    {
        // The built-in settings, not those of whoever runs the tests.
        unsetenv("FLEXRAY_HOST_INI_DIR");
        std::filesystem::current_path(std::filesystem::path(TempFile("")));
    }

    ~GoldenTest() override { std::filesystem::current_path(mStartFolder); }

    static std::string GoldenFile(const std::string& name)
    {
        return ProjectFile(std::string(kGoldenFolder) + "/expected/" + name);
    }

    void Compare(const std::string& produced, const std::string& content, const std::string& golden)
    {
        if (std::getenv(kUpdateVariable))
        {
            WriteOutputFile(GoldenFile(golden), content);
            return;
        }
        const std::string expected = ReadFile(GoldenFile(golden));
        if (content != expected)
            ADD_FAILURE() << produced << " differs from expected/" << golden << ": "
                          << FirstDifference(expected, content);
    }

    /// A script's date must be the time of its run; past that, the script is compared as it is.
    void CompareDated(const std::string& produced, std::string content, const std::string& golden, std::time_t from,
                      std::time_t to)
    {
        const std::string_view date = DateOf(content);
        EXPECT_TRUE(IsLocalTimeWithin(date, from, to)) << produced << " is dated \"" << date << '"';
        if (!std::getenv(kUpdateVariable) && !date.empty())
        {
            const std::string expectedDate(DateOf(ReadFile(GoldenFile(golden))));
            content.replace(static_cast<size_t>(date.data() - content.data()), date.size(), expectedDate);
        }
        Compare(produced, std::move(content), golden);
    }

private:
    std::filesystem::path mStartFolder;
};

TEST_P(GoldenTest, TheOutputIsThatOfTheGoldenFiles)
{
    const TScenario& scenario = GetParam();
    for (const std::string& input : scenario.mInputs)
        WriteTempFile(std::filesystem::path(input).filename().string(), ReadFile(ProjectFile(input)));
    for (const Texts& preparation : scenario.mPreparations)
        ASSERT_EQ(RunProgram(preparation).mExitCode, kExitSuccess);

    const std::time_t start = std::time(nullptr);
    const TProgramRun run = RunProgram(scenario.mRun.mArguments);
    const std::time_t end = std::time(nullptr);
    EXPECT_EQ(run.mExitCode, scenario.mRun.mExitCode) << run.mErrors;
    for (const auto& [produced, golden, isDated] : scenario.mRun.mOutputs)
    {
        if (produced == kOutput)
            Compare("standard output", run.mOutput, golden);
        else if (produced == kErrors)
            Compare("standard error", run.mErrors, golden);
        else if (!std::filesystem::exists(produced))
            ADD_FAILURE() << produced << " was not written";
        else if (isDated)
            CompareDated(produced, ReadFile(produced), golden, start, end);
        else
            Compare(produced, ReadFile(produced), golden);
    }
    for (const std::string& file : scenario.mRun.mNotWritten)
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, GoldenTest, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<TScenario>& scenario)
                         {
                             std::string name = scenario.param.mName;
                             std::ranges::replace(name, '.', '_');
                             return name;
                         });
} // namespace
