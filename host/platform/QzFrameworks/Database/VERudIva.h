#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The objects of the network databases. They never change, and live until the databases are loaded again.
namespace VERudIva
{

class IDBNetwork;
class IDBNode;
class IFlexRayFrame;
class IFlexRayPDU;
struct TClusterAttributes;
struct TControllerAttributes;
struct TXcpSettings;

template <class T>
using TCollection = std::span<const T* const>;

enum ObjectKind : uint32_t
{
    kKindNetwork = 64, ///< a FlexRay network; the network of another bus does not answer to it
    kKindNode = 65,
    kKindFrame = 68,
    kKindPdu = 70,
    kKindPduDirectory = 284, ///< a network that finds PDUs by their id
};

enum ServiceType : int32_t
{
    kServiceNone = -1,
    kServiceApplication = 0,
    kServiceNm = 1,
    kServiceDiagState = 2,
    kServiceDiagRequest = 3,
    kServiceDiagResponse = 4,
    kServiceTransportLayer = 5,
    kServiceOther = 6,
    kServiceXcpPreConfigured = 7,
    kServiceXcpRuntimeConfigured = 8,
    kServiceService = 9,
    kServiceBap = 10,
};

enum SignalOrder : int32_t
{
    kSignalsAsListed = 0,
    kSignalsByName = 1,
    kSignalsByPosition = 2,
};

constexpr int32_t kNoSendType = -1;
constexpr int32_t kNoUpdateBit = -1;

struct TSlotAssignment
{
    int32_t mSlotId = 1;
    uint32_t mBaseCycle = 0;
    uint32_t mCycleRepetition = 1;
};

/// Where a frame carries a PDU. Frame and PDU both list it; neither pointer is null.
struct TPduPlacement
{
    const IFlexRayFrame* mFrame;
    const IFlexRayPDU* mPdu;
    uint32_t mStartBit;
    int32_t mUpdateBit; ///< position p is the mask 0x80 >> p % 8 of byte p / 8; or kNoUpdateBit
};

/// How a FIBEX file describes the PDU layout of its network.
struct TFibexPlusLayout
{
    bool mbValid = true;
    int32_t mFormatVersion = 4;
};

class IDBObject
{
public:
    virtual ~IDBObject() = default;

    virtual bool IsKindOf(ObjectKind kind) const = 0;
    virtual const std::string& GetName() const = 0;
};

/// `data` is always the bytes of the signal's own frame or PDU; nothing outside it is touched.
class IDBSignal
{
public:
    virtual ~IDBSignal() = default;

    virtual const std::string& GetName() const = 0;
    virtual const std::string& GetUnit() const = 0;
    virtual const std::string& GetComment() const = 0;
    virtual uint32_t GetStartBit() const = 0;
    virtual size_t GetFirstByte() const = 0;
    virtual size_t GetLastByte() const = 0;
    virtual bool IsSigned() const = 0;
    virtual bool IsMultiplexor() const = 0;
    virtual int64_t GetStartValue() const = 0;

    /// The signal lies wholly inside the data and, when it is multiplexed, the multiplexor selects it.
    virtual bool IsActive(std::span<const uint8_t> data) const = 0;
    /// Nothing when the data ends before the signal does.
    virtual std::optional<int64_t> GetRawValue(std::span<const uint8_t> data) const = 0;
    /// False, and nothing written, when the data ends before the signal does.
    virtual bool SetRawValue(std::span<uint8_t> data, int64_t raw) const = 0;
    virtual double ToPhysical(int64_t raw) const = 0;
    /// The name that the database gives to a raw value, or null.
    virtual const std::string* FindValueName(int64_t raw) const = 0;
};

class IFrameOrPDU : public IDBObject
{
public:
    /// A PDU's id. For a frame the packed symbol id, whose low 16 bits are the slot.
    virtual uint32_t GetId() const = 0;
    /// Tells the object from every other frame and PDU of the loaded databases.
    virtual uint32_t GetKey() const = 0;
    virtual const std::string& GetLongName() const = 0;
    virtual const std::string& GetComment() const = 0;
    virtual const IDBNetwork* GetNetwork() const = 0;
    virtual uint32_t GetByteLength() const = 0;
    /// 1 side A, 2 side B, 3 both. A PDU has the sides of the frames that carry it.
    virtual uint32_t GetChannelMask() const = 0;
    virtual int32_t GetServiceType() const = 0;
    virtual int32_t GetSendType() const = 0;
    /// The node list: the nodes that send the object.
    virtual TCollection<IDBNode> GetSenders() const = 0;
    /// Its own signals; those of a frame's PDUs are not among them. Any other order than 1 or 2 is as listed.
    virtual TCollection<IDBSignal> GetSignals(int32_t order = kSignalsAsListed) const = 0;
    virtual const IDBSignal* GetMultiplexor() const = 0;
    /// Of a frame, the PDUs that it carries; of a PDU, the frames that carry it.
    virtual std::span<const TPduPlacement> GetPlacements() const = 0;
};

class IFlexRayFrame : public IFrameOrPDU
{
public:
    /// At least one. Slot, base cycle and repetition of the frame are those of the first.
    virtual std::span<const TSlotAssignment> GetSlotAssignments() const = 0;
    virtual int32_t GetSlotId() const = 0;
    virtual uint32_t GetBaseCycle() const = 0;
    virtual uint32_t GetCycleRepetition() const = 0;
    virtual bool HasPayloadPreamble() const = 0;
    /// The name that the frame bears in one cycle, or null when it has none of its own there.
    virtual const std::string* FindNameInCycle(uint32_t cycle) const = 0;
};

class IFlexRayPDU : public IFrameOrPDU
{
public:
    virtual const TXcpSettings* GetXcpSettings() const = 0;
};

/// An ECU.
class IDBNode : public IDBObject
{
public:
    virtual const IDBNetwork* GetNetwork() const = 0;
    virtual const IDBObject* GetOwner() const = 0;
    virtual const std::string& GetComment() const = 0;
    /// Null for an ECU without a FlexRay controller.
    virtual const TControllerAttributes* GetController() const = 0;
    virtual std::optional<uint32_t> GetWakeupChannel() const = 0;
    virtual TCollection<IFlexRayFrame> GetSentFrames() const = 0;
    virtual TCollection<IFlexRayFrame> GetReceivedFrames() const = 0;
    virtual TCollection<IFlexRayPDU> GetSentPdus() const = 0;
    virtual TCollection<IFlexRayPDU> GetReceivedPdus() const = 0;
};

/// GetName is the cluster's name; the host knows the network by VDBLibManagerBase::GetDBNetworkName.
/// A lookup gives the first match, or null.
class IDBNetwork : public IDBObject
{
public:
    virtual const TClusterAttributes& GetCluster() const = 0;
    virtual bool IsFibexPlus() const = 0;
    /// Null when the database does not describe the layout.
    virtual const TFibexPlusLayout* GetFibexPlusLayout() const = 0;

    virtual TCollection<IDBNode> GetNodes() const = 0;
    virtual TCollection<IFlexRayFrame> GetFrames() const = 0;
    virtual TCollection<IFlexRayPDU> GetPdus() const = 0;
    /// The frames, then the PDUs.
    virtual TCollection<IFrameOrPDU> GetFramesAndPdus() const = 0;

    virtual const IDBNode* FindNode(std::string_view name) const = 0;
    virtual const IFlexRayFrame* FindFrame(std::string_view name) const = 0;
    /// The frame with this slot assignment and exactly these sides, else one that has a side in common.
    virtual const IFlexRayFrame* FindFrame(int32_t slotId, uint32_t baseCycle, uint32_t cycleRepetition,
                                           uint32_t channelMask) const = 0;
    virtual const IFlexRayPDU* FindPdu(std::string_view name) const = 0;
    virtual const IFlexRayPDU* FindPdu(uint32_t id) const = 0;
    /// Every frame and PDU of that name, in the order of GetFramesAndPdus.
    virtual TCollection<IFrameOrPDU> FindFramesAndPdus(std::string_view name) const = 0;
};

} // namespace VERudIva
