/*
 * Checks that a configuration can be saved in old and new file versions and loaded again, and that
 * damaged, oversized or outdated files are refused, read past or converted. Some tests run the
 * whole program and compare its trace, error lines and files; others call SaveConfiguration and
 * LoadConfiguration on the application in this process. For filters, WithFilter puts entries into
 * the bench set-up and Measure reduces the trace to a string of letters. Measuring the plain bench
 * set-up with --load then shows what came from the file alone.
 */
#include "app/Configuration/ConfigurationFile.h"

#include "ANLYZ/FlexRay/FlexRay_IG/VFlexRayIG.h"
#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferManager.h"
#include "BenchSetup.h"
#include "PipeWriter.h"
#include "QzGUIFrameworks/Setup/SimulationSetup.h"
#include "app/Configuration/EventFilterBlock.h"
#include "app/Error.h"
#include "app/Setup/Setup.h"
#include "support/ModuleTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace
{
// kBench + 1 leaves out the opening brace of the bench set-up, so that the filter becomes the
// first member of the same JSON object. The entries are the inside of the events array, with
// commas between them.
std::string WithFilter(const std::string& mode, const std::string& entries)
{
    return R"({"filter": {"mode": ")" + mode + R"(", "events": [)" + entries + "]}," + (kBench + 1);
}

class ConfigurationFileTest : public ModuleTest
{
protected:
    /// A letter for each line of the trace of two cycles. Unfiltered it is "SSSSSSSCpHLCpHOLE".
    std::string Measure(const std::string& setup, Texts options = {})
    {
        options.insert(options.begin(), {"measure", WriteTempFile("setup.json", setup), "--cycles", "2"});
        const TProgramRun run = RunProgram(options);
        // A run that fails or warns gives its exit code and error text instead of letters, such as
        // "2 flexray-host: ...", so that a test can check either outcome from the one returned
        // string.
        if (run.mExitCode != 0 || !run.mErrors.empty())
            return std::to_string(run.mExitCode) + ' ' + run.mErrors;

        const std::pair<const char*, char> kLetters[] = {
            {" POC state: ", 'S'}, {" Cycle Start", 'C'}, {" PDU Speed ", 'p'}, {" Hello ", 'H'},
            {" Odd ", 'O'},        {" Late ", 'L'},       {" Error NIT", 'E'}};
        std::string letters;
        for (const std::string& line : LinesOf(AnalysisOf(run.mOutput)))
        {
            // The comparison is the number of copies to append, one or zero, so headings and table
            // rows, which hold none of the words, add nothing. The blanks around the words rely on
            // LinesOf, which has already squeezed the padded columns.
            for (const auto& [word, letter] : kLetters)
                letters.append(line.find(word) != std::string::npos, letter);
        }
        return letters;
    }
};
} // namespace

TEST_F(ConfigurationFileTest, AFilterSelectsTheSameTrafficInEveryFileVersionThatHoldsIt)
{
    const Texts kVersions{"5.0", "5.1", "5.2", "6.0", "6.1", "7.0", "7.1", "7.2", "10.0"};
    // Each expected string is the unfiltered trace without what the filter leaves out. Stopping
    // slot 62 with repetition 2 and base cycle 1 takes away the L of cycle 1 and keeps that of
    // cycle 0. Passing slots 2 to 62 on side B drops Hello in slot 1, which leaves L in cycle 0
    // and O and L in cycle 1. mFirstVersion is the earliest of kVersions that can hold the
    // entries.
    const struct
    {
        const char* mMode;
        const char* mEntries;
        const char* mSelected;
        const char* mFirstVersion;
    } kCases[] = {
        {"pass", R"({"type": "frame", "name": "Odd"}, {"type": "pdu", "name": "Speed"})", "ppO", "6.0"},
        {"stop", R"({"type": "frame", "slot": 62, "sides": "B", "repetition": 2, "baseCycle": 1})", "SSSSSSSCpHLCpHOE",
         "6.0"},
        {"pass", R"({"type": "slotRange", "from": 2, "to": 62, "sides": "B"})", "LOL", "6.0"},
        {"pass", R"({"type": "ecu", "name": "Ecu"})", "pHpH", "5.2"},
        {"stop", R"({"type": "status"}, {"type": "cycleStart"}, {"type": "service", "service": "application"})", "E",
         "7.2"},
        {"pass", R"({"type": "error"}, {"type": "frameError"})", "E", "7.2"},
    };
    for (const auto& c : kCases)
    {
        bool canHold = false;
        for (const std::string& version : kVersions)
        {
            // The inner brackets make a std::string first; two plain character pointers could not
            // be added.
            SCOPED_TRACE(c.mEntries + (" in " + version));
            // Once true it stays true, which needs kVersions in ascending order. With 7.2 as the
            // first version, the seven before it must refuse the filter, and 7.2 and 10.0 must
            // hold it.
            canHold = canHold || version == c.mFirstVersion;
            // Written anew for each version, so that a refused save can be seen to leave the old
            // text.
            const std::string file = WriteTempFile("saved.cfg", "old");
            const std::string saved =
                Measure(WithFilter(c.mMode, c.mEntries), {"--save", file, "--file-version", version});
            if (canHold)
            {
                EXPECT_EQ(saved, c.mSelected);
                // This set-up has no filter, so the selection can only come from the loaded file.
                EXPECT_EQ(Measure(kBench, {"--load", file}), c.mSelected);
            }
            else
            {
                EXPECT_THAT(saved, HasSubstr("saved.cfg: this file version cannot hold the filter's entry"));
                EXPECT_EQ(ReadFile(file), "old");
            }
        }
    }
}

TEST_F(ConfigurationFileTest, AnEntryThatCannotBeMadeNamesItsPlace)
{
    // Places count from 0, so the unknown PDU behind a good entry is events[1]. The bench has a
    // single channel, which makes channel 2 wrong, while the error entry is refused for naming a
    // channel at all, even the one that exists.
    const std::pair<const char*, const char*> kCases[] = {
        {R"({"type": "error"}, {"type": "pdu", "name": "Gone"})",
         "filter.events[1]: the channel's databases have nothing"},
        {R"({"type": "frame", "slot": 1, "repetition": 3})", "filter.events[0].repetition: must be a power of two"},
        {R"({"type": "slotRange", "from": 9, "to": 8})", "filter.events[0].to: "},
        {R"({"type": "cycleStart", "channel": 2})", "filter.events[0].channel: "},
        {R"({"type": "error", "channel": 1})", "filter.events[0].channel: an entry of this type selects"},
        {R"({"type": "symbol"})", "filter.events[0].type: "},
    };
    // The leading "2 " is the exit code that Measure puts before the error text.
    for (const auto& [entries, problem] : kCases)
        EXPECT_THAT(Measure(WithFilter("pass", entries)), AllOf(testing::StartsWith("2 "), HasSubstr(problem)));
}

TEST_F(ConfigurationFileTest, BufferSettingsAndPanelsComeBack)
{
    // The buffer is looked up at each call, so that no pointer to it is kept across ApplySetup or
    // LoadConfiguration, which may put another object in its place.
    const auto buffer = [] { return VFlexRaySendBufferManager::GetInstance().Find(1, 1, 0, 1, 1); };
    for (const TFileVersion version : {CreateVersion(7, 1), kCurrentFileVersion})
    {
        ApplySetup(App(), ParseSetup(kBench, "bench"));
        buffer()->SetEnable(0);
        auto panel = std::make_unique<VFlexRayIGConfig>();
        panel->Initialize();
        SSGetConfiguration().AddItem(std::move(panel)).Attach(SSGetBuses().front());
        SaveConfiguration(App(), TempFile("saved.cfg"), version);

        // Changed after saving, as otherwise the check below would also pass if loading restored
        // nothing.
        buffer()->SetEnable(1);
        LoadConfiguration(App(), TempFile("saved.cfg"));
        EXPECT_EQ(buffer()->GetEnable(), 0);
        // The test does not remove its panel before loading. One item instead of two therefore
        // shows that loading replaces the panels and does not add to them, and in the second round
        // also that ApplySetup dropped the panel of the first.
        EXPECT_EQ(SSGetConfiguration().GetItems().size(), 1u);
        EXPECT_EQ(SSGetBuses().front()->GetItems().size(), 1u);
    }
}

TEST_F(ConfigurationFileTest, ALoadedConfigurationIsSavedAsItWas)
{
    const std::string file = TempFile("saved.cfg");
    Measure(WithFilter("stop", R"({"type": "pdu", "name": "Speed"}, {"type": "status"})"), {"--save", file});
    // The set-up given here has no filter, so the one at work comes from the first file and has to
    // go on into the second. SSSSSSSCpHLCpHOLE without its S and p is CHLCHOLE.
    EXPECT_EQ(Measure(kBench, {"--load", file, "--save", TempFile("again.cfg")}), "CHLCHOLE");
    // Inside EXPECT_TRUE a difference does not print both whole files.
    EXPECT_TRUE(ReadFile(TempFile("again.cfg")) == ReadFile(file));
}

TEST_F(ConfigurationFileTest, AFileThatIsCutAnywhereIsRefusedWithItsLine)
{
    ApplySetup(App(), ParseSetup(WithFilter("pass", R"({"type": "frame", "name": "Odd"})"), "bench"));
    SaveConfiguration(App(), TempFile("saved.cfg"));
    const std::string text = ReadFile(TempFile("saved.cfg"));
    VApplication& application = App();

    // Each cut ends just before a newline. The search for the next one starts a hundredth of the
    // text further on, which keeps the loop to about a hundred cuts at most. It ends when find
    // gives npos, the largest size_t, or the last character, since a text that lacks only its
    // final newline is not among the cases. The first cut is the empty text, and it too must be
    // refused with a line number.
    for (size_t length = 0; length < text.size() - 1; length = text.find('\n', length + text.size() / 100))
    {
        EXPECT_THAT([&] { OpenConfiguration(application, text.substr(0, length), "cut.cfg"); },
                    testing::ThrowsMessage<VFileError>(HasSubstr("cut.cfg: line ")))
            << length;
    }
    TakeAssertions();
    // The same application opens the whole text after all the refusals, so none of them may leave
    // it unable to load.
    EXPECT_NO_THROW(OpenConfiguration(application, text, "whole.cfg"));
}

TEST_F(ConfigurationFileTest, TheModulesReportsFollowTheMessageAndAreMarked)
{
    const std::string kReport = "flexray-host: reported by the module: Assertion failed: ";
    const std::string setup = WriteTempFile("bench.json", kBench);
    const auto run =
        [&](const std::string& load, const std::string& save, StandardOutput output = StandardOutput::kPipe)
    { return RunProgram({"measure", setup, "--cycles", "1", "--quiet", "--load", load, "--save", save}, output); };

    // A chip configuration of the 7.1 format without a layout number.
    const std::string file = TempFile("7.1.cfg");
    RunProgram({"measure", setup, "--cycles", "1", "--quiet", "--save", file, "--file-version", "7.1"});
    std::string text = ReadFile(file);
    const std::string layout = "VFlexRayChipConfig Begin_Of_Object\n1\n37\n";
    // Without this stop, a format that no longer has these lines would make find give npos, and
    // replace would throw instead of saying what is missing.
    ASSERT_NE(text.find(layout), std::string::npos);
    WriteTempFile("7.1.cfg",
                  text.replace(text.find(layout), layout.size(), "VFlexRayChipConfig Begin_Of_Object\n1\n0\n"));
    const TProgramRun damaged = run(file, TempFile("never.cfg"));
    EXPECT_EQ(damaged.mExitCode, 2);
    // There are exactly two lines, the program's own message first and the module's report after
    // it.
    EXPECT_THAT(LinesOf(damaged.mErrors),
                ElementsAre("flexray-host: " + file +
                                ": line 8: damaged configuration (the chip configuration of a "
                                "channel is damaged)",
                            StartsWith(kReport)));

    // A 5.1 configuration keeps the settings of obsolete hardware in a side file, which is read past: a damaged one
    // leaves the same configuration as none.
    const std::string old = TempFile("5.1.cfg");
    RunProgram({"measure", setup, "--cycles", "1", "--quiet", "--save", old, "--file-version", "5.1"});
    // The first 30 characters end the side file early. The program still succeeds, but each line
    // of its errors must carry the mark of a module's report.
    WriteTempFile("5.1_Fr51.ccp", ReadFile(TempFile("5.1_Fr51.ccp")).substr(0, 30));
    const TProgramRun cut = run(old, TempFile("cut.cfg"));
    EXPECT_EQ(cut.mExitCode, 0);
    EXPECT_THAT(LinesOf(cut.mErrors), AllOf(Not(IsEmpty()), Each(StartsWith(kReport))));
    // A run that its first output ends, by the signal of a closed pipe, writes them the same.
    const TProgramRun ended = run(old, TempFile("ended.cfg"), StandardOutput::kBrokenPipe);
    EXPECT_EQ(ended.mSignal, SIGPIPE);
    EXPECT_EQ(ended.mErrors, cut.mErrors);
    // Removed only now, because the interrupted run above needs the damaged side file to give the
    // same reports as the run before it.
    std::filesystem::remove(TempFile("5.1_Fr51.ccp"));
    EXPECT_EQ(run(old, TempFile("none.cfg")).mErrors, "");
    EXPECT_TRUE(ReadFile(TempFile("cut.cfg")) == ReadFile(TempFile("none.cfg")));
}

TEST_F(ConfigurationFileTest, ASideFileLargerThanAnyIsReadPastWithAWarning)
{
    const std::string setup = WriteTempFile("bench.json", kBench);
    const std::string old = TempFile("5.1.cfg");
    RunProgram({"measure", setup, "--cycles", "1", "--quiet", "--save", old, "--file-version", "5.1"});
    const std::string side = TempFile("5.1_Fr51.ccp");
    const std::string text = ReadFile(side);
    const std::string warning =
        "flexray-host: warning: " + side + ": a side file holds at most 1 MiB; it is read past\n";

    // Blanks after the last block are read past; they fill the file to the byte. The warning is no line of the tables.
    std::string tables;
    // 1 << 20 is exactly 1 MiB, the largest size that is read, and one byte more brings the
    // warning. The accepted size has to come first, because its output becomes the tables that
    // both runs are compared with.
    for (const auto& [size, warned] : {std::pair<size_t, bool>{1 << 20, false}, {(1 << 20) + 1, true}})
    {
        // The padding is the difference of two unsigned sizes, so the saved side file has to be
        // shorter than 1 MiB.
        WriteTempFile("5.1_Fr51.ccp", text + std::string(size - text.size(), ' '));
        const TProgramRun run = RunProgram({"measure", setup, "--cycles", "1", "--quiet", "--load", old});
        EXPECT_EQ(run.mExitCode, 0) << size;
        EXPECT_EQ(run.mErrors, warned ? warning : "") << size;
        EXPECT_THAT(run.mOutput, Not(HasSubstr("side file"))) << size;
        if (!warned)
            tables = run.mOutput;
        EXPECT_TRUE(run.mOutput == tables) << size;
    }
}

TEST_F(ConfigurationFileTest, TheChannelsOfAConfigurationReadTheirSideFileOnceAlsoFromAPipe)
{
    const std::string setup = WriteTempFile("two.json", R"({
      "channels": [{"name": "Bench"}, {"name": "Other"}],
      "networks": [{"name": "Net", "channels": [1, 2],
        "cluster": {"baudRate": 10000000, "gdCycle": 5000, "gdMacrotick": 1, "gMacroPerCycle": 5000,
                    "gdStaticSlot": 66, "gNumberOfStaticSlots": 60, "gPayloadLengthStatic": 16, "gdMinislot": 11,
                    "gNumberOfMinislots": 91},
        "nodes": [{"name": "Ecu"}],
        "frames": [{"name": "Hello", "slots": [1], "sides": "A", "length": 4, "senders": ["Ecu"]}]}]
    })");
    const std::string old = TempFile("5.1.cfg");
    RunProgram({"measure", setup, "--cycles", "1", "--quiet", "--save", old, "--file-version", "5.1"});
    const std::string configuration = ReadFile(old);
    size_t named = 0;
    for (size_t at = configuration.find("5.1_Fr51.ccp"); at != std::string::npos;
         at = configuration.find("5.1_Fr51.ccp", at + 1))
        ++named;
    // With only one channel naming the file, the runs below could not show that a single reading
    // serves both.
    ASSERT_EQ(named, 2u) << "each channel names the side file";
    const std::string side = TempFile("5.1_Fr51.ccp");
    const std::string text = ReadFile(side);
    const Texts load = {"measure", setup, "--cycles", "1", "--quiet", "--load", old};
    const TProgramRun fromFile = RunProgram(load);
    ASSERT_EQ(fromFile.mExitCode, 0) << fromFile.mErrors;
    ASSERT_EQ(fromFile.mErrors, "");

    // A side file that is too large is read past, with one warning for both.
    const std::pair<std::string, std::string> kCases[] = {
        {text, ""},
        {text + std::string(1 << 20, ' '),
         "flexray-host: warning: " + side + ": a side file holds at most 1 MiB; it is read past\n"},
    };
    for (const auto& [content, errors] : kCases)
    {
        // The regular file has to go before the pipe can take its name; its content is already in
        // text. A pipe gives its bytes only once, so if each channel opened the side file for
        // itself, the second would not get what the first had read.
        std::filesystem::remove(side);
        const VPipeWriter writer(side, content);
        const TProgramRun run = RunProgram(load);
        EXPECT_EQ(run.mExitCode, 0) << content.size();
        EXPECT_EQ(run.mErrors, errors) << content.size();
        EXPECT_TRUE(run.mOutput == fromFile.mOutput) << content.size();
    }
}

TEST_F(ConfigurationFileTest, SavingLeavesAnIniFileLargerThanAnyAsItIs)
{
    // Saving a configuration writes the hardware type to the main ini file.
    std::filesystem::create_directory(TempFile("ini"));
    // The comment alone has more than 1 MiB, and the keys stand before it. The file has to stay
    // the same to the byte: writing it back after reading only a part would lose the rest.
    const std::string text = "[FlexRay]\nHwType=5\n;" + std::string(1 << 20, 'x') + '\n';
    const std::string ini = WriteTempFile("ini/relamo.ini", text);
    setenv("FLEXRAY_HOST_INI_DIR", TempFile("ini").c_str(), 1);
    const TProgramRun run = RunProgram({"measure", "--cycles", "1", "--quiet", "--save", TempFile("saved.cfg")});
    // Taken out before the checks, so that later tests in this process and the programs they start
    // do not use this folder.
    unsetenv("FLEXRAY_HOST_INI_DIR");
    EXPECT_EQ(run.mExitCode, 0);
    EXPECT_TRUE(ReadFile(ini) == text);
}

TEST_F(ConfigurationFileTest, AnOldFileIsConvertedWhenItIsOpened)
{
    // Up to 7.0 a frame's state is stored as controller bits, and before 3.2.8 the two sides were two channels.
    ApplySetup(App(), ParseSetup(WithFilter("pass", R"({"type": "frame", "name": "Hello"})"), "bench"));
    SaveConfiguration(App(), TempFile("7.0.cfg"), CreateVersion(7, 0));
    // The frame entries tested above need at least version 6.0, so the filter is removed before
    // saving as 3.2.7. The two channels stand for the two sides that the old version kept apart.
    App().SetFilter(nullptr);
    App().SetChannelCount(2);
    SaveConfiguration(App(), TempFile("3.2.7.cfg"), CreateVersion(3, 2, 7));
    // Drops the output so far, so that the texts found below come from loading.
    TakeOutput();

    LoadConfiguration(App(), TempFile("7.0.cfg"));
    EXPECT_THAT(TakeOutputTexts(), Contains(HasSubstr("The frame states of a trigger block had to be converted.")));

    LoadConfiguration(App(), TempFile("3.2.7.cfg"));
    EXPECT_THAT(TakeOutputTexts(), Contains(HasSubstr("Conversion of the Current Configuration")));
    // Two channels went into the file and one chip configuration comes out, as they have become
    // the sides of one channel.
    EXPECT_EQ(App().GetChipConfigs().GetChipConfigCount(), 1);
}
