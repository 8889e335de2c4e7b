#pragma once

#include "QzFrameworks/Database/Attributes.h"
#include "QzFrameworks/Database/VERudIva.h"

#include <map>
#include <vector>

// What VDBLibManager::Load builds a database from. Made for designated initialisers:
//
//     gDBLibManager.Load({{.mName = "Chassis",
//                          .mFrames = {{.mName = "Brake", .mSlots = {{5, 0, 2}}, .mPdus = {{"Speed", 16}}}},
//                          .mPdus = {{.mName = "Speed", .mId = 2048, .mLength = 2}}}});

/// Bit n is the mask 1 << n % 8 of byte n / 8. The start bit is the least significant bit of a little-endian
/// signal and the most significant bit of a big-endian one.
struct TSignalDescription
{
    std::string mName{};
    uint32_t mStartBit = 0;
    uint32_t mBitLength = 8; ///< 1 to 64
    bool mbBigEndian = false;
    bool mbSigned = false;
    double mFactor = 1;
    double mOffset = 0;
    std::string mUnit{};
    int64_t mStartValue = 0; ///< raw
    std::map<int64_t, std::string> mValueNames{};
    bool mbMultiplexor = false;
    std::optional<int64_t> mMultiplexValue{};
    std::string mComment{};
};

struct TPduDescription
{
    std::string mName{};
    uint32_t mId = 0;
    uint32_t mLength = 8;
    std::vector<std::string> mSenders{};   ///< none: those of the frames that carry it
    std::vector<std::string> mReceivers{}; ///< none: those of the frames that carry it
    std::vector<TSignalDescription> mSignals{};
    int32_t mServiceType = VERudIva::kServiceApplication;
    int32_t mSendType = VERudIva::kNoSendType;
    std::optional<VERudIva::TXcpSettings> mXcp{};
    std::string mLongName{};
    std::string mComment{};
};

struct TPlacementDescription
{
    std::string mPdu{};
    uint32_t mStartBit = 0;
    int32_t mUpdateBit = VERudIva::kNoUpdateBit;
};

struct TFrameDescription
{
    std::string mName{};
    std::vector<VERudIva::TSlotAssignment> mSlots{}; ///< at least one
    uint32_t mChannelMask = 1;
    uint32_t mLength = 8;
    std::vector<std::string> mSenders{};
    std::vector<std::string> mReceivers{};
    std::vector<TPlacementDescription> mPdus{};
    std::vector<TSignalDescription> mSignals{};
    int32_t mServiceType = VERudIva::kServiceApplication;
    int32_t mSendType = VERudIva::kNoSendType;
    bool mbPayloadPreamble = false;
    std::map<uint32_t, std::string> mNamesByCycle{};
    std::string mLongName{};
    std::string mComment{};
};

struct TNodeDescription
{
    std::string mName{};
    std::optional<VERudIva::TControllerAttributes> mController{};
    std::optional<uint32_t> mWakeupChannel{};
    std::string mComment{};
};

struct TNetworkDescription
{
    std::string mName{};
    std::vector<uint16_t> mChannels{1}; ///< application channels, 1 to 64
    VERudIva::TClusterAttributes mCluster{};
    std::vector<TNodeDescription> mNodes{}; ///< a sender or receiver that is not listed is added behind these
    std::vector<TFrameDescription> mFrames{};
    std::vector<TPduDescription> mPdus{};
    std::optional<bool> mbFibexPlus{}; ///< not given: whether there are PDUs
    std::optional<VERudIva::TFibexPlusLayout> mFibexPlusLayout{};
    std::string mClusterName{}; ///< empty: mName
    bool mbFlexRay = true;      ///< false: the network of some other bus
};
