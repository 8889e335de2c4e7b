/*
 * Reads the attributes of clusters, controllers and XCP from JSON into the structures of the
 * database. The reader of an object wraps its value in a VJsonObject, asks for the keys and ends
 * with RejectUnknownKeys. That call is given no list and can go only by the keys asked for before,
 * so a new key has to be read above it. Keys taken with Find may be missing. Limits that span
 * several values are checked once all of them are read.
 */
#include "app/Setup/AttributeReader.h"

#include "QzFrameworks/BusSystem/FlexRayConstants.h"

using namespace VERudIva;

namespace
{

constexpr int64_t kMaxBaudRate = 10'000'000;
constexpr int64_t kMaxCycleUs = 16'000;
// The payload attributes count words of two bytes.
constexpr int64_t kMaxPayloadWords = kMaxPayloadBytes / 2;

constexpr TJsonChoice kMediaChoices[] = {
    {"electrical", kMediaElectrical}, {"optical", kMediaOptical}, {"other", kMediaOther}};
constexpr TJsonChoice kKeySlotChoices[] = {
    {"none", kKeySlotNone}, {"sync", kKeySlotSync}, {"startup", kKeySlotStartupSync}};

// A database holds these as words.
constexpr TJsonChoice kXcpHeaderTypes[] = {
    {"absolute", 0}, {"relative_byte", 0}, {"relative_word", 0}, {"relative_word_aligned", 0}};
constexpr TJsonChoice kXcpTickOperators[] = {{"multiplication", 0}, {"division", 0}};

void ReadWord(VJsonObject& object, std::string_view key, std::optional<std::string>& field,
              std::span<const TJsonChoice> words)
{
    if (const std::optional<VJsonValue> value = object.Find(key))
    {
        // Called for its check alone; the number it gives is dropped, so the tables can give 0 to
        // every word.
        value->AsChoice(words);
        field = value->AsText();
    }
}

template <class T>
void ReadDuration(VJsonObject& object, std::string_view key, T& field)
{
    // Without the key the field stays as it was. Zero passes, only less than zero is refused.
    if (const std::optional<VJsonValue> value = object.Find(key))
    {
        if (value->AsNumber() < 0)
            value->Fail("must not be negative");
        field = value->AsNumber();
    }
}

TWakeupSymbol ReadWakeupSymbol(const VJsonValue& value)
{
    VJsonObject object(value);
    TWakeupSymbol symbol;
    object.Read("rxIdle", symbol.mRxIdle);
    object.Read("rxLow", symbol.mRxLow);
    object.Read("rxWindow", symbol.mRxWindow);
    object.Read("txIdle", symbol.mTxIdle);
    object.Read("txLow", symbol.mTxLow);
    object.RejectUnknownKeys();
    return symbol;
}

// Shares the object of ReadCluster, so that the keys read here count as known when ReadCluster
// rejects the others.
void ReadSegments(VJsonObject& object, TClusterAttributes& cluster)
{
    // Accepts 2500000 to 10000000 bits per second, the fastest that FlexRay runs.
    cluster.mBaudRate = object.Get("baudRate").AsInteger(kMaxBaudRate / 4, kMaxBaudRate);
    // In microseconds, so a cycle lasts 16 ms at most.
    cluster.mCycle = object.Get("gdCycle").AsInteger(1, kMaxCycleUs);
    cluster.mMacroPerCycle = object.Get("gMacroPerCycle").AsInteger(1, kMaxCycleUs);
    cluster.mNumberOfStaticSlots = object.Get("gNumberOfStaticSlots").AsInteger(2, kMaxStaticSlots);
    // In macroticks, unlike the cycle; the sum below is what really limits it.
    cluster.mStaticSlot = object.Get("gdStaticSlot").AsInteger(1, kMaxCycleUs);
    cluster.mPayloadLengthStatic = object.Get("gPayloadLengthStatic").AsInteger(0, kMaxPayloadWords);
    object.Read("gNumberOfMinislots", cluster.mNumberOfMinislots);
    object.Read("gdMinislot", cluster.mMinislot);
    object.Read("gdSymbolWindow", cluster.mSymbolWindow);
    object.Read("gdNIT", cluster.mNit);

    // May be a fraction such as 1.375, so it is read as a number and its range, both ends
    // included, is checked by hand. The value is kept because Fail is called on it.
    const VJsonValue macrotick = object.Get("gdMacrotick");
    cluster.mMacrotick = macrotick.AsNumber();
    if (cluster.mMacrotick < 1 || cluster.mMacrotick > 6)
        macrotick.Fail("must be a number from 1 to 6");

    // In macroticks: 60 static slots of 50, 300 minislots of 5 and an idle time of 40 need 4540,
    // which fits a cycle of 5000. The sum is done in 64 bits, so that large products do not
    // overflow. It has to come after all the reads above.
    const int64_t needed = int64_t{cluster.mNumberOfStaticSlots} * cluster.mStaticSlot +
                           int64_t{cluster.mNumberOfMinislots} * cluster.mMinislot + cluster.mSymbolWindow +
                           cluster.mNit;
    if (needed > cluster.mMacroPerCycle)
        object.Fail("the segments take " + std::to_string(needed) + " macroticks, more than gMacroPerCycle");
}

TXcpTimestamp ReadXcpTimestamp(const VJsonValue& value)
{
    VJsonObject object(value);
    TXcpTimestamp timestamp;
    object.Read("tsSize", timestamp.tsSize, 0, 4);
    ReadDuration(object, "tsUnit", timestamp.tsUnit);
    ReadWord(object, "tsOperator", timestamp.tsOperator, kXcpTickOperators);
    object.Read("tsTicks", timestamp.tsTicks, 1, UINT16_MAX);
    object.RejectUnknownKeys();
    return timestamp;
}

TXcpDaqConfiguration ReadXcpDaq(const VJsonValue& value)
{
    VJsonObject object(value);
    TXcpDaqConfiguration daq;
    ReadWord(object, "headerType", daq.headerType, kXcpHeaderTypes);
    object.Read("daqTimeOut", daq.daqTimeOut, 0, INT32_MAX);
    // Without the key, daq keeps the time stamp it was created with.
    if (const auto timestamp = object.Find("timestamp"))
        daq.mTimestamp = ReadXcpTimestamp(*timestamp);
    object.RejectUnknownKeys();
    return daq;
}

TXcpDto ReadXcpDto(const VJsonValue& value)
{
    VJsonObject object(value);
    TXcpDto dto;
    object.Read("daqNo", dto.daqNo, 0, UINT16_MAX);
    object.Read("odtNo", dto.odtNo, 0, UINT8_MAX);
    // The simulated packet carries it in its first byte, so 255 is the most that fits.
    object.Read("pid", dto.pid, 0, UINT8_MAX);
    object.RejectUnknownKeys();
    return dto;
}

} // namespace

TClusterAttributes ReadCluster(const VJsonValue& value)
{
    VJsonObject object(value);
    // The protocol is fixed and not a key.
    TClusterAttributes cluster{.mProtocol = "FlexRay"};
    ReadSegments(object, cluster);
    object.Read("protocolVersion", cluster.mProtocolVersion);
    object.Read("medium", cluster.mMediaType, kMediaChoices);
    object.Read("gChannels", cluster.mChannelMask, kSideChoices);
    ReadDuration(object, "gdBit", cluster.mBit);
    ReadDuration(object, "gdSampleClockPeriod", cluster.mSampleClockPeriod);
    ReadDuration(object, "gdMaxInitializationError", cluster.mMaxInitializationError);
    ReadDuration(object, "gOffsetCorrectionMax", cluster.mOffsetCorrectionMax);
    object.Read("gOffsetCorrectionStart", cluster.mOffsetCorrectionStart);
    object.Read("gdActionPointOffset", cluster.mActionPointOffset);
    object.Read("gdMinislotActionPointOffset", cluster.mMinislotActionPointOffset);
    object.Read("gdDynamicSlotIdlePhase", cluster.mDynamicSlotIdlePhase);
    object.Read("gdTSSTransmitter", cluster.mTssTransmitter);
    object.Read("gdCASRxLowMax", cluster.mCasRxLowMax);
    object.Read("gdCASRxLowMin", cluster.mCasRxLowMin);
    object.Read("gColdStartAttempts", cluster.mColdStartAttempts);
    object.Read("gListenNoise", cluster.mListenNoise);
    object.Read("gMaxWithoutClockCorrectionPassive", cluster.mMaxWithoutClockCorrectionPassive);
    object.Read("gMaxWithoutClockCorrectionFatal", cluster.mMaxWithoutClockCorrectionFatal);
    object.Read("gNetworkManagementVectorLength", cluster.mNetworkManagementVectorLength);
    object.Read("gSyncNodeMax", cluster.mSyncNodeMax);
    object.Read("gClusterDriftDamping", cluster.mClusterDriftDamping);
    if (const auto symbol = object.Find("wakeupSymbol"))
        cluster.mWakeupSymbol = ReadWakeupSymbol(*symbol);
    object.RejectUnknownKeys();
    return cluster;
}

// Fills a controller that the caller owns, unlike ReadCluster, which returns what it reads.
// Without a name the one it came with stays.
void ReadController(const VJsonValue& value, TControllerAttributes& controller)
{
    VJsonObject object(value);
    if (const auto name = object.Find("name"))
        controller.mName = name->AsName();
    object.Read("vendor", controller.mVendorName);
    object.Read("chip", controller.mChipName);
    object.Read("transceiver", controller.mTransceiver);
    object.Read("terminationImpedance", controller.mTerminationImpedance);
    // Sync and startup frames belong to the static segment, so a key slot lies there too, counted
    // from 1. This slot and the usage below decide which simulated frames are marked as sync or
    // startup.
    object.Read("pKeySlotId", controller.mKeySlotId, 1, kMaxStaticSlots);
    object.Read("keySlotUsage", controller.mKeySlotUsage, kKeySlotChoices);
    object.Read("pSingleSlotEnabled", controller.mbSingleSlotEnabled);
    object.Read("pAllowHaltDueToClock", controller.mbAllowHaltDueToClock);
    object.Read("pAllowPassiveToActive", controller.mAllowPassiveToActive);
    ReadDuration(object, "pdMicrotick", controller.mMicrotick);
    ReadDuration(object, "pMicroPerMacroNom", controller.mMicroPerMacroNom);
    object.Read("pSamplesPerMicrotick", controller.mSamplesPerMicrotick);
    object.Read("pMicroPerCycle", controller.mMicroPerCycle);
    object.Read("pClusterDriftDamping", controller.mClusterDriftDamping);
    object.Read("pdListenTimeout", controller.mListenTimeout);
    object.Read("pdMaxDrift", controller.mMaxDrift);
    object.Read("pdAcceptedStartupRange", controller.mAcceptedStartupRange);
    object.Read("pOffsetCorrectionOut", controller.mOffsetCorrectionOut);
    object.Read("pRateCorrectionOut", controller.mRateCorrectionOut);
    object.Read("pExternOffsetCorrection", controller.mExternOffsetCorrection);
    object.Read("pExternRateCorrection", controller.mExternRateCorrection);
    object.Read("pDecodingCorrection", controller.mDecodingCorrection);
    object.Read("pDelayCompensationA", controller.mDelayCompensationA);
    object.Read("pDelayCompensationB", controller.mDelayCompensationB);
    // Cannot be negative, and the top is what a signed 16-bit number holds.
    object.Read("pMacroInitialOffsetA", controller.mMacroInitialOffsetA, 0, INT16_MAX);
    object.Read("pMacroInitialOffsetB", controller.mMacroInitialOffsetB, 0, INT16_MAX);
    object.Read("pMicroInitialOffsetA", controller.mMicroInitialOffsetA);
    object.Read("pMicroInitialOffsetB", controller.mMicroInitialOffsetB);
    object.Read("pLatestTx", controller.mLatestTx);
    // In words of two bytes, like gPayloadLengthStatic.
    object.Read("pPayloadLengthDynMax", controller.mDynamicPayloadLength, 0, kMaxPayloadWords);
    object.Read("pWakeupPattern", controller.mWakeupPattern);
    object.RejectUnknownKeys();
}

TXcpSettings ReadXcpSettings(const VJsonValue& value)
{
    VJsonObject object(value);
    TXcpTransport transport;
    object.Read("nax", transport.nax, 0, UINT8_MAX);
    if (const auto alignment = object.Find("alignment"))
    {
        alignment->ReadInto(transport.alignment);
        // Given in bits, for one, two or four bytes; FillXcpFrame turns it into bytes and takes
        // one when it is not set. Only a key that is there is checked.
        if (transport.alignment != 8 && transport.alignment != 16 && transport.alignment != 32)
            alignment->Fail("must be 8, 16 or 32");
    }
    object.Read("concat", transport.concat);
    object.Read("packetCounter", transport.packetCounter);
    object.Read("isMotorola", transport.isMotorola);
    if (const auto daq = object.Find("daq"))
        transport.mDaq = ReadXcpDaq(*daq);

    std::vector<TXcpDto> dtos;
    // The order is kept, and it matters: the simulated packet takes its pid from the first entry.
    for (const VJsonValue& dto : object.Elements("dtos"))
        dtos.push_back(ReadXcpDto(dto));
    object.RejectUnknownKeys();
    // The transport is set even if none of its keys was given, and that is what makes FillPdu
    // treat the PDU as an XCP packet.
    return {transport, dtos};
}
