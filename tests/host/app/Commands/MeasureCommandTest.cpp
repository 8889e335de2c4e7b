/*
 * Runs measure and replay and compares the trace, tables, error lines and remaining files with
 * expected texts. The bench set-up goes through a temporary file, and LinesOf squeezes the
 * output's columns so that the expected lines need only single blanks. The expected times follow
 * from the bench timing: the first cycle starts at 0.010 s, and each lasts 5 ms. Where a test has
 * to hand over a stream or raise a signal while a log is open, it calls RunCommandLine or VLogFile
 * directly instead of starting the program.
 */
#include "BenchSetup.h"
#include "PipeWriter.h"
#include "app/Commands/CommandLine.h"
#include "app/Measurement/LogFile.h"
#include "support/HostTest.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

using MeasureCommandTest = HostTest;

TEST_F(MeasureCommandTest, TheTraceShowsTheScheduleWithEachPduBeforeItsFrame)
{
    const TProgramRun run = RunProgram({"measure", WriteTempFile("bench.json", kBench), "--cycles", "2", "--signals"});
    ASSERT_EQ(run.mExitCode, 0) << run.mErrors;

    Texts trace = LinesOf(AnalysisOf(run.mOutput));
    // The signal's raw value is 1 in cycle 1, and the factor 0.5 makes it 0.5 km/h.
    EXPECT_THAT(trace, Contains("| V 0.5 km/h"));
    // Signal rows start with a bar. Without them the lines before the first cycle have fixed
    // positions, on which the range below depends.
    std::erase_if(trace, [](const std::string& line) { return line.starts_with('|'); });
    ASSERT_GT(trace.size(), 18u);
    // A frame's time is the start of its slot plus its own length. Late follows 60 static slots of
    // 66 µs and one empty minislot of 11 µs for slot 61; with 11.3 µs for its 2 bytes that is
    // 3982.3 µs, shown as 0.013982 in the cycle that starts at 0.010. Odd in slot 16 comes 15 * 66
    // + 11.3 = 1001.3 µs into cycle 1. Hello's first byte, 80, is the update bit, and Speed in the
    // next byte counts from 00 to 01.
    EXPECT_EQ(Texts(trace.begin() + 7, trace.begin() + 18),
              (Texts{
                  "0.007000 FR 1 AB 0 Status POC state: NORMAL_ACTIVE",
                  "0.010000 FR 1 AB 0 Cycle Start",
                  "0.010013 FR 1 A 0 1 PDU Speed Ecu Static Rx 1 00",
                  "0.010013 FR 1 A 0 1 Raw Frame Hello Ecu Static Rx 4 80 00 00 00",
                  "0.013982 FR 1 B 0 62 Data Frame Late Dynamic Rx 2 00 00",
                  "0.015000 FR 1 AB 1 Cycle Start",
                  "0.015013 FR 1 A 1 1 PDU Speed Ecu Static Rx 1 01",
                  "0.015013 FR 1 A 1 1 Raw Frame Hello Ecu Static Rx 4 80 01 00 00",
                  "0.016001 FR 1 AB 1 16 [ 1, 2] Null Frame Odd Static Rx 2",
                  "0.018982 FR 1 B 1 62 Data Frame Late Dynamic Rx 2 00 00",
                  "0.020000 FR 1 AB 1 Error NIT failure ( Syntax Error Channel B)",
              }));
}

TEST_F(MeasureCommandTest, TheTablesCountWhatWasSentAndMissNothing)
{
    // Every 16th static frame is a null frame: 8 of 130 in slot 1, and 5 of 65 in slot 16. Of the 130 PDUs 32 are
    // stale, and the null frames are among those.
    const TProgramRun run = RunProgram({"measure", WriteTempFile("bench.json", kBench), "--cycles", "130", "--quiet"});
    EXPECT_THAT(run.mOutput, Not(HasSubstr("Cycle Start")));
    // On side A, 122 data frames of Hello and 60 of Odd make 182, and 8 and 5 null frames make 13.
    // On side B, 60 of Odd and 130 of Late make 190. The cluster monitor counts Odd once for both
    // sides, so 130 Hello and 65 Odd are its 195 static frames. Each row ends with the time of its
    // last frame: cycle 129 starts at 0.01 + 129 * 0.005 = 0.655 s, and Hello comes 13.3 µs later,
    // at 0.65501.
    EXPECT_THAT(
        LinesOf(run.mOutput),
        IsSupersetOf({"Frames 182 -", "Null frames 13 -", "PDUs 98 -", "Frames 190 -", "Null frames 5 -",
                      "Cluster monitor of channel 1 (Bench): 130 cycles, 325 frames (195 static, 130 dynamic, 13 null)",
                      "1 0 1 A 122 8 8 0 64 0.65501", "16 1 2 A 60 5 5 0 32 0.65600", "16 1 2 B 60 5 5 0 32 0.65600",
                      "62 0 1 B 130 0 0 0 64 0.65898", "Transmit buffers handed to the real-time part: 3"}));
}

TEST_F(MeasureCommandTest, ASlotThatTwoNetworksClaimCarriesOneFrameOnEachSide)
{
    std::string setup = kBench;
    // The last closing bracket of the bench set-up ends its networks array, so the text becomes
    // the second network.
    setup.insert(setup.rfind(']'), R"(, {"name": "Other", "channels": [1],
        "cluster": {"baudRate": 10000000, "gdCycle": 5000, "gdMacrotick": 1, "gMacroPerCycle": 5000,
                    "gdStaticSlot": 66, "gNumberOfStaticSlots": 60, "gPayloadLengthStatic": 16},
        "frames": [{"name": "Twin", "slots": [1], "sides": "A", "length": 4},
                   {"name": "Beside", "slots": [1], "sides": "B", "length": 4}]})");
    const TProgramRun run = RunProgram({"measure", WriteTempFile("two.json", setup), "--cycles", "130", "--quiet"});
    // 122 data and 8 null frames are 130, one for each cycle. If both Hello and Twin were sent on
    // side A, its row would count twice as many. Beside has side B to itself and gives the same
    // numbers, as it has the same slot and length.
    EXPECT_THAT(LinesOf(run.mOutput), IsSupersetOf({"1 0 1 A 122 8 8 0 64 0.65501", "1 0 1 B 122 8 8 0 64 0.65501"}));
}

TEST_F(MeasureCommandTest, OnEachSideOfASlotThatTwoNetworksClaimTheBusSendsTheLaterOnesFrameAndTheProgramWarns)
{
    // In cycle 1 the later network takes side A of slot 2; side B still carries the earlier one's frame. A static
    // frame of 2 bytes ends 66 + 11.3 µs into its cycle, and each signal starts at its start value, one more for each
    // time that its frame was sent before.
    const std::string setup = R"({"channels": [{"name": "Bench"}], "networks": [
      {"name": "First", "channels": [1],
       "cluster": {"baudRate": 10000000, "gdCycle": 5000, "gdMacrotick": 1, "gMacroPerCycle": 5000,
                   "gdStaticSlot": 66, "gNumberOfStaticSlots": 60, "gPayloadLengthStatic": 16},
       "frames": [{"name": "Early", "slots": [2], "sides": "AB", "length": 2,
                   "signals": [{"name": "E", "startBit": 0, "bits": 8, "startValue": 16}]}]},
      {"name": "Second", "channels": [1],
       "cluster": {"baudRate": 10000000, "gdCycle": 5000, "gdMacrotick": 1, "gMacroPerCycle": 5000,
                   "gdStaticSlot": 66, "gNumberOfStaticSlots": 60, "gPayloadLengthStatic": 16},
       "frames": [{"name": "Late", "slots": [2], "sides": "A", "repetition": 2, "baseCycle": 1, "length": 2,
                   "signals": [{"name": "L", "startBit": 0, "bits": 8, "startValue": 32}]}]}]})";
    const auto framesOf = [](const TProgramRun& run)
    {
        Texts frames = LinesOf(run.mOutput);
        std::erase_if(frames, [](const std::string& line) { return line.find("Data Frame") == std::string::npos; });
        return frames;
    };

    const TProgramRun clash = RunProgram({"measure", WriteTempFile("clash.json", setup), "--cycles", "2"});
    // A clash brings a warning and does not fail the run.
    EXPECT_EQ(clash.mExitCode, 0);
    // The start values 16 and 32 show as 10 and 20 in hexadecimal. Early has moved on to 11 in
    // cycle 1 although only side B carries it there, so losing one side does not hold back its
    // signal.
    EXPECT_EQ(framesOf(clash), (Texts{
                                   "0.010077 FR 1 AB 0 2 Data Frame Early Static Rx 2 10 00",
                                   "0.015077 FR 1 B 1 2 Data Frame Early Static Rx 2 11 00",
                                   "0.015077 FR 1 A 1 2 [ 1, 2] Data Frame Late Static Rx 2 20 00",
                               }));
    EXPECT_EQ(clash.mErrors, "flexray-host: warning: " + TempFile("clash.json") +
                                 ": networks[1].frames[0].slots[0]: the frame \"Early\" of the network \"First\" has "
                                 "slot 2 of channel 1 on side A in the same cycle; only \"Late\" is sent there\n");

    std::string apart = setup;
    constexpr std::string_view kSharedSlot = R"("slots": [2])";
    // The same slot list stands in both networks. Searching from the end finds that of the later
    // one, so Late moves to slot 3 and Early stays in slot 2.
    apart.replace(apart.rfind(kSharedSlot), kSharedSlot.size(), R"("slots": [3])");
    const TProgramRun beside = RunProgram({"measure", WriteTempFile("apart.json", apart), "--cycles", "2"});
    EXPECT_EQ(beside.mExitCode, 0);
    // Slot 3 starts 2 * 66 µs into the cycle, and with 11.3 µs for the frame this gives 143.3 µs,
    // shown as 0.015143. Early now has both sides in both cycles, and there is nothing to warn of.
    EXPECT_EQ(framesOf(beside), (Texts{
                                    "0.010077 FR 1 AB 0 2 Data Frame Early Static Rx 2 10 00",
                                    "0.015077 FR 1 AB 1 2 Data Frame Early Static Rx 2 11 00",
                                    "0.015143 FR 1 A 1 3 [ 1, 2] Data Frame Late Static Rx 2 20 00",
                                }));
    EXPECT_EQ(beside.mErrors, "");
}

TEST_F(MeasureCommandTest, AReplayOfTheExampleShowsWhatTheMeasurementShowed)
{
    const std::string log = TempFile("bus.log");
    // Without a set-up file the built-in example is measured. Its 70 cycles go past cycle 63,
    // after which FlexRay's cycle counter starts again at 0, so the replay has to cope with that
    // too.
    const TProgramRun online = RunProgram({"measure", "--cycles", "70", "--signals", "--log", log});
    const TProgramRun offline = RunProgram({"replay", log, "--signals"});

    EXPECT_EQ(online.mErrors + offline.mErrors, "");
    EXPECT_THAT(online.mOutput, StartsWith("   Time [s]")) << "the example starts without a warning";
    // AnalysisOf ends before the transmit buffers, so what the output says from there on is not
    // compared.
    EXPECT_TRUE(AnalysisOf(online.mOutput) == AnalysisOf(offline.mOutput));
}

TEST_F(MeasureCommandTest, ADamagedLogGivesOneLineWithThePlace)
{
    // Seven status objects of 104 bytes and a cycle start of 96 come before the first frame, which has 120.
    const std::string setup = WriteTempFile("bench.json", kBench);
    RunProgram({"measure", setup, "--cycles", "1", "--log", TempFile("bus.log")});
    const std::string log = ReadFile(TempFile("bus.log"));
    // Changes one byte in a copy, so that each case starts from the good log and the place
    // reported depends on that byte alone.
    const auto patched = [&](size_t offset, char byte) { return std::string(log).replace(offset, 1, 1, byte); };

    // The first frame begins at 7 * 104 + 96 = 824 and ends at 944. A log cut at 110 breaks off
    // inside the second object, which begins at 104, and one cut at 943 lacks only the frame's
    // last byte. Byte 11 of an object is the highest of its size, which is stored with the lowest
    // byte first: a 1 there turns 120 into 16777216 + 120 = 16777336.
    const std::pair<std::string, const char*> kCases[] = {
        {log.substr(0, 110), "byte 104: the file ends inside an object"},
        {log.substr(0, 943), "byte 824: the file ends inside an object"},
        {patched(208, 'X'), "byte 208: no log object begins here"},
        {patched(12, 1), "byte 0: object type 1 is no FlexRay event"},
        {patched(824 + 11, 1), "byte 824: an object of this type cannot have 16777336 bytes"},
        {patched(824 + 56, 9), "byte 824: the frame's 9 data bytes do not agree with the object's size"},
    };
    for (const auto& [content, problem] : kCases)
    {
        const std::string file = WriteTempFile("damaged.log", content);
        const TProgramRun run = RunProgram({"replay", file, setup});
        EXPECT_EQ(run.mExitCode, 2);
        EXPECT_EQ(run.mErrors, "flexray-host: " + file + ": " + problem + "\n");
    }
}

TEST_F(MeasureCommandTest, AFailureLeavesTheOldOutputAndSaysWhy)
{
    const std::string log = WriteTempFile("old.log", "old");
    const std::pair<Texts, const char*> kCases[] = {
        {{"measure", TempFile("none.json"), "--log", log}, "none.json: cannot be read: No such file"},
        {{"measure", WriteTempFile("cut.json", std::string(kBench, 90)), "--log", log}, "cut.json: line 5"},
        {{"measure", "--cycles", "-1", "--log", log}, "--cycles"},
        {{"measure", "--log", "/dev/full"}, "/dev/full: cannot be written: No space left"},
        {{"measure", "--log", TempFile("no/folder.log")}, "folder.log: cannot be written"},
        {{"replay", TempFile("none.log")}, "none.log: cannot be read"},
        {{"replay", TempFile("")}, "cannot be read: Is a directory"},
        // An input without end is refused when it has given more than a real file of its kind can hold.
        {{"measure", "/dev/zero", "--log", log}, "/dev/zero: byte 67108864: a set-up file holds at most 64 MiB"},
        {{"measure", "--load", "/dev/zero", "--log", log},
         "/dev/zero: byte 67108864: a configuration holds at most 64 MiB"},
        {{"replay", log, "/dev/zero"}, "/dev/zero: byte 67108864: a set-up file holds at most 64 MiB"},
        // What would break the line is quoted.
        {{"measure", TempFile("line\nfeed.json"), "--log", log}, "/line\\nfeed.json\": cannot be read: No such file"},
        {{"measure", "--log", TempFile("no\nfolder/x.log")}, "/no\\nfolder/x.log\": cannot be written: No such file"},
        {{"measure", "--cycles", "1\n2", "--log", log},
         "--cycles: Value \"1\\n2\" not in range 0 to 4294967295 (see --help)"},
    };
    for (const auto& [arguments, problem] : kCases)
    {
        const TProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.mExitCode, 2) << problem;
        // Exactly one line is expected. A line feed shown as it is would split the message in two
        // and fail here.
        EXPECT_THAT(LinesOf(run.mErrors), ElementsAre(HasSubstr(problem)));
    }

    // /dev/full can be opened, and the error comes only when buffered text is really written.
    // RunCommandLine therefore has to notice it before it returns, or the run would count as a
    // success.
    std::ofstream full("/dev/full");
    std::ostringstream errors;
    EXPECT_EQ(RunCommandLine({"measure", "--log", log}, full, errors), 2);
    EXPECT_THAT(errors.str(), HasSubstr("the standard output: cannot be written"));
    // One check is enough for all the commands above, since the test does not write "old" a second
    // time.
    EXPECT_EQ(ReadFile(log), "old");
    for (const Texts& help : {Texts{"--help"}, Texts{"measure", "--help"}})
    {
        // A stream that has failed keeps its error state, so each help text gets a new one.
        // Otherwise the second case would fail because of the first.
        std::ofstream helpOutput("/dev/full");
        std::ostringstream helpErrors;
        EXPECT_EQ(RunCommandLine(help, helpOutput, helpErrors), 2) << help.back();
        EXPECT_EQ(helpErrors.str(), "flexray-host: the standard output: cannot be written: No space left on device\n");
    }
}

TEST_F(MeasureCommandTest, AnIniFileInAPipeIsReadOnceForAllItsKeys)
{
    // Without its key, online PDU extraction is off and the trace has no PDU. The comment lines take the second file
    // past the limit of an ini file, so that it is read as none.
    const std::string ini = "[FlexRay]\nMaxPayloadByteTrace=254\nNoRTPDUDispatching=1\nHwType=5\n";
    std::string tooLarge = ini;
    // Each line adds 100 bytes, so the text ends just past 1 MiB. The keys still stand at its
    // front: if the file counts as none, it is for its size and not because they are missing.
    while (tooLarge.size() <= 1 << 20)
        tooLarge += ';' + std::string(98, 'x') + '\n';
    const std::string folder = TempFile("ini");
    std::filesystem::create_directory(folder);
    // The programs started below inherit the variable and look for relamo.ini in this folder.
    setenv("FLEXRAY_HOST_INI_DIR", folder.c_str(), 1);
    const Texts measure = {"measure", WriteTempFile("bench.json", kBench), "--cycles", "2"};
    const auto runWith = [&](const std::string* text, bool throughPipe)
    {
        const std::string file = folder + "/relamo.ini";
        // Removes the file or pipe of the run before. A null text then really means no ini file,
        // and a pipe can take the name.
        std::filesystem::remove(file);
        // Declared outside the branches, so that the writer lives until RunProgram has returned.
        std::unique_ptr<VPipeWriter> writer;
        if (text && throughPipe)
            writer = std::make_unique<VPipeWriter>(file, *text);
        else if (text)
            WriteTempFile("ini/relamo.ini", *text);
        return RunProgram(measure);
    };

    const TProgramRun none = runWith(nullptr, false);
    const TProgramRun fromFile = runWith(&ini, false);
    ASSERT_EQ(fromFile.mExitCode, 0) << fromFile.mErrors;
    ASSERT_THAT(fromFile.mOutput, HasSubstr(" PDU "));
    ASSERT_THAT(none.mOutput, Not(HasSubstr(" PDU ")));
    // The small text through a pipe must give the same output as the regular file. That fails if
    // the file is opened again for another key, because the pipe has already given its bytes. The
    // large text must give the output of a run without an ini file, and no warning, unlike a side
    // file that is too large.
    const std::pair<const std::string*, const TProgramRun*> kCases[] = {{&ini, &fromFile}, {&tooLarge, &none}};
    for (const auto& [text, expected] : kCases)
    {
        const TProgramRun run = runWith(text, true);
        EXPECT_EQ(run.mExitCode, 0) << text->size();
        EXPECT_EQ(run.mErrors, "") << text->size();
        EXPECT_TRUE(run.mOutput == expected->mOutput) << text->size();
    }
    unsetenv("FLEXRAY_HOST_INI_DIR");
}

// The second string of a case is the name as the error line shows it. The cases take both ends of
// the quoted ranges, U+0080 to U+009F, U+202A to U+202E and U+2066 to U+2069, and their neighbours
// U+00A0, U+2029, U+202F, U+2065 and U+206A, which stay as they are. Once a name is quoted, its
// other characters beyond ASCII are escaped as well, such as U+00E9. Some literals are split
// because a hex escape also takes in the hex digits that follow: \x9B31 would be a single
// character.
TEST_F(MeasureCommandTest, ANameThatCouldSteerTheTerminalIsQuoted)
{
    // C1 controls, such as CSI (U+009B), and the marks that change the direction of what follows are quoted, and so
    // is a byte of 0x80 to 0x9F that is no UTF-8, which a terminal may take for a C1 control. Other characters show
    // as they are, also where their UTF-8 has such bytes.
    const std::pair<std::string, std::string> kCases[] = {
        {"x\xC2\x9B"
         "31my.json",
         "\"x\\u009b31my.json\""},
        {"x\xC2\x80.json", "\"x\\u0080.json\""},
        {"x\xC2\x9F.json", "\"x\\u009f.json\""},
        {"x\xE2\x80\xAA.json", "\"x\\u202a.json\""},
        {"x\xE2\x80\xAE.json", "\"x\\u202e.json\""},
        {"x\xE2\x81\xA6.json", "\"x\\u2066.json\""},
        {"x\xE2\x81\xA9.json", "\"x\\u2069.json\""},
        {"caf\xC3\xA9\xE2\x80\xAE.json", "\"caf\\u00e9\\u202e.json\""},
        {"x\x9B"
         "31my.json",
         "\"x\\ufffd31my.json\""},
        {"x\x80.json", "\"x\\ufffd.json\""},
        {"x\xC2\xA0.json", "x\xC2\xA0.json"},
        {"x\xE2\x80\xA9\xE2\x80\xAF.json", "x\xE2\x80\xA9\xE2\x80\xAF.json"},
        {"x\xE2\x81\xA5\xE2\x81\xAA.json", "x\xE2\x81\xA5\xE2\x81\xAA.json"},
        {"\xE2\x80\x9C"
         "caf\xC3\xA9\xE2\x80\x9D.json",
         "\xE2\x80\x9C"
         "caf\xC3\xA9\xE2\x80\x9D.json"},
        {"x\xA0\xE9.json", "x\xA0\xE9.json"},
        {"x.json", "x.json"},
    };
    for (const auto& [name, shown] : kCases)
    {
        // The names must not exist in the working folder, so that the run stops at the set-up file
        // and puts the name into its error line.
        const TProgramRun run = RunProgram({"measure", name});
        EXPECT_EQ(run.mExitCode, 2) << shown;
        EXPECT_EQ(run.mErrors, "flexray-host: " + shown + ": cannot be read: No such file or directory\n");
    }
    // The value of an option is quoted in the same way as a file name.
    EXPECT_EQ(RunProgram({"measure", "--cycles", "1\xC2\x9B"}).mErrors,
              "flexray-host: --cycles: Value \"1\\u009b\" not in range 0 to 4294967295 (see --help)\n");
}

TEST_F(MeasureCommandTest, TheNumberOfCyclesIsDecimal)
{
    const std::string setup = WriteTempFile("bench.json", kBench);
    // A leading zero does not mean octal: 010 is ten and not eight, and 08, which is no octal
    // number, is eight. Hexadecimal is refused.
    const std::pair<const char*, const char*> kCases[] = {
        {"010", "Cluster monitor of channel 1 (Bench): 10 cycles, "},
        {"08", "Cluster monitor of channel 1 (Bench): 8 cycles, "},
        {"0x10", "flexray-host: --cycles: Value 0x10 not in range 0 to 4294967295 (see --help)"},
    };
    for (const auto& [cycles, line] : kCases)
    {
        const TProgramRun run = RunProgram({"measure", setup, "--quiet", "--cycles", cycles});
        // The expected line stands in the output for a good number and in the errors for a refused
        // one, so both are searched together.
        EXPECT_THAT(run.mOutput + run.mErrors, HasSubstr(line)) << cycles;
    }
}

TEST_F(MeasureCommandTest, AnInterruptedLogLeavesNothingBehind)
{
    const std::string file = TempFile("bus.log");
    const auto interrupt = [&]
    {
        const VLogFile log(file);
        // The signal arrives while the log is open and ends the process before the destructor of
        // log can run, so the cleaning up cannot be left to it.
        std::raise(SIGTERM);
    };
    // The lambda runs in a child process, and the test goes on in its parent. The child has to end
    // by the signal itself and not by an exit code, so that whoever started it can see that it was
    // interrupted.
    EXPECT_EXIT(interrupt(), testing::KilledBySignal(SIGTERM), "");
    // Neither bus.log nor a temporary file under another name may be left.
    EXPECT_TRUE(std::filesystem::is_empty(TempFile("")));
}
