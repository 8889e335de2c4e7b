/*
 * Translates the database's cluster and controller attributes into the plain values of the
 * parameter record, and splits a version text into its parts. Each Read writes over an existing
 * object. Optional attributes that are missing mostly become 0 or an empty text, but a few keep
 * the value that the object already had, so a clean result needs a freshly constructed object.
 * Nodes are compared through a tuple of those fields that decide the timing.
 */
#include "ANLYZ/FlexRay/ChipConfig/FibexValues.h"

#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Database/Attributes.h"
#include "QzFrameworks/Database/VERudIva.h"
#include "QzUtils/Tokens.h"

#include <algorithm>
#include <tuple>

using namespace VERudIva;

namespace
{

// The limit in characters for each part of a version, the patch text included: a patch of 60
// characters is cut to 49.
constexpr size_t kMaxVersionPartLength = 49;

// A missing type counts as electrical, whereas a type that is given but unknown becomes other.
VFlexRayMediaType ToMediaType(std::optional<int32_t> type)
{
    switch (type.value_or(kMediaElectrical))
    {
    case kMediaOptical:
        return kFlexRayMediaOptical;
    case kMediaElectrical:
        return kFlexRayMediaElectrical;
    default:
        return kFlexRayMediaOther;
    }
}

// The database's numbers are mapped by name and not cast, so the two enumerations may differ in
// their values. Whatever is neither startup nor sync becomes none.
VFlexRayKeySlotUsage ToKeySlotUsage(int32_t usage)
{
    switch (usage)
    {
    case kKeySlotStartupSync:
        return kFlexRayKeySlotStartup;
    case kKeySlotSync:
        return kFlexRayKeySlotSync;
    default:
        return kFlexRayKeySlotNone;
    }
}

// The tuple holds references into the node, so it must not outlive it. A new timing field has to
// be added here to take part in the comparison. Names, key slot, payload length and latest
// transmission are left out on purpose of the comparison: nodes may differ in them and still count
// as equal.
auto TimingOf(const TFibexNodeValues& node)
{
    return std::tie(node.mClusterDriftDamping, node.mListenTimeout, node.mMaxDrift, node.mExternOffsetCorrection,
                    node.mExternRateCorrection, node.mMicroPerCycle, node.mOffsetCorrectionOut, node.mRateCorrectionOut,
                    node.mSamplesPerMicrotick, node.mDelayCompensationA, node.mDelayCompensationB,
                    node.mMacroInitialOffsetA, node.mMacroInitialOffsetB, node.mDecodingCorrection,
                    node.mMicroPerMacroNom, node.mMicrotick, node.mAcceptedStartupRange, node.mMicroInitialOffsetA,
                    node.mMicroInitialOffsetB);
}

} // namespace

// The cold values of an earlier read are overwritten except for the CAS maximum and the wakeup
// symbol, which stay if the database lacks them.
void TFibexClusterValues::Read(const TClusterAttributes& from)
{
    // Only the mask for both channels gives 2; a mask for A alone or B alone gives 1.
    mNoChannels = from.mChannelMask == kChannelMaskAB ? 2 : 1;
    mBaudRate = from.mBaudRate;
    mProtocol = from.mProtocol;
    mProtocolVersion = from.mProtocolVersion;
    mMediaType = ToMediaType(from.mMediaType);
    mColdStartAttempts = from.mColdStartAttempts;
    mActionPointOffset = from.mActionPointOffset;
    mDynamicSlotIdlePhase = from.mDynamicSlotIdlePhase;
    mMinislot = from.mMinislot;
    mMinislotActionPointOffset = from.mMinislotActionPointOffset;
    mNIT = from.mNit;
    mSampleClockPeriod = from.mSampleClockPeriod.value_or(0);
    mStaticSlot = from.mStaticSlot;
    mSymbolWindow = from.mSymbolWindow;
    mTSS = from.mTssTransmitter;
    mListenNoise = from.mListenNoise;
    mMacroPerCycle = from.mMacroPerCycle;
    // A macrotick of 0 would be useless as a length of time, so 1.0 takes its place.
    mMacrotick = from.mMacrotick == 0 ? 1.0 : from.mMacrotick;
    mMaxInitializationError = from.mMaxInitializationError;
    mMaxWithoutClockCorrectionFatal = from.mMaxWithoutClockCorrectionFatal;
    mMaxWithoutClockCorrectionPassive = from.mMaxWithoutClockCorrectionPassive;
    mNetworkManagementVectorLength = from.mNetworkManagementVectorLength.value_or(0);
    mNumberOfMinislots = from.mNumberOfMinislots;
    mNumberOfStaticSlots = from.mNumberOfStaticSlots;
    mOffsetCorrectionStart = from.mOffsetCorrectionStart;
    mPayloadLengthStatic = from.mPayloadLengthStatic;
    mSyncNodeMax = from.mSyncNodeMax;
    // A fixed value, as it is not read from the attributes.
    mVotingDelay = -1;
    mCycle = from.mCycle;
    // Falls back to the member itself and so keeps its old value, unlike the minimum below, which
    // falls back to 0.
    mCASRxLowMax = from.mCasRxLowMax.value_or(mCASRxLowMax);
    mCASRxLowMin = from.mCasRxLowMin.value_or(0);
    mBit = from.mBit.value_or(0);
    mClusterDriftDampingFactor = from.mClusterDriftDamping;
    mOffsetCorrectionMax = from.mOffsetCorrectionMax.value_or(0);

    // The symbol is optional as a whole. When it is present, the two transmit values may still be
    // missing and become 0, while the receive values are always there.
    if (const auto& symbol = from.mWakeupSymbol)
    {
        mWakeupSymbolRxIdle = symbol->mRxIdle;
        mWakeupSymbolRxLow = symbol->mRxLow;
        mWakeupSymbolTxIdle = symbol->mTxIdle.value_or(0);
        mWakeupSymbolTxLow = symbol->mTxLow.value_or(0);
        mWakeupSymbolRxWindow = symbol->mRxWindow;
    }
}

// Copies everything, so the node values do not depend on the ECU afterwards.
void TFibexNodeValues::Read(const IDBNode& ecu)
{
    const TControllerAttributes& from = *ecu.GetController();
    mControllerName = from.mName;
    mVendorName = from.mVendorName.value_or("");
    mChipName = from.mChipName.value_or("");
    mTransceiver = from.mTransceiver.value_or("");
    mDynamicPayloadLength = from.mDynamicPayloadLength;
    mTerminationImpedance = from.mTerminationImpedance.value_or(0);
    // Tests the database's number directly; ToKeySlotUsage below maps the same number, so both
    // members agree.
    mbStartupNode = from.mKeySlotUsage == kKeySlotStartupSync;
    mSyncSlot = from.mKeySlotId.value_or(0);
    mbAllowRedLevelDueToClock = from.mbAllowHaltDueToClock;
    mClusterDriftDamping = from.mClusterDriftDamping;
    mListenTimeout = from.mListenTimeout.value_or(0);
    mMaxDrift = from.mMaxDrift;
    // Set without asking the database, like the symbol window below.
    mbDynamicSegmentEnable = true;
    mExternOffsetCorrection = from.mExternOffsetCorrection.value_or(0);
    mExternRateCorrection = from.mExternRateCorrection.value_or(0);
    mLatestTx = from.mLatestTx;
    mMicroPerCycle = from.mMicroPerCycle;
    mOffsetCorrectionOut = from.mOffsetCorrectionOut;
    mRateCorrectionOut = from.mRateCorrectionOut;
    mSamplesPerMicrotick = from.mSamplesPerMicrotick.value_or(0);
    mbSymbolWindowEnable = true;
    mDelayCompensationA = from.mDelayCompensationA;
    mDelayCompensationB = from.mDelayCompensationB;
    // The wakeup channel belongs to the ECU and not to its controller.
    mWakeUpChannel = ecu.GetWakeupChannel().value_or(kChannelMaskA);
    mWakeUpPattern = from.mWakeupPattern;
    mKeySlotUsage = ToKeySlotUsage(from.mKeySlotUsage);
    // Keeps the member's old value when none is given. The single slot flag below does the same,
    // so on a reused object both may stem from the node read before.
    mAllowPassiveToActive = from.mAllowPassiveToActive.value_or(mAllowPassiveToActive);
    mAcceptedStartupRange = from.mAcceptedStartupRange;
    mMicroInitialOffsetA = from.mMicroInitialOffsetA.value_or(0);
    mMicroInitialOffsetB = from.mMicroInitialOffsetB.value_or(0);
    mMacroInitialOffsetA = from.mMacroInitialOffsetA;
    mMacroInitialOffsetB = from.mMacroInitialOffsetB;
    mbSingleSlotEnable = from.mbSingleSlotEnabled.value_or(mbSingleSlotEnable);
    mMicrotick = from.mMicrotick.value_or(0);
    mMicroPerMacroNom = from.mMicroPerMacroNom.value_or(0);
    mDecodingCorrection = from.mDecodingCorrection;
}

bool TFibexNodeValues::HasSameTiming(const TFibexNodeValues& other) const
{
    // The microtick and the ratio of microticks to macroticks are doubles and are compared
    // exactly, without a tolerance.
    return TimingOf(*this) == TimingOf(other);
}

TFibexVersion TFibexVersion::Parse(std::string_view text)
{
    // Returns the position after the run of the given characters. A start at or beyond the end
    // finds nothing, and the minimum turns that into the text's length.
    const auto endOf = [&](std::string_view characters, size_t begin)
    { return std::min(text.find_first_not_of(characters, begin), text.size()); };
    // The test is needed because a start can lie one beyond the end: for "2" the lower part would
    // begin at 2 in a text of length 1, where substr throws.
    const auto part = [&](size_t begin, size_t end)
    { return begin < end ? text.substr(begin, std::min(end - begin, kMaxVersionPartLength)) : std::string_view(); };

    // For "2.0.1d" the ends are 1, 3 and 5, which gives "2", "0", "1" and "d". The + 1 skips one
    // separator, whatever character it is.
    const size_t mainEnd = endOf("0123456789", 0);
    const size_t lowerEnd = endOf("0123456789", mainEnd + 1);
    const size_t minorEnd = endOf("0123456789.", lowerEnd + 1);
    return {LeadingInteger<int32_t>(part(0, mainEnd)), LeadingInteger<int32_t>(part(mainEnd + 1, lowerEnd)),
            LeadingInteger<int32_t>(part(lowerEnd + 1, minorEnd)), std::string(part(minorEnd, text.size()))};
}
