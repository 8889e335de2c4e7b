/*
 * Describes protocol parameters in one constant table, with identity, storage type, marks, unit,
 * permitted values, default and text in each row. The range builders run while the table is
 * compiled, so an overlong value list stops the build and costs nothing at run time. TypeOf
 * searches the same rows by ParamId, and ParamType turns the tag it finds into a C++ type, which
 * ties the result type of a typed getter to the table. Nothing here changes while the program
 * runs, and because the table is inline, all sources that include it share one object.
 */
#pragma once

#include "ANLYZ/FlexRay/ProtocolParameters/ProtocolParam.h"

#include <initializer_list>

namespace ParameterTable
{
using enum EParamTypeTag;
using enum ParamGroup;

// Mark A: the parameter takes part in the checks. Mark B is only carried along.
inline constexpr uint32_t kNone = 0;
// Two bits go in together, so code that tests for mark A has to know which test it means: (marks &
// kA) != 0 is already true when one of them is set, while (marks & kA) == kA demands both. The
// rows of this table never split the pair. The mark does not depend on a range either: gdBit
// carries it with an empty range, so its row gives a check no limits to compare with.
inline constexpr uint32_t kA = ParamFlags::Active | ParamFlags::ActiveByDefinition;
// The mark by itself says nothing about limits. cdBSS has it with an empty range, pdStarDelay has
// it with Between(0, 0.7), and neither of them has mark A. Numbers in a row must therefore not be
// read as a sign that the parameter is checked.
inline constexpr uint32_t kB = ParamFlags::FlagB;
// The marks are bit masks, so the union satisfies a test for either of them. Comparing mMarks with
// kA by equality would miss the rows marked kAB, gNumberOfStaticSlots among them; mask the bits
// first and compare afterwards.
inline constexpr uint32_t kAB = kA | kB;

// One layout serves three cases, told apart by flags and count together. Limits have both flag
// bits and a count of 2, a list of allowed values has no flag bits and a count equal to its
// length, and the empty braces of a row give neither, so the row states no restriction. The count
// alone is not enough: Between(2, 15) for gSyncNodeMax and OneOf({40, 80}) for OscillatorFrequency
// both have 2, but the first admits a whole span and the second just two numbers.
struct TRange
{
    // Zero does not mean unrestricted. OneOf leaves it at zero too, so a reader has to look at
    // mCount as well before it concludes that a row has no range. The bits come from ParamFlags
    // like the marks of the row, but they are kept here and not in TRow::mMarks, so a test for
    // limits has to look at the range.
    uint32_t mFlags = 0;
    // Tells how many leading entries of mValues have a meaning, and serves as the write position
    // while OneOf fills the array, hence the start at 0. The entries from this index on are zeros
    // that fill the array, not permitted values. OneOf({40, 80}) leaves 2 here; a loop over the
    // whole array would also accept 0 as an oscillator frequency.
    uint32_t mCount = 0;
    // Holds doubles for every storage type, so that integer and fractional parameters share one
    // table. A double represents each 32-bit integer exactly, so the 640000 of pMicroPerCycle
    // loses nothing. The fixed size keeps the range free of heap memory and lets it be a constant.
    // The longest list in the table has six values, for ExternalClockCorrectionMode, so
    // kMaxRangeValues cannot go below 6 without breaking the build.
    std::array<double, VProtocolParam::kMaxRangeValues> mValues{};
};

// Both ends belong to the range: cdCASRxLowMin uses Between(29, 29) with the default 29, which
// pins it to one number, and an exclusive reading would leave no value at all. The minimum has to
// come first. The arguments are not compared with each other, so a swapped pair compiles and gives
// a range with its ends reversed.
constexpr TRange Between(double min, double max)
{
    // The position carries the meaning: index 0 is the minimum and index 1 the maximum, and the
    // remaining entries become zero. For gdCycle the result is a count of 2 and the values 10,
    // 16000, 0 and so on. Nothing else in TRange tells which end is which, so code that reads the
    // range relies on this order.
    return {ParamFlags::HasMin | ParamFlags::HasMax, 2, {min, max}};
}

// Builds a range of separate choices. No flag bit is set, which keeps the entries from being taken
// for a minimum and a maximum: OneOf({10, 5, 2.5}) for Baudrate permits 5 but not 7. The entries
// stay in the order in which they are written, here from the largest down, so code must not expect
// the smallest one at the front or search the list as if it were sorted.
constexpr TRange OneOf(std::initializer_list<double> allowed)
{
    // The member initializers supply the state that the loop starts from, a count of 0 and an
    // array of zeros. Without them the first increment would read an uninitialized count, which
    // the compiler rejects while it evaluates the table.
    TRange range;
    // The old count is the index and the new one the number of values so far: for {1, 2, 4} the
    // indexes are 0, 1 and 2, and the count ends at 3. A list longer than the array makes at()
    // throw, and a throw while a constexpr table is initialized is a compile error, so such a row
    // cannot get into a program. An empty list writes nothing and gives the same range as empty
    // braces.
    for (const double value : allowed)
        range.mValues.at(range.mCount++) = value;
    // The result holds copies of the numbers. It does not refer to the initializer list, whose
    // storage ends with the expression that builds the row; a list kept as a member would be left
    // pointing at storage that no longer exists.
    return range;
}

// Rows are plain brace lists, so the order of these members is the order of the columns in kRows,
// and a member that is inserted or moved changes what the values of each row mean. The compiler
// does not catch every mix-up, since name, unit and description are all of the type const char*.
// An id should have one row: TypeOf stops at the first match, so a second row with the same id
// would have no effect on the type.
struct TRow
{
    // The key by which TypeOf finds the row. The table spells it with its enum name because the
    // short form can mean something else: the using declaration for ParamGroup already brings in a
    // PhysicalLayer that is a group, while ParamId::PhysicalLayer is a parameter. An id needs a
    // row here before ParamType can be used with it. The search compares ids and not positions, so
    // a new row may stand anywhere in the table.
    ParamId mId;
    // Not always the spelling of the enumerator: parameters that exist once per channel have
    // brackets, so ParamId::pDelayCompensation_A is named pDelayCompensation[A], and code that
    // compares names has to use that form. The FPI writer pads names to 33 columns, exactly the
    // length of the longest one, gMaxWithoutClockCorrectionPassive. A longer name would still be
    // written in full, but the rest of its line would no longer be aligned.
    const char* mName;
    // Decides at compile time what ParamType is, and with it what TChannelParameters::Get returns.
    // Changing a tag therefore changes the type for all code that names the id, for example from
    // an integer to a fraction when kU16 becomes kDouble. The range and the default stay doubles
    // whatever the tag says, so the compiler does not object to a fractional default in a row with
    // an integer tag.
    EParamTypeTag mType;
    // Take the group from here and not from the position of a row. The rows of a group largely
    // stand together, but pdAcceptedStartupRange belongs to DerivedCluster and stands between rows
    // of DerivedNode. A loop that stops at the first change of group would therefore miss the
    // DerivedNode rows that follow it.
    ParamGroup mGroup;
    // All four combinations occur: cMicroPerMacroNomMin has kNone, gdMacrotick has kA alone, cdBSS
    // has kB alone and gSyncNodeMax has both. Marks and range are set independently of each other.
    // cProtocolVersionMajor, for example, has limits from 1 to 2 but no mark, so giving a row a
    // range does not bring its parameter into the checks; that takes mark A.
    uint32_t mMarks;
    // Applies to the range and the default as well. An FPI integer statement may use another unit:
    // Baudrate is in MHz here, and its 10 is written there as 10000 kBit/s. The micro sign is a
    // hex escape, which swallows all hex digits behind it. The letters s and T end it, but in a
    // unit that goes on with a digit or a letter from a to f, the literal has to be split in two
    // behind the escape.
    const char* mUnit;
    // The empty braces in a row are a complete range without flags and with a count of 0. They
    // cannot be dropped as if the column were optional, since the default would then be taken for
    // the first member of the range. The limits are fixed numbers; a limit that depends on the
    // values of other parameters cannot be expressed here.
    TRange mRange;
    // Not compared with the range, and for some parameters outside it: gChannels has 0 although
    // its list is 1, 2 and 3, and gMacroPerCycle has 0 although its minimum is 10. Code that works
    // with a default must not assume that it would pass a range check. Boolean parameters use 1
    // and 0, as pKeySlotUsedForSync and pSingleSlotEnabled show.
    double mDefault;
    // The FPI writer puts this text into a block comment behind the value, so it must not contain
    // a star followed by a slash, which would end that comment early. It may be empty, as for
    // BusGuardianTick; the parentheses in the exported line then hold nothing. The text of
    // PhysicalLayer gives the numbering of the parameter, with 2 for the electrical layer. The
    // writer replaces it, because that layer has the code 1 in the file.
    const char* mDescription;
};

// The texts go into exported files, so their spelling stays. 0xB5 is the micro sign.
// clang-format off
inline constexpr TRow kRows[] = {
    {ParamId::cdBSS, "cdBSS", kU8, ProtocolConstants, kB, "gdBit", {}, 2, "Duration of the Byte Start Sequence"},
    {ParamId::cdFSS, "cdFSS", kU8, ProtocolConstants, kB, "gdBit", {}, 1, "Duration of the Frame Start Sequence"},
    {ParamId::cdFES, "cdFES", kU8, ProtocolConstants, kB, "gdBit", {}, 2, "Duration of the Frame End Sequence"},
    {ParamId::cdCAS, "cdCAS", kU8, ProtocolConstants, kB, "gdBit", {}, 30,
     "Duration of the logical low portion of the CAS and MTS"},
    {ParamId::cMicroPerMacroMin, "cMicroPerMacroMin", kDouble, ProtocolConstants, kB, "\xB5T", {}, 20,
     "Minimum number of Microticks per Macrotick during the offset correction phase"},
    {ParamId::cChannelIdleDelimiter, "cChannelIdleDelimiter", kU8, ProtocolConstants, kB, "gdBit", {}, 11,
     "Duration of the Channel Idle Delimiter"},
    {ParamId::cdWakeupSymbolTxIdle, "cdWakeupSymbolTxIdle", kU16, ProtocolConstants, kB, "\xB5s", {}, 18,
     "Duration of the idle phase between two low phases inside a wakeup pattern"},
    {ParamId::cdWakeupSymbolTxLow, "cdWakeupSymbolTxLow", kU16, ProtocolConstants, kB, "\xB5s", {}, 6,
     "Duration of the low phase of a transmitted wakeup symbol"},
    {ParamId::cSamplesPerBit, "cSamplesPerBit", kU8, ProtocolConstants, kB, "#", {}, 8,
     "Number of samples taken in the determination of a bit value"},
    {ParamId::cStrobeOffset, "cStrobeOffset", kU8, ProtocolConstants, kB, "Samples", {}, 5,
     "Sample where bit strobing is performed (first bit of a sample is considered as bit 1)"},
    {ParamId::cVotingSamples, "cVotingSamples", kU8, ProtocolConstants, kB, "Samples", {}, 5,
     "Number of samples in the voting window used for majority voting of the RxD input"},
    {ParamId::cContrCorrOffset, "cContrCorrOffset", kU16, ProtocolConstants, kB, "\xB5T", {}, 0,
     "Controller dependent offset for calculatng the minimal clock correction offset"},
    {ParamId::cContrCorrRate, "cContrCorrRate", kU16, ProtocolConstants, kB, "\xB5T", {}, 0,
     "Controller dependent factor for calculatng the minimal clock correction offset"},
    {ParamId::cContrNITOffset, "cContrNITOffset", kU16, ProtocolConstants, kB, "\xB5T", {}, 0,
     "Controller dependent offset for calculatng the minimal NIT duration"},
    {ParamId::cContrNITRate, "cContrNITRate", kU16, ProtocolConstants, kB, "\xB5T", {}, 0,
     "Controller dependent factor for calculatng the minimal NIT duration"},
    {ParamId::cVotingDelay, "cVotingDelay", kU16, ProtocolConstants, kB, "Samples", {}, 2,
     "Number of samples of delay between the RxD input and the majority voted output in the glitch-free case"},
    {ParamId::cCASActionPointOffset, "cCASActionPointOffset", kU16, ProtocolConstants, kB, "MT", {}, 1,
     "Initialization value of the CAS action point offset timer"},
    {ParamId::vDTSLow, "vDTSLow", kU8, ProtocolConstants, kB, "gdBit", {}, 1,
     "Minimal number of Bits of the dynamic trailing sequence"},
    {ParamId::cMicroPerMacroNomMin, "cMicroPerMacroNomMin", kDouble, ProtocolConstants, kNone, "\xB5T/MT", {}, 40,
     "Minimal number of Microticks in a nominal (uncorrected) Macrotick"},
    {ParamId::cdMaxOffsetCalculation, "cdMaxOffsetCalculation", kU16, ProtocolConstants, kNone, "\xB5T", {}, 1350,
     "Maximum time allowed for the calculation of the offset correction value, measured from the end of the static "
     "segment"},
    {ParamId::cdMaxRateCalculation, "cdMaxRateCalculation", kU16, ProtocolConstants, kNone, "\xB5T", {}, 1500,
     "Maximum time allowed for the calculation of the rate correction value, measured from the end of the static "
     "segment"},
    {ParamId::cdMinMTNom, "cdMinMTNom", kDouble, ProtocolConstants, kNone, "\xB5s", {}, 1,
     "Minimum duration of a nominal Macrotick"},
    {ParamId::cdMaxMTNom, "cdMaxMTNom", kDouble, ProtocolConstants, kNone, "\xB5s", {}, 6,
     "Maximum duration of a nominal Macrotick"},
    {ParamId::cProtocolVersionMajor, "cProtocolVersionMajor", kU16, ProtocolConstants, kNone, "ID", Between(1, 2), 2,
     "Protocol Version Major Number"},
    {ParamId::cProtocolVersionMinor, "cProtocolVersionMinor", kU16, ProtocolConstants, kNone, "ID", Between(1, 1), 1,
     "Protocol Version Minor Number"},
    {ParamId::cProtocolVersionPatch, "cProtocolVersionPatch", kU16, ProtocolConstants, kNone, "ID", {}, 0,
     "Protocol Version Patch Number"},
    {ParamId::cdCASRxLowMin, "cdCASRxLowMin", kU16, ProtocolConstants, kAB, "gdBit", Between(29, 29), 29,
     "Lower limit of the CAS acceptance window"},
    {ParamId::cMinActionPointOffset, "cMinActionPointOffset", kU16, ImplementationLimits, kB, "MT", {}, 0,
     "Mimimum limit for the action point offset"},
    {ParamId::cMaxActionPointOffset, "cMaxActionPointOffset", kU16, ImplementationLimits, kB, "MT", {}, 0,
     "Maximum limit for the action point offset"},
    {ParamId::cMinMinislotActionPointOffset, "cMinMinislotActionPointOffset", kU16, ImplementationLimits, kB, "MT",
     {}, 0,
     "Mimimum limit for the minislot action point offset"},
    {ParamId::cMaxMinislotActionPointOffset, "cMaxMinislotActionPointOffset", kU16, ImplementationLimits, kB, "MT",
     {}, 0,
     "Maximum limit for the minislot action point offset"},
    {ParamId::cMinDynamicSlotIdlePhase, "cMinDynamicSlotIdlePhase", kU16, ImplementationLimits, kB, "Minislots", {}, 0,
     "Mimimum limit for the dynamic slot idle phase"},
    {ParamId::cMaxDynamicSlotIdlePhase, "cMaxDynamicSlotIdlePhase", kU16, ImplementationLimits, kB, "Minislots", {}, 0,
     "Maximum limit for the dynamic slot idle phase"},
    {ParamId::cMinTSSTransmitter, "cMinTSSTransmitter", kU16, ImplementationLimits, kB, "gdBit", {}, 0,
     "Mimimum limit for the TSS"},
    {ParamId::cMaxTSSTransmitter, "cMaxTSSTransmitter", kU16, ImplementationLimits, kB, "gdBit", {}, 15,
     "Maximum limit for the TSS"},
    {ParamId::cMinStaticSlotLength, "cMinStaticSlotLength", kU16, ImplementationLimits, kB, "MT", {}, 0,
     "Mimimum limit for the static slot length"},
    {ParamId::cMaxStaticSlotLength, "cMaxStaticSlotLength", kU16, ImplementationLimits, kB, "MT", {}, 659,
     "Maximum limit for the static slot length"},
    {ParamId::cMinMinislotLength, "cMinMinislotLength", kU16, ImplementationLimits, kB, "MT", {}, 0,
     "Mimimum limit for a Minislot length"},
    {ParamId::cMaxMinislotLength, "cMaxMinislotLength", kU16, ImplementationLimits, kB, "MT", {}, 63,
     "Maximum limit for a Minislot length"},
    {ParamId::vMinNIT, "vMinNIT", kU16, ImplementationLimits, kB, "MT", {}, 0,
     "Mimimum limit for the duration of the NIT"},
    {ParamId::vMaxNIT, "vMaxNIT", kU16, ImplementationLimits, kB, "MT", {}, 16000,
     "Maximum limit for the duration of the NIT"},
    {ParamId::pdStarDelay, "pdStarDelay", kDouble, PhysicalLayer, kB, "\xB5s", Between(0, 0.7), 0.25,
     "Propagation delay of an active star"},
    {ParamId::cPropagationDelayMax, "cPropagationDelayMax", kDouble, PhysicalLayer, kB, "\xB5s", Between(0, 2.5), 2.5,
     "Maximum propagation delay from the falling edge (in the BSS) in the transmit signal of node M to "
     "corresponding falling edge at receiver in node N"},
    {ParamId::T_0, "T_0", kDouble, PhysicalLayer, kB, "\xB5s/m", {}, 10, "Propagation delay per unit length of a line"},
    {ParamId::pdBDTx, "pdBDTx", kDouble, PhysicalLayer, kB, "\xB5s", {}, 100,
     "Maximum propagation delay of a transmitter for a positive or negative edge"},
    {ParamId::pdBDRx, "pdBDRx", kDouble, PhysicalLayer, kB, "\xB5s", {}, 100,
     "Maximum propagation delay of a receiver for a positive or negative edge"},
    {ParamId::dStarTruncation, "dStarTruncation", kDouble, PhysicalLayer, kB, "\xB5s", Between(0, 0.45), 0.45,
     "Interval by which a transmitted TSS is shortened by one star"},
    {ParamId::dBDRxai, "dBDRxai", kDouble, PhysicalLayer, kB, "\xB5s", Between(0, 0.45), 0.45,
     "Activity reaction time. Time by which a transmission becomes shortened in a receiving node (when bus is "
     "switched from idle to active)."},
    {ParamId::dBDRxia, "dBDRxia", kDouble, PhysicalLayer, kB, "\xB5s", Between(0, 0.4), 0.4,
     "Idle reaction time. Time by which a transmission becomes lengthened in a receiving node (when bus is switched"
     " from active to idle). If the last driven bit was HIGH the idle detection in the CC is not delayed."},
    {ParamId::CCMaxBuffers, "CCMaxBuffers", kU16, PhysicalLayer, kB, "#", {}, 0,
     "Number of buffers that can be handled by the CC"},
    {ParamId::CCVersion, "CCVersion", kU32, PhysicalLayer, kB, "", {}, 0, "1-5"},
    {ParamId::CCMode, "CCMode", kU32, PhysicalLayer, kB, "-", {}, 0, "Interface operation mode"},
    {ParamId::CCOptions, "CCOptions", kU32, PhysicalLayer, kB, "Flags", {}, 0, "Interface Options"},
    {ParamId::CCPayloadLengthFIFO, "CCPayloadLengthFIFO", kU16, PhysicalLayer, kB, "Word", Between(0, 127), 0,
     "Maximum payload size in the Rx buffer FIFO"},
    {ParamId::FIBEXVersion, "FIBEXVersion", kU32, PhysicalLayer, kB, "-", {}, 0, "FIBEX version"},
    {ParamId::CHIVersion, "CHIVersion", kU32, PhysicalLayer, kB, "-", {}, 0, "CHI version"},
    {ParamId::BDMode_A, "BDMode[A]", kU32, PhysicalLayer, kB, "-", {}, 0, "Bus driver mode for channel A"},
    {ParamId::BDMode_B, "BDMode[B]", kU32, PhysicalLayer, kB, "-", {}, 0, "Bus driver mode for channel B"},
    {ParamId::cClockDeviationMax, "cClockDeviationMax", kDouble, PhysicalLayer, kAB, "ppm/1000000", Between(0,
     0.0015), 0.0015,
     "Maximum clock frequency deviation"},
    {ParamId::LineLength, "LineLength", kU16, DesignInputs, kB, "m", Between(0, 72), 24, "Length of the physical line"},
    {ParamId::nStarPath, "nStarPath", kU16, DesignInputs, kB, "#", Between(0, 2), 1,
     "Maximum number of active stars between any two nodes"},
    {ParamId::bHasSymbolWindow, "bHasSymbolWindow", kBool, DesignInputs, kB, "Boolean", {}, 0,
     "Symbol Window is required"},
    {ParamId::DesiredMinislots, "DesiredMinislots", kU16, DesignInputs, kB, "Minislots", {}, 0,
     "Number of desired Minislots"},
    {ParamId::bMaximizeNIT, "bMaximizeNIT", kBool, DesignInputs, kB, "Boolean", {}, 0, "Maximize NIT"},
    {ParamId::gdBGpostEnablePart, "gdBGpostEnablePart", kU16, Cluster, kB, "unit", {}, 0, "description"},
    {ParamId::Baudrate, "Baudrate", kDouble, Cluster, kAB, "MHz", OneOf({10, 5, 2.5}), 10, "2.5, 5.0, 10.0"},
    {ParamId::gChannels, "gChannels", kU16, Cluster, kAB, "Channel Mask", OneOf({1, 2, 3}), 0, "A=1, B=2, A/B=3"},
    {ParamId::gdMacrotick, "gdMacrotick", kDouble, Cluster, kA, "\xB5s", Between(1, 6), 1,
     "Duration of the cluster wide nominal Macrotick"},
    {ParamId::gdCycle, "gdCycle", kU16, Cluster, kA, "\xB5s", Between(10, 16000), 5000, "Length of a cycle"},
    {ParamId::gNumberOfStaticSlots, "gNumberOfStaticSlots", kU16, Cluster, kAB, "#", Between(2, 1023), 2,
     "Number of static slots in the static segment"},
    {ParamId::gPayloadLengthStatic, "gPayloadLengthStatic", kU16, Cluster, kAB, "Word", Between(0, 127), 0,
     "Payload length of a static frame"},
    {ParamId::gSyncNodeMax, "gSyncNodeMax", kU16, Cluster, kAB, "#", Between(2, 15), 15,
     "Maximum number of nodes that may send frames with the sync frame indicator bit set to one"},
    {ParamId::gClusterDriftDamping, "gClusterDriftDamping", kU16, Cluster, kAB, "\xB5T", Between(0, 5), 0,
     "The cluster drift damping factor, based on the longest gdMaxMicrotick used in the cluster"},
    {ParamId::gListenNoise, "gListenNoise", kU16, Cluster, kAB, "factor", Between(2, 16), 2,
     "Upper limit for the startup listen timeout and wakeup listen timeout in the presence of noise"},
    {ParamId::gColdStartAttempts, "gColdStartAttempts", kU16, Cluster, kAB, "#", Between(2, 31), 2,
     "Maximum number of times a node in the cluster is permitted to attempt to start the cluster by initiating "
     "schedule synchronization"},
    {ParamId::gMaxWithoutClockCorrectionPassive, "gMaxWithoutClockCorrectionPassive", kU16, Cluster, kAB,
     "Even/odd Cycle Pairs", Between(1, 15), 15,
     "Defines the consecutive even/odd cycle pairs with missing clock correction terms that will cause the protocol"
     " to transmit from POC::normalActive to POC::normalPassive"},
    {ParamId::gMaxWithoutClockCorrectionFatal, "gMaxWithoutClockCorrectionFatal", kU16, Cluster, kAB,
     "Even/odd Cycle Pairs", Between(1, 15), 15,
     "Defines the consecutive even/odd cycle pairs with missing clock correction terms that will cause the protocol"
     " to transmit from POC::normalActive or POC::normalPassive to POC::halt"},
    {ParamId::gNetworkManagementVectorLength, "gNetworkManagementVectorLength", kU16, Cluster, kAB, "Byte",
     Between(0, 12), 0,
     "Length of the Network Management vector in the cluster"},
    {ParamId::gdBitMin, "gdBitMin", kDouble, DerivedCluster, kB, "\xB5s", {}, 0,
     "Minimum bit time taken into account the allowable clock deviation of each node"},
    {ParamId::gdBitMax, "gdBitMax", kDouble, DerivedCluster, kB, "\xB5s", {}, 0,
     "Maximum bit time taken into account the allowable clock deviation of each node"},
    {ParamId::gdMaxMicrotick, "gdMaxMicrotick", kDouble, DerivedCluster, kB, "\xB5s", {}, 0,
     "Maximum Microtick length of all Microticks configured within a cluster"},
    {ParamId::gdMaxPropagationDelay, "gdMaxPropagationDelay", kDouble, DerivedCluster, kB, "\xB5s", Between(0, 2.5),
     2.5,
     "Maximum propagation delay of a cluster"},
    {ParamId::gdMinPropagationDelay, "gdMinPropagationDelay", kDouble, DerivedCluster, kB, "\xB5s", Between(0, 2.5), 0,
     "Minimum propagation delay of a cluster"},
    {ParamId::aBestcasePrecision, "aBestcasePrecision", kDouble, DerivedCluster, kB, "\xB5s", {}, 0,
     "The best-case precision does not take Byzantine errors into account"},
    {ParamId::aWorstcasePrecision, "aWorstcasePrecision", kDouble, DerivedCluster, kB, "\xB5s", {}, 0,
     "The worst-case error before the correction is performed"},
    {ParamId::gAssumedPrecision, "gAssumedPrecision", kDouble, DerivedCluster, kB, "\xB5s", Between(0.15, 11.7), 0,
     "Assumed precision of the application network"},
    {ParamId::_gOffsetCorrectionStart, "_gOffsetCorrectionStart", kU16, DerivedCluster, kB, "MT", {}, 0,
     "Start of the offset correction phase"},
    {ParamId::gdSampleClockPeriod, "gdSampleClockPeriod", kDouble, DerivedCluster, kA, "\xB5s", OneOf({0.0125, 0.025,
     0.05}), 0,
     "Sample clock period"},
    {ParamId::gdBit, "gdBit", kDouble, DerivedCluster, kA, "\xB5s", {}, 0, "Nominal bit time"},
    {ParamId::gdMaxInitializationError, "gdMaxInitializationError", kDouble, DerivedCluster, kAB, "\xB5s", Between(0,
     11.7), 0,
     "Maximum timing error that a node may have following integration"},
    {ParamId::gdActionPointOffset, "gdActionPointOffset", kU16, DerivedCluster, kAB, "MT", Between(1, 63), 1,
     "Number of Macroticks the action point is offset from the beginning of a static slot or symbol"},
    {ParamId::gdMinislotActionPointOffset, "gdMinislotActionPointOffset", kU16, DerivedCluster, kAB, "MT", Between(1,
     31), 1,
     "Number of Macroticks the minislot action point is offset from the beginning of a minislot"},
    {ParamId::gdStaticSlot, "gdStaticSlot", kU16, DerivedCluster, kAB, "MT", Between(4, 661), 4,
     "Duration of a static slot"},
    {ParamId::gdMinislot, "gdMinislot", kU16, DerivedCluster, kAB, "MT", Between(2, 63), 2, "Duration of a minislot"},
    {ParamId::gdDynamicSlotIdlePhase, "gdDynamicSlotIdlePhase", kU8, DerivedCluster, kAB, "Minislots", Between(0, 2), 0,
     "Duration of the idle phase within a dynamic slot"},
    {ParamId::gNumberOfMinislots, "gNumberOfMinislots", kU16, DerivedCluster, kAB, "#", Between(0, 7986), 0,
     "Number of Minislots in the dynamic segment"},
    {ParamId::gMacroPerCycle, "gMacroPerCycle", kU16, DerivedCluster, kAB, "MT", Between(10, 16000), 0,
     "Number of Macroticks in a communication cycle"},
    {ParamId::gdTSSTransmitter, "gdTSSTransmitter", kU16, DerivedCluster, kAB, "gdBit", Between(3, 15), 15,
     "Number of bits in the Transmission Start Sequence"},
    {ParamId::gdSymbolWindow, "gdSymbolWindow", kU16, DerivedCluster, kAB, "MT", Between(0, 142), 0,
     "Duration of the Symbol Window"},
    {ParamId::gdNIT, "gdNIT", kU16, DerivedCluster, kAB, "MT", Between(2, 805), 2, "Duration of the Network Idle Time"},
    {ParamId::gOffsetCorrectionMax, "gOffsetCorrectionMax", kDouble, DerivedCluster, kAB, "\xB5s", Between(0.15,
     383.567), 0,
     "Cluster global magnitude of the maximum necessary offset correction value"},
    {ParamId::gOffsetCorrectionStart, "gOffsetCorrectionStart", kU32, DerivedCluster, kAB, "MT", {}, 0,
     "Start of the offset correction phase"},
    {ParamId::gdWakeupSymbolTxIdle, "gdWakeupSymbolTxIdle", kU16, DerivedCluster, kAB, "gdBit", Between(45, 180), 180,
     "Number of bits used by the node to transmit the idle part of a wakeup symbol"},
    {ParamId::gdWakeupSymbolTxLow, "gdWakeupSymbolTxLow", kU16, DerivedCluster, kAB, "gdBit", Between(15, 60), 60,
     "Number of bits used by the node to transmit the idle part of a wakeup symbol"},
    {ParamId::gdWakeupSymbolRxIdle, "gdWakeupSymbolRxIdle", kU16, DerivedCluster, kAB, "gdBit", Between(14, 59), 14,
     "Number of bits used by the node to test the duration of the idle portion of a received wakeup symbol"},
    {ParamId::gdWakeupSymbolRxLow, "gdWakeupSymbolRxLow", kU16, DerivedCluster, kAB, "gdBit", Between(11, 59), 11,
     "Number of bits used by the node to test the duration of the LOW portion of a received wakeup symbol"},
    {ParamId::gdWakeupSymbolRxWindow, "gdWakeupSymbolRxWindow", kU16, DerivedCluster, kAB, "gdBit", Between(76, 301),
     76,
     "The size of the window used to detect wakeups"},
    {ParamId::gdCASRxLowMax, "gdCASRxLowMax", kU16, DerivedCluster, kAB, "gdBit", Between(67, 99), 99,
     "Upper limit of the CAS acceptance window"},
    {ParamId::OscillatorFrequency, "OscillatorFrequency", kU16, Node, kB, "MHz", OneOf({40, 80}), 80,
     "Frequnce of the oscillator for the CC"},
    {ParamId::pKeySlotID, "pKeySlotID", kU16, Node, kB, "ID", {}, 0,
     "Slot ID in which Startup/Sync frame will be sent"},
    {ParamId::pKeySlotUsedForSync, "pKeySlotUsedForSync", kBool, Node, kB, "Boolean", {}, 1, "Send Sync frame"},
    {ParamId::pKeySlotUsedForStartup, "pKeySlotUsedForStartup", kBool, Node, kB, "Boolean", {}, 1,
     "Send Sync as Startup frame"},
    {ParamId::pDoWakeup, "pDoWakeup", kBool, Node, kB, "Boolean", {}, 1, "Send Wakeup pattern on coldstart"},
    {ParamId::BusGuardianTick, "BusGuardianTick", kU8, Node, kAB, "\xB5T", Between(1, 63), 2, ""},
    {ParamId::pDynamicSegmentEnable, "pDynamicSegmentEnable", kBool, Node, kAB, "Boolean", {}, 1,
     "Enable sending and receiving of dynamic frames"},
    {ParamId::BGEnable, "BGEnable", kBool, Node, kAB, "Boolean", {}, 1, "Enable an optionally present bus guardian"},
    {ParamId::PhysicalLayer, "PhysicalLayer", kU32, Node, kAB, "-", OneOf({2, 1, 0}), 2,
     "0 (RS485_0); 1 (RS485_1); 2 (Electrical PHY)"},
    {ParamId::pChannels, "pChannels", kU16, Node, kAB, "Channel Mask", OneOf({1, 2, 3}), 3, "A=1, B=2, A/B=3"},
    {ParamId::pChannelsMTS, "pChannelsMTS", kU16, Node, kAB, "Channel Mask", OneOf({0, 1, 2, 3}), 3,
     "./.=0, A=1, B=2, A/B=3"},
    {ParamId::MaxDynamicPayloadLength, "MaxDynamicPayloadLength", kU16, Node, kAB, "Word", Between(0, 127), 0,
     "Maximum payload length of a dynamic frame"},
    {ParamId::pExternOffsetCorrection, "pExternOffsetCorrection", kU16, Node, kAB, "\xB5T", Between(0, 7), 0,
     "Offset of external clock correction"},
    {ParamId::pExternRateCorrection, "pExternRateCorrection", kU16, Node, kAB, "\xB5T", Between(0, 7), 0,
     "Rate of external clock correction"},
    {ParamId::ExternalClockCorrectionMode, "ExternalClockCorrectionMode", kU16, Node, kAB, "-", OneOf({0, 5, 10, 11,
     14, 15}), 0,
     "Coded external clock correction control (+/- for offset and rate)"},
    {ParamId::pAllowColdstart, "pAllowColdstart", kBool, Node, kAB, "Boolean", {}, 1,
     "Allow controller to init a coldstart"},
    {ParamId::pSingleSlotEnabled, "pSingleSlotEnabled", kBool, Node, kAB, "Boolean", {}, 0,
     "Forbid sending other frames than Sync frame"},
    {ParamId::pWakeupChannel, "pWakeupChannel", kU16, Node, kAB, "Channel Mask", Between(1, 2), 1, "A=1, B=2"},
    {ParamId::pWakeupPattern, "pWakeupPattern", kU16, Node, kAB, "#", Between(2, 63), 2,
     "Number of Wakeup symbols to send"},
    {ParamId::pAllowHaltDueToClock, "pAllowHaltDueToClock", kU16, Node, kAB, "Boolean", OneOf({0, 1}), 0,
     "description"},
    {ParamId::pAllowPassiveToActive, "pAllowPassiveToActive", kU16, Node, kAB, "Even/odd Cycle Pairs", Between(0,
     31), 0,
     "Number of consecutive even/odd cycle pairs that must have valid clock correction terms before the CC will be "
     "allowed to transmit from the POC::normalPassive state to POC::normalActive state. If set to zero, the CC is "
     "not allowed to do this transition."},
    {ParamId::pDelayCompensation_A, "pDelayCompensation[A]", kU16, Node, kAB, "\xB5T", Between(0, 200), 0,
     "Value used to compensate reception delays on the indicated channel"},
    {ParamId::pDelayCompensation_B, "pDelayCompensation[B]", kU16, Node, kAB, "\xB5T", Between(0, 200), 0,
     "Value used to compensate reception delays on the indicated channel"},
    {ParamId::pStrobePointPosition, "pStrobePointPosition", kU16, Node, kAB, "-", OneOf({0, 1, 2, 3}), 0, ""},
    {ParamId::BitDuration, "BitDuration", kU16, DerivedNode, kB, "\xB5T", Between(0, 127), 0,
     "Number of Microticks per Bit (Motorola)"},
    {ParamId::ContrCorrDelay, "ContrCorrDelay", kU16, DerivedNode, kB, "MT", {}, 0,
     "Minimal controller dependent duration for the offset correction"},
    {ParamId::ContrMinNIT, "ContrMinNIT", kU16, DerivedNode, kB, "MT", {}, 0,
     "Minimal controller dependent duration of the NIT"},
    {ParamId::pOffsetCorrectionOutMin, "pOffsetCorrectionOutMin", kU32, DerivedNode, kB, "\xB5T", Between(13, 15567),
     13,
     "Minimum offset correction value"},
    {ParamId::pOffsetCorrectionOutMax, "pOffsetCorrectionOutMax", kU32, DerivedNode, kB, "\xB5T", Between(13, 15567),
     13,
     "Maximum offset correction value"},
    {ParamId::pSamplesPerMicrotick, "pSamplesPerMicrotick", kU16, DerivedNode, kA, "#", OneOf({1, 2, 4}), 2,
     "Number of samples per Microtick"},
    {ParamId::pdMicrotick, "pdMicrotick", kDouble, DerivedNode, kA, "\xB5s", OneOf({0.0125, 0.025, 0.05, 0.1}), 0.025,
     "Duration of a Microtick"},
    {ParamId::pMicroPerMacroNom, "pMicroPerMacroNom", kDouble, DerivedNode, kA, "\xB5T", Between(40, 240), 40,
     "Number of Microticks per nominal Macrotick that all implementations must support"},
    {ParamId::pClusterDriftDamping, "pClusterDriftDamping", kU16, DerivedNode, kAB, "\xB5T", Between(0, 20), 0,
     "Local cluster drift damping factor used for rate correction"},
    {ParamId::pMicroPerCycle, "pMicroPerCycle", kU32, DerivedNode, kAB, "\xB5T", Between(640, 640000), 640,
     "Nominal number of Microticks in the communication cycle of the local node"},
    {ParamId::pOffsetCorrectionOut, "pOffsetCorrectionOut", kU32, DerivedNode, kAB, "\xB5T", Between(13, 15567), 13,
     "Magnitude of the maximum permissible offset correction value"},
    {ParamId::pRateCorrectionOut, "pRateCorrectionOut", kU32, DerivedNode, kAB, "\xB5T", Between(2, 1923), 2,
     "Magnitude of the maximum permissible rate correction value"},
    {ParamId::pdMaxDrift, "pdMaxDrift", kU32, DerivedNode, kAB, "\xB5T", Between(2, 1923), 2,
     "Maximum drift offset between two nodes that operate with unsynchronized clocks over one communication cycle"},
    {ParamId::pdAcceptedStartupRange, "pdAcceptedStartupRange", kU32, DerivedCluster, kAB, "\xB5T", Between(0, 1875), 0,
     "Expanded range of measured clock deviation allowed for startup frames during integration"},
    {ParamId::pLatestTx, "pLatestTx", kU16, DerivedNode, kAB, "Minislots", Between(0, 7980), 0,
     "Number of the last Minislot in which a frame transmission can start in the dynamic segment"},
    {ParamId::pdListenTimeout, "pdListenTimeout", kU32, DerivedNode, kAB, "\xB5T", Between(1284, 1283846), 1284,
     "Value for the startup listen timeout and wakeup listen timeout"},
    {ParamId::pDecodingCorrection, "pDecodingCorrection", kU16, DerivedNode, kAB, "\xB5T", Between(14, 143), 14,
     "Value used by the receiver to calculate the difference between primary time reference point and secondary "
     "time reference point"},
    {ParamId::pMacroInitialOffset_A, "pMacroInitialOffset[A]", kU16, DerivedNode, kAB, "MT", Between(2, 68), 0,
     "Integer number of Macroticks between the static slot boundary and the following Macrotick boundary of the "
     "secondary time reference point based on the nominal Macrotick duration"},
    {ParamId::pMacroInitialOffset_B, "pMacroInitialOffset[B]", kU16, DerivedNode, kAB, "MT", Between(2, 68), 0,
     "Integer number of Macroticks between the static slot boundary and the following Macrotick boundary of the "
     "secondary time reference point based on the nominal Macrotick duration"},
    {ParamId::pMicroInitialOffset_A, "pMicroInitialOffset[A]", kU16, DerivedNode, kAB, "\xB5T", Between(0, 239), 0,
     "Number of Microticks between the closest Macrotick boundary described by pMacroInitialOffset[A] and the "
     "secondary time reference point"},
    {ParamId::pMicroInitialOffset_B, "pMicroInitialOffset[B]", kU16, DerivedNode, kAB, "\xB5T", Between(0, 239), 0,
     "Number of Microticks between the closest Macrotick boundary described by pMacroInitialOffset[B] and the "
     "secondary time reference point"},
    {ParamId::pdMaxCycleLengthDeviation, "pdMaxCycleLengthDeviation", kU16, DerivedNode, kAB, "\xB5T", Between(1,
     960), 960,
     "Maximum difference of the communication cycle length of any two nodes in Microtick"},
    {ParamId::aFrameLengthStatic, "aFrameLengthStatic", kU16, AnalysisValues, kB, "gdBit", Between(86, 2638), 86,
     "Length of a static frame in Bit"},
    {ParamId::vSilencePart, "vSilencePart", kU16, AnalysisValues, kB, "MT", {}, 0,
     "Minimum required time between any two frames"},
    {ParamId::vMTS, "vMTS", kU8, AnalysisValues, kB, "gdBit", {}, 0, "Length of a MTS or CAS including the TSS"},
    {ParamId::aFrameLengthDynamic, "aFrameLengthDynamic", kU32, AnalysisValues, kB, "gdBit", {}, 0,
     "Maximum length of a dynamic frame that is sent by the local node in Bit"},
    {ParamId::adActionPointDifference, "adActionPointDifference", kU16, AnalysisValues, kB, "MT", {}, 0,
     "Offset of the dynamic segment according to the action point differences"},
    {ParamId::LengthOfStaticSegment, "LengthOfStaticSegment", kU32, AnalysisValues, kB, "MT", {}, 0,
     "Length of the static segment"},
    {ParamId::LengthOfDynamicSegment, "LengthOfDynamicSegment", kU32, AnalysisValues, kB, "MT", {}, 0,
     "Length of the dynamic segment"},
    {ParamId::StartOfDynamicSegment, "StartOfDynamicSegment", kU32, AnalysisValues, kB, "MT", {}, 0,
     "Absolute number of the Macrotick where the dynamic segement starts"},
    {ParamId::LatestDynamicTrStart, "LatestDynamicTrStart", kU32, AnalysisValues, kB, "MT", {}, 0,
     "Absolute maximum Macrotick at which a frame transmission is allowed to start in the dynamic segment"},
    {ParamId::StartOfNITSegment, "StartOfNITSegment", kU32, AnalysisValues, kB, "MT", {}, 0,
     "Absolute number of the Macrotick where the NIT starts"},
    {ParamId::StartOfSymbolWindow, "StartOfSymbolWindow", kU32, AnalysisValues, kB, "MT", {}, 0,
     "Absolute number of the Macrotick where the symbol window starts"},
    {ParamId::adOffsetCorrection, "adOffsetCorrection", kU32, AnalysisValues, kB, "MT", Between(1, 804), 1,
     "Length of the offset correction phase"},
    {ParamId::adRemOffsetCalculation, "adRemOffsetCalculation", kU32, AnalysisValues, kB, "MT", {}, 0,
     "Remaining length of the offset calculation phase during the NIT"},
    {ParamId::adRemRateCalculation, "adRemRateCalculation", kU32, AnalysisValues, kB, "MT", {}, 0,
     "Time required to complete the remaining rate calculation after the beginning of the NIT"},
};
// clang-format on

consteval EParamTypeTag TypeOf(ParamId id)
{
    // The search runs in the compiler alone, since a consteval function cannot be called at run
    // time. The id therefore has to be a constant, such as a template argument, and going through
    // the rows one by one costs build time but no time in the program.
    const TRow* row = kRows;
    // Needs no test for the end of the table. For an id without a row the pointer would pass the
    // last row, and reading there is not allowed in a constant expression, so the build fails
    // where the id is used. That holds only as long as the function stays consteval; in a call at
    // run time the loop would read past the array. For ParamId::cdCAS it skips cdBSS, cdFSS and
    // cdFES and stops at the fourth row.
    while (row->mId != id)
        ++row;
    // For cdCAS this is kU8. A function can return a value but not a type, so it hands out the
    // tag, and TypeOfTag makes the type from it in ParamType below.
    return row->mType;
}
} // namespace ParameterTable

/// The type in which a parameter is stored.
template <ParamId id>
using ParamType = TypeOfTag<ParameterTable::TypeOf(id)>;
