/*
 * Prints the bus statistics and the cluster monitor's slot records of each channel as text tables.
 * For each channel, PrintStatistics looks up the values of both sides through the module's
 * callbacks, while PrintClusterMonitor copies the records out of the channel's accumulator, sorts
 * them and leaves out lines that would add nothing. Missing values become an empty cell or a dash,
 * so that the columns keep their places.
 */
#include "app/Measurement/MonitorTables.h"

#include "ANLYZ/FlexRay/Events/POCStateIdentifier.h"
#include "QzFrameworks/Database/NetworkNames.h"
#include "QzFrameworks/Events/VGeneralEvent.h"
#include "QzFrameworks/Modules/FlexRayCallbacks.h"
#include "QzFrameworks/Statistics/StatisticsManager.h"
#include "QzUtils/Format.h"
#include "QzUtils/Numbers.h"
#include "QzUtils/Units.h"
#include "app/Measurement/BusMonitors.h"
#include "app/Terminal.h"

#include <algorithm>
#include <cmath>

using KviNet::FlexRayCallbacks::IFlexRayChannelStatistics;
using KviNet::FlexRayCallbacks::IFlexRayNetworkStatistic;
using enum StatisticIndex;

namespace
{
constexpr char kNoValue[] = "-";

// A line of the statistics table. The rate cell of a row that leaves mRate at kNone depends on
// NumberText, which makes an empty text of a null value.
struct TRow
{
    const char* mTitle;
    StatisticIndex mValue;
    StatisticIndex mRate = kNone;
    int mDecimals = 0;
};

// \xB5 is the micro sign as one byte of Latin-1. The T behind it ends the escape; a hex digit such
// as A or 5 in its place would be read as part of it.
constexpr TRow kRows[] = {
    {"Frames", kFramesTotalCount, kFramesPerSecond},
    {"Null frames", kNullFramesTotalCount, kNullFramesPerSecond},
    {"Frame errors", kFrameErrorsTotalCount, kFrameErrorsPerSecond},
    {"Syntax errors", kSyntaxErrorsTotalCount, kSyntaxErrorsPerSecond},
    {"Content errors", kContentErrorsTotalCount, kContentErrorsPerSecond},
    {"Boundary violations", kBoundaryViolationsTotalCount, kBoundaryViolationsPerSecond},
    {"PDUs", kPDUsTotalCount, kPDUsPerSecond},
    {"Offset correction [\xB5T]", kOffsetCorrection},
    {"Rate correction [\xB5T]", kRateCorrection},
    {"Static busload [%]", kBusloadStatic, kNone, 1},
    {"  with null frames [%]", kBusloadStaticNF, kNone, 1},
    {"Dynamic busload [%]", kBusloadDynamic, kNone, 1},
};

// Null and not-a-number show differently: a value that does not exist gives an empty cell, one
// that is no number a dash. 12.34 with one decimal gives 12.3.
std::string NumberText(const IFlexRayNetworkStatistic* value, int decimals)
{
    if (!value)
        return {};
    return std::isnan(value->mCurrent) ? kNoValue : Sprintf("%.*f", decimals, value->mCurrent);
}

std::string PocStateText(const IFlexRayChannelStatistics& side)
{
    // Statistics are floating-point values, so the state becomes an integer before its name is
    // looked up; a null name shows as a dash.
    const char* name =
        VFlexRayPOCStateIdentifier::getPOCStateName(DoubleToInteger<int32_t>(side.GetValue(kPocState)->mCurrent));
    return name ? name : kNoValue;
}

std::string KeySlotText(const IFlexRayChannelStatistics& side)
{
    // Entries 3 and 17 give "3 17": the separator is left out only while the text is still empty.
    std::string slots;
    for (const auto& entry : side.GetValue(kKeySlot)->mEntries)
        slots += Sprintf("%s%.0f", slots.empty() ? "" : " ", entry->mCurrent);
    return slots.empty() ? kNoValue : slots;
}

std::string ChannelTitle(uint16_t appChannel)
{
    return Sprintf("channel %d (%s)", appChannel, NetworkNames::GetNetworkName({appChannel}));
}

void PrintStatistics(uint16_t appChannel, VTerminal& terminal)
{
    const auto& manager = QzModules::GetFlexRayCallbacks()->GetFlexRayStatisticsMonitor();
    for (const auto& [sideName, number] :
         {std::pair{'A', StatisticsNumberOfSideA(appChannel)}, {'B', StatisticsNumberOfSideB(appChannel)}})
    {
        const IFlexRayChannelStatistics* side = manager.GetChannelStatistics(static_cast<uint16_t>(number));
        if (!side)
            continue;

        const auto print = [&](std::string_view title, std::string_view value, std::string_view rate = {})
        { terminal.PrintLine(Sprintf("  %-24s %14s %11s", title, value, rate)); };
        terminal.PrintLine({});
        terminal.PrintLine(Sprintf("Statistics of %s, side %c", ChannelTitle(appChannel), sideName));
        print("", "Value", "Per second");
        for (const TRow& row : kRows)
            print(row.mTitle, NumberText(side->GetValue(row.mValue), row.mDecimals),
                  NumberText(side->GetValue(row.mRate), 0));
        print("POC state", PocStateText(*side));
        print("Key slots", KeySlotText(*side));
    }
}

void PrintClusterMonitor(uint16_t appChannel, KviNet::IFlexRayClusterMonitorDataAccumulator& monitor,
                         VTerminal& terminal)
{
    // Sized before the call, because GetData fills the caller's memory and is told how many
    // records fit.
    std::vector<ClusterMonitorSlotRecord> records(monitor.GetRecordCount());
    ClusterMonitorSlotRecord* first = records.data();
    ClusterMonitorTotals totals{};
    monitor.GetData(static_cast<uint32_t>(records.size()), &first, &totals);
    // Brings the lines of one slot together, ordered by cycles and then by side: with equal
    // cycles, A (1) comes before B (2) and AB (3).
    std::ranges::sort(
        records, {}, [](const auto& record)
        { return std::tuple(record.mSlotId, record.mBaseCycle, record.mCycleRepetition, record.mChannelMask); });

    terminal.PrintLine({});
    terminal.PrintLine(Sprintf("Cluster monitor of %s: %u cycles, %u frames (%u static, %u dynamic, %u null)",
                               ChannelTitle(appChannel), totals.mCycleCount, totals.mFrameCount,
                               totals.mStaticFrameCount, totals.mDynamicFrameCount, totals.mNullFrameCount));
    terminal.PrintLine("  Slot Base  Rep Side      Valid    No data       Null    Missing  Last window  Last at [s]");
    for (const ClusterMonitorSlotRecord& record : records)
    {
        // Indexed by the channel mask, with 1 for A and 2 for B, so 3 is AB. A mask outside 0 to 3
        // would read past the array.
        constexpr const char* kSides[] = {kNoValue, "A", "B", "AB"};
        const bool wasReceived = record.mDataValidCount + record.mNotDataValidCount > 0;
        // What was sent on both sides is counted in the lines of A and B.
        if (record.mChannelMask == VIGeneralEvent::kSidesMask && record.mMissingCount == 0)
            continue;
        // The cast comes first, so that the product and the division are done in floating point
        // and fractions of a second survive: 1,500,000,000 ns print as 1.50000.
        const double lastSeconds =
            static_cast<double>(record.mLastReceptionTime) * VGeneralEvent::kMsgTimeUnitNS / kNanosecondsPerSecond;
        terminal.PrintLine(Sprintf("  %4u %4u %4u %-4s %10u %10u %10u %10u %12u %12s", record.mSlotId,
                                   record.mBaseCycle, record.mCycleRepetition, kSides[record.mChannelMask],
                                   record.mDataValidCount, record.mNotDataValidCount, record.mNullFrameCount,
                                   record.mMissingCount, record.mFramesInLastWindow,
                                   wasReceived ? Sprintf("%.5f", lastSeconds) : kNoValue));
    }
}
} // namespace

void PrintMonitorTables(VBusMonitors& monitors, VTerminal& terminal)
{
    // Application channels count from 1, and GetClusterMonitor takes the 1 off for its index.
    // Until the monitors are first initialised the count is 0 and nothing is printed.
    for (uint16_t appChannel = 1; appChannel <= monitors.GetChannelCount(); ++appChannel)
    {
        PrintStatistics(appChannel, terminal);
        PrintClusterMonitor(appChannel, monitors.GetClusterMonitor(appChannel), terminal);
    }
}
