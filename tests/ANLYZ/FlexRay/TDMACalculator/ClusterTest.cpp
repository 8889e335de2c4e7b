/*
 * Compares complete calculations with a table of expected values that has one row per parameter
 * and one column per cluster. The first test calculates six clusters in the manual set and checks
 * all columns. The second takes the plain design through the database set, checks it against
 * column 0 and makes sure that the manual set stays empty. The position of a cluster in the first
 * test's array is its column index, so clusters and columns have to be changed together.
 */
#include "CalculatorTest.h"

namespace
{
// One line of the table. The numbers of a column fit together and can be checked by hand: in
// column 0 the static segment takes 66 * 60 = 3960 macroticks, the dynamic one 11 * 91 = 1001, the
// action point difference 6, the symbol window 0 and the NIT 33, which add up to gMacroPerCycle =
// 5000. Column 1 gives 2640 + 924 + 7 + 33 + 32 = 3636 in the same way.
struct TRow
{
    ParamId mId;
    // Indexed by cluster. A shorter list would compile and fill the rest with zeros, so a new
    // cluster needs this size raised and a number in each row. A negative count is given as its
    // 16-bit pattern: gdWakeupSymbolRxLow in column 4 is floor(-0.85 / 0.10015) = -9, thus 65527.
    double mValues[6];
};

// Worked out from the formulas, without the calculator. The columns are the clusters of the test below.
// clang-format off
constexpr TRow kExpected[] = {
    {cVotingDelay,                {         2,         2,         2,         2,         2,         2}},
    {cdCASRxLowMin,               {        29,        29,        29,        29,        29,        29}},
    {gdMacrotick,                 {         1,     1.375,         2,         1,         1,         2}},
    {gdBitMin,                    {   0.09985,    0.1997,    0.3994,   0.09985,   0.09985,    0.1997}},
    {gdBitMax,                    {   0.10015,    0.2003,    0.4006,   0.10015,   0.10015,    0.2003}},
    {gdMaxMicrotick,              {     0.025,     0.025,      0.05,     0.025,     0.025,      0.05}},
    {gdMaxPropagationDelay,       {      1.14,       2.1,      0.44,      1.14,      1.14,      1.14}},
    {gdMinPropagationDelay,       {         0,         0,         0,         0,         0,         0}},
    {aBestcasePrecision,          {      1.74,       2.7,      1.64,      1.74,      1.74,      2.34}},
    {aWorstcasePrecision,         {      4.13,      6.05,      4.58,      4.13,      4.13,      5.98}},
    {gAssumedPrecision,           {      4.13,      6.05,      4.58,      4.13,      4.13,      5.98}},
    {_gOffsetCorrectionStart,     {      4968,      3605,      2482,      4861,      4929,      2365}},
    {gdSampleClockPeriod,         {    0.0125,     0.025,      0.05,    0.0125,    0.0125,     0.025}},
    {gdBit,                       {       0.1,       0.2,       0.4,       0.1,       0.1,       0.2}},
    {gdMaxInitializationError,    {  1.190075,  2.150075,   0.54015,  1.190075,  1.190075,   1.24015}},
    {gdActionPointOffset,         {        11,        12,         6,        11,        15,         2}},
    {gdMinislotActionPointOffset, {         5,         5,         3,         5,        15,         2}},
    {gdStaticSlot,                {        66,        88,        96,        67,        80,        47}},
    {gdMinislot,                  {        11,        11,         6,        12,        32,         6}},
    {gdDynamicSlotIdlePhase,      {         1,         1,         1,         1,         1,         2}},
    {gNumberOfMinislots,          {        91,        84,        93,        67,        54,       159}},
    {gMacroPerCycle,              {      5000,      3636,      2500,      5000,      5000,      2500}},
    {gdTSSTransmitter,            {        10,         8,         3,        10,        14,         6}},
    {gdSymbolWindow,              {         0,        33,         0,        30,         0,         0}},
    {gdNIT,                       {        33,        32,        19,       140,        72,       136}},
    {gOffsetCorrectionMax,        {   12.1565,  18.62475,    12.458,   12.1565,   16.1625,     5.146}},
    {gOffsetCorrectionStart,      {      4975,      3614,      2487,      4893,      4953,      2420}},
    {gdWakeupSymbolTxIdle,        {       180,        90,        45,       180,         0,        90}},
    {gdWakeupSymbolTxLow,         {        60,        30,        15,        60,         0,        30}},
    {gdWakeupSymbolRxIdle,        {        59,        29,        14,        59,         0,        29}},
    {gdWakeupSymbolRxLow,         {        51,        23,        13,        51,     65527,        25}},
    {gdWakeupSymbolRxWindow,      {       301,       151,        76,       301,         0,       151}},
    {gdCASRxLowMax,               {        89,        81,        69,        89,        97,        77}},
    {BitDuration,                 {         4,         8,         8,         4,         4,         4}},
    {ContrCorrDelay,              {        58,        43,        58,        33,        25,        56}},
    {ContrMinNIT,                 {       102,        75,       102,       133,        50,       135}},
    {pOffsetCorrectionOutMin,     {       166,       243,        92,       166,       166,       120}},
    {pOffsetCorrectionOutMax,     {       637,      1081,       358,      2764,      1412,      2684}},
    {pSamplesPerMicrotick,        {         2,         1,         1,         2,         2,         2}},
    {pdMicrotick,                 {     0.025,     0.025,      0.05,     0.025,     0.025,      0.05}},
    {pMicroPerMacroNom,           {        40,55.0055005501,        40,        40,        40,        40}},
    {pClusterDriftDamping,        {         2,         2,         2,         2,         2,         2}},
    {pMicroPerCycle,              {    200000,    200000,    100000,    200000,    200000,    100000}},
    {pOffsetCorrectionOut,        {       487,       747,       250,       166,       166,       104}},
    {pRateCorrectionOut,          {       601,       601,       301,       601,       601,       301}},
    {pdMaxDrift,                  {       601,       601,       301,       601,       601,       301}},
    {pdAcceptedStartupRange,      {       214,       329,       103,       214,       214,       145}},
    {pLatestTx,                   {        83,        73,        67,        59,        50,       144}},
    {pdListenTimeout,             {    401202,    401202,    200602,    401202,    401202,    200602}},
    {pDecodingCorrection,         {        52,        87,        47,        52,        68,        36}},
    {pMacroInitialOffset_A,       {        13,        14,         8,        11,        15,         4}},
    {pMacroInitialOffset_B,       {        13,        15,         8,        11,        15,         4}},
    {pMicroInitialOffset_A,       {        18,        13,        23,        18,         8,        34}},
    {pMicroInitialOffset_B,       {        18,        31,        23,        18,         8,        34}},
    {pdMaxCycleLengthDeviation,   {       300,       300,       150,       300,       300,       150}},
    {aFrameLengthStatic,          {       413,       411,       406,       413,       417,       409}},
    {vSilencePart,                {        14,        16,         9,        14,        23,        55}},
    {vMTS,                        {        40,        38,        33,        40,        44,        36}},
    {aFrameLengthDynamic,         {       733,       731,       726,       733,       737,       729}},
    {adActionPointDifference,     {         6,         7,         3,         6,         0,         0}},
    {LengthOfStaticSegment,       {      3960,      2640,      1920,      4020,      3200,      1410}},
    {LengthOfDynamicSegment,      {      1001,       924,       558,       804,      1728,       954}},
    {StartOfDynamicSegment,       {      3966,      2647,      1923,      4026,      3200,      1410}},
    {LatestDynamicTrStart,        {      4880,      3451,      2326,      4735,      4801,      2275}},
    {StartOfNITSegment,           {      4967,      3604,      2481,      4860,      4928,      2364}},
    {StartOfSymbolWindow,         {      4967,      3571,      2481,      4830,      4928,      2364}},
    {adOffsetCorrection,          {        25,        22,        13,        25,        33,         6}},
    {adRemOffsetCalculation,      {         1,         1,         1,         1,         1,         1}},
    {adRemRateCalculation,        {         1,         1,         1,         1,         1,         1}},
};
// clang-format on

using ClusterTest = ModuleTest;

// The expected gOffsetCorrectionStart depends on how the cluster is set up. In columns 0 to 2 it
// lies adOffsetCorrection before the end of the cycle, as in 5000 - 25 = 4975. In columns 3 to 5
// it lies ContrCorrDelay after StartOfNITSegment, as in 4860 + 33 = 4893. The two groups thus
// cover different ways to the same parameter.
TEST_F(ClusterTest, EveryDerivedValueOfWholeClusters)
{
    // All start from the same design and differ in a few inputs. Cluster 1 has a macrotick of
    // 1.375 us, so 5000 / 1.375 = 3636.36 becomes 3636 macroticks. Its pDelayCompensation_B gives
    // the two channels different initial offsets: 14 macroticks and 13 microticks for A, 15 and 31
    // for B.
    const VTestCalculator clusters[] = {
        VTestCalculator::Cluster(),
        VTestCalculator::Cluster({{Baudrate, 5},
                                  {gdMacrotick, 1.375},
                                  {gNumberOfStaticSlots, 30},
                                  {bHasSymbolWindow, 1},
                                  {nStarPath, 2},
                                  {LineLength, 50},
                                  {pDelayCompensation_B, 47}}),
        VTestCalculator::Cluster({{Baudrate, 2.5}, {gdMacrotick, 2}, {gNumberOfStaticSlots, 20}, {nStarPath, 0}}),
        // The other controllers, the general formulas and the other profiles of defaults.
        VTestCalculator::Cluster({{bHasSymbolWindow, 1}}, 2, 0, 0),
        VTestCalculator::Cluster({{gSyncNodeMax, 4}, {gNumberOfStaticSlots, 40}}, 0, 3, 0),
        VTestCalculator::Cluster({{Baudrate, 5}, {gdMacrotick, 2}, {gNumberOfStaticSlots, 30}}, 4, 1, 1),
    };
    for (size_t column = 0; column < std::size(clusters); ++column)
    {
        SCOPED_TRACE(column);
        // One row per call names the parameter of a mismatch, and the trace adds the column. The
        // tolerance of 1e-9 is needed for rounded entries such as 55.0055005501 for 200000 / 3636.
        for (const TRow& row : kExpected)
            clusters[column].ExpectValues({{row.mId, row.mValues[column]}});
    }
}

TEST_F(ClusterTest, TheDatabaseSetIsCalculatedAndCheckedApartFromTheManualSet)
{
    VTestCalculator calculator = VTestCalculator::Design();
    // The manual set serves only as a source: Design enters the inputs there, and just the present
    // ones are copied. Absent ones must stay absent in the database set too, since a value that is
    // present is not derived again.
    for (const VProtocolParam& param : calculator.Parameters())
    {
        if (param.IsPresent(kManualSet))
            calculator.SetValue(kDatabaseSet, param.mId, calculator.GetValue(kManualSet, param.mId));
    }
    // Must come after the copy, which reads this set. From here on it has to stay blank, as the
    // last loop checks.
    calculator.ClearParameterValues(kManualSet);

    // The modes are passed on as the calculator holds them, because Design does not call Init.
    calculator.Init(kDatabaseSet, kFrControllerERay, calculator.GetCalcMode(), calculator.GetSpecMode(),
                    VNsFlexRay::kFlexRay_HW_Qv);
    calculator.SetCheckForValidParametersDuringCalculation(true);
    calculator.Calc(kDatabaseSet);
    // ExpectValues looks at the manual set, hence GetValue with the database set here. The inputs
    // are those of the plain cluster, so column 0 applies.
    for (const TRow& row : kExpected)
        EXPECT_NEAR(calculator.GetValue(kDatabaseSet, row.mId), row.mValues[0], 1e-9)
            << calculator.GetParameterName(row.mId);
    EXPECT_TRUE(calculator.DoParameterConstraintsCheck(kDatabaseSet, false, true, true, true, true));

    // A step that ignored its set argument and wrote to the manual set would leave a status or a
    // number behind.
    for (const VProtocolParam& param : calculator.Parameters())
    {
        EXPECT_EQ(param.Status(kManualSet), 0u) << param.mName;
        EXPECT_EQ(param.GetDouble(ParamValueSlot::Manual), 0) << param.mName;
    }
}
} // namespace
