#pragma once

#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Database/NetworkDescription.h"
#include "app/Setup/JsonReader.h"

#include <array>
#include <map>

/// The frame that each place (side, slot and cycle) of each channel carries, as far as the networks read so far tell.
/// Two networks of a channel may each give a place to a frame of their own. The module's database cache takes the
/// networks one after the other, so it names the later one's frame there, and the simulated bus sends that one.
class VSlotOwners
{
public:
    /// The frames that follow belong to this network, on each of its channels.
    void BeginNetwork(const std::string& name, std::vector<uint16_t> channels);
    /// The frames are numbered in the order in which they are added.
    uint32_t AddFrame(const std::string& name);
    /// Gives the frame the slot's places in its cycles and on its sides, and warns, once for each channel, of each
    /// frame that loses some of them.
    void Take(const VJsonValue& place, uint32_t frame, const VERudIva::TSlotAssignment& assignment,
              uint32_t channelMask);
    /// Lines that name the file and the place.
    std::vector<std::string> TakeWarnings() { return std::move(mWarnings); }

private:
    static constexpr uint32_t kNoFrame = UINT32_MAX;

    struct TFrame
    {
        std::string mName;
        uint32_t mNetwork;
    };

    /// By side and cycle.
    using TSlotPlaces = std::array<uint32_t, 2 * kCycleCount>;

    std::vector<std::string> mNetworks;
    std::vector<uint16_t> mChannels;
    std::vector<TFrame> mFrames;
    /// By channel and slot; a slot that no frame takes has none.
    std::map<std::pair<uint16_t, int32_t>, TSlotPlaces> mPlaces;
    std::vector<std::string> mWarnings;
};

/// A network that a bus could carry: every name is known, everything fits, and no two of its frames share a place.
TNetworkDescription ReadNetwork(const VJsonValue& value, uint16_t channelCount, VUniqueNames& networkNames,
                                VSlotOwners& slotOwners);
