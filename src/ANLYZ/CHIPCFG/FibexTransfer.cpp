/*
 * Copies the FlexRay parameters of a FIBEX record into one parameter set of the target. WriteAll
 * writes the cluster values first, then either the node values of the record or a few defaults,
 * and last the physical layer. RestoreTimingBase is a separate step that brings the macrotick, the
 * microticks per macrotick and the cycle length back in line with the record. Single values go
 * through Write, or through WriteUnlessZero where a zero in the record must not replace what the
 * set holds.
 */
#include "ANLYZ/CHIPCFG/FibexTransfer.h"

#include "ANLYZ/FlexRay/ChipConfig/FibexCCParams.h"
#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"

#include <cmath>

using enum ParamId;

namespace
{
// The databases say nothing of the topology.
constexpr uint16_t kAssumedLineLength = 20;
constexpr uint16_t kAssumedStars = 0;

constexpr uint16_t kDefaultDynamicPayloadLength = 16;
constexpr uint16_t kDefaultWakeupPattern = 2;
// Marks a record without a decoding correction; WriteNode then leaves the value in the set alone.
constexpr uint16_t kNoDecodingCorrection = 0xFFFF;
constexpr int16_t kNoMacroInitialOffset = -1;

// Without a controller the record's maximum counts. With one, its own dynamic payload length is
// used, or the default if the record has read no controllers.
uint16_t GetMaxDynamicPayloadLength(const VFibexCCParams& record, bool controllerRead)
{
    if (!controllerRead)
        return record.GetMaxDynamicPayloadLength();
    return record.GetReadControllers() > 0 ? record.GetDynamicPayloadLength() : kDefaultDynamicPayloadLength;
}

// Normally optical media give RS485_0 and all others electrical. With the exchange,
// kFlexRayMediaOther gives RS485_0 instead, and optical media count as electrical.
VFlexRayProtocolParameterSet::PhysicalLayerType GetPhysicalLayer(VFlexRayMediaType media, bool exchange)
{
    return media == (exchange ? kFlexRayMediaOther : kFlexRayMediaOptical)
               ? VFlexRayProtocolParameterSet::kPhysicalLayerRS485_0
               : VFlexRayProtocolParameterSet::kPhysicalLayerElectrical;
}
} // namespace

// With controllerRead false, a FIBEX 1.1 record still has its macro initial offsets written,
// whereas a 1.2 or 2.0 record does not.
void VFibexTransfer::WriteAll(bool controllerRead, bool exchangePhysicalLayer) const
{
    WriteCluster(controllerRead);
    if (controllerRead)
        WriteNode();
    else
        WriteNodeDefaults();

    // Before FIBEX 1.2 these offsets belong to the cluster.
    if (controllerRead || (mRecord.GetFIBEXMainVersion() == 1 && mRecord.GetFIBEXLowerVersion() < 2))
        WriteMacroInitialOffsets();
    Write(PhysicalLayer, GetPhysicalLayer(mRecord.GetMediaType(), exchangePhysicalLayer));
}

void VFibexTransfer::WriteCluster(bool controllerRead) const
{
    const VFibexCCParams& from = mRecord;
    // Without a controller the dynamic segment flag is passed as true, whatever the record says
    // about it.
    mTarget.SetHighLevelTDMAParam(
        mSet, from.GetMacrotick(), from.GetClusterDriftDampingFactor(), from.GetBaudRate(), from.GetCycle(),
        from.GetPayloadLengthStatic(), GetMaxDynamicPayloadLength(from, controllerRead), from.GetSyncNodeMax(),
        from.GetNumberOfStaticSlots(), from.GetNetworkManagementVectorLength(), kAssumedLineLength, kAssumedStars,
        !controllerRead || from.GetDynamicSegmentEnable(), from.GetSymbolWindow() != 0, kChannelMaskAB);
    // Follows the call above, which gets kChannelMaskAB for any record. A channel count of 0 or 1
    // gives channel A, and 2 or more give both.
    Write(gChannels, from.GetNoChannels() >= 2 ? kChannelMaskAB : kChannelMaskA);
    mTarget.SetGlobalLowLevelTDMAParam(
        mSet, from.GetColdStartAttempts(), from.GetActionPointOffset(),
        static_cast<uint8_t>(from.GetDynamicSlotIdlePhase()), from.GetMinislot(), from.GetMinislotActionPointOffset(),
        from.GetNIT(), from.GetStaticSlot(), from.GetSymbolWindow(), from.GetTSS(), from.GetListenNoise(),
        from.GetMacroPerCycle(), from.GetMaxWithoutClockCorrectionFatal(), from.GetMaxWithoutClockCorrectionPassive(),
        from.GetNumberOfMinislots(), from.GetOffsetCorrectionStart());
    Write(gdMaxInitializationError, from.GetMaxInitializationError());
    // From here on a zero counts as not given, so the set keeps its present value.
    WriteUnlessZero(gdSampleClockPeriod, from.GetSampleClockPeriod());
    WriteUnlessZero(gOffsetCorrectionMax, from.GetOffsetCorrectionMax());
    WriteUnlessZero(gdCASRxLowMax, from.GetCASRxLowMax());
}

void VFibexTransfer::WriteNode() const
{
    const VFibexCCParams& from = mRecord;
    Write(pLatestTx, from.GetLatestTx());
    // The two key slot flags are passed as false and are not taken from the record.
    mTarget.SetLocalLowLevelTDMAParam(
        mSet, from.GetMaxDrift(), from.GetExternOffsetCorrection(), from.GetExternRateCorrection(),
        from.GetMicroPerCycle(), from.GetOffsetCorrectionOut(), from.GetRateCorrectionOut(),
        from.GetAcceptedStartupRange(), from.GetSingleSlotEnable(),
        /*keySlotUsedForSync=*/false, /*keySlotUsedForStartup=*/false, /*bgEnable=*/true,
        /*externalClockCorrectionMode=*/0, from.GetAllowRedLevelDueToClock(), from.GetAllowPassiveToActive(),
        from.GetDelayCompensationA(), from.GetDelayCompensationB());
    mTarget.SetLocalRxWakeupParam(mSet, static_cast<uint16_t>(from.GetWakeUpChannel()), from.GetWakeUpPattern(),
                                  from.GetWakeupSymbolRxIdle(), from.GetWakeupSymbolRxLow(),
                                  from.GetWakeupSymbolRxWindow());
    WriteUnlessZero(gdWakeupSymbolTxIdle, from.GetWakeupSymbolTxIdle());
    WriteUnlessZero(gdWakeupSymbolTxLow, from.GetWakeupSymbolTxLow());
    WriteUnlessZero(pdListenTimeout, from.GetListenTimeout());
    WriteUnlessZero(pSamplesPerMicrotick, from.GetSamplesPerMicrotick());
    WriteUnlessZero(pMicroInitialOffset_A, from.GetMicroInitialOffsetA());
    WriteUnlessZero(pMicroInitialOffset_B, from.GetMicroInitialOffsetB());
    WriteMicrotick();
    Write(pClusterDriftDamping, from.GetClusterDriftDamping());
    if (from.GetDecodingCorrection() != kNoDecodingCorrection)
        Write(pDecodingCorrection, from.GetDecodingCorrection());
}

// Keeps the macrotick equal to the microtick times the microticks per macrotick. A recorded
// microtick wins and the ratio is derived: 1 / 0.025 gives 40. Otherwise the microtick follows
// from a recorded ratio: 1 / 40 gives 0.025. If both are zero, neither is written, which also
// avoids a division by zero.
void VFibexTransfer::WriteMicrotick() const
{
    if (const double microtick = mRecord.GetMicrotick(); microtick != 0)
    {
        Write(pdMicrotick, microtick);
        Write(pMicroPerMacroNom, mRecord.GetMacrotick() / microtick);
    }
    else if (const double microPerMacro = mRecord.GetMicroPerMacroNom(); microPerMacro != 0)
    {
        Write(pMicroPerMacroNom, microPerMacro);
        Write(pdMicrotick, mRecord.GetMacrotick() / microPerMacro);
    }
}

// Stands in for WriteNode when no controller was read, so that wake-up and key slot settings do
// not keep values from an earlier use of the set.
void VFibexTransfer::WriteNodeDefaults() const
{
    Write(pWakeupChannel, kChannelMaskA);
    Write(pWakeupPattern, kDefaultWakeupPattern);
    for (const ParamId id : {pKeySlotUsedForSync, pKeySlotUsedForStartup, pSingleSlotEnabled})
        Write(id, false);
}

void VFibexTransfer::WriteMacroInitialOffsets() const
{
    // Both -1 and 0 leave the offset in the set unchanged, and each channel is decided on its own.
    if (mRecord.GetMacroInitialOffsetA() != kNoMacroInitialOffset)
        WriteUnlessZero(pMacroInitialOffset_A, mRecord.GetMacroInitialOffsetA());
    if (mRecord.GetMacroInitialOffsetB() != kNoMacroInitialOffset)
        WriteUnlessZero(pMacroInitialOffset_B, mRecord.GetMacroInitialOffsetB());
}

void VFibexTransfer::RestoreTimingBase() const
{
    const double macrotick = mRecord.GetMacrotick();
    const uint32_t macroPerCycle = mTarget.Get<gMacroPerCycle>(mSet);
    // The ratio is a whole number with any remainder dropped: 200000 microticks over 5000
    // macroticks give 40. It is 0 when the set has no macroticks per cycle, and is then neither
    // compared nor written.
    const uint32_t microPerMacro = macroPerCycle != 0 ? mTarget.Get<pMicroPerCycle>(mSet) / macroPerCycle : 0;
    // The comparisons are exact. If all of them hold, the set is left untouched.
    if (macrotick == mTarget.GetValue(mSet, gdMacrotick) &&
        (microPerMacro == 0 || microPerMacro == mTarget.GetValue(mSet, pMicroPerMacroNom)) &&
        mRecord.GetCycle() == mTarget.GetValue(mSet, gdCycle))
        return;

    Write(gdMacrotick, macrotick);
    WriteUnlessZero(pMicroPerMacroNom, microPerMacro);
    // The cycle is computed from the record's macroticks rather than taken from GetCycle, and
    // rounded up: 3636 macroticks of 1.375 make 4999.5, which is written as 5000.
    Write(gdCycle, std::ceil(mRecord.GetMacroPerCycle() * macrotick));
}

void VFibexTransfer::Write(ParamId id, double value) const
{
    mTarget.SetValue(mSet, id, value);
}

void VFibexTransfer::WriteUnlessZero(ParamId id, double value) const
{
    if (value != 0)
        Write(id, value);
}
