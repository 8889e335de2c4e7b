#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The measurement setup's view of each kind of FlexRay configuration event. Conditions are -1 (don't care), 0 or 1.
// The object behind each of these is an IConfigEvent too: see AsConfigEvent().

namespace KviNet
{

/// The operations with which every kind begins.
class IConfigFlexRayEvent
{
public:
    virtual void Release() = 0;
    virtual std::string ToString() const = 0;
    virtual uint16_t GetChannel() const = 0;
    virtual bool SetChannel(uint16_t channel) = 0;

protected:
    ~IConfigFlexRayEvent() = default;
};

class IConfigFlexRayFrame : public IConfigFlexRayEvent
{
public:
    virtual int32_t GetDirFlags() const = 0;
    virtual bool SetDir(int32_t flags) = 0;
    virtual int32_t GetSlotID() const = 0;
    virtual bool SetSlotID(uint32_t slot) = 0;
    virtual int32_t GetBaseCycle() const = 0;
    virtual bool SetBaseCycle(int32_t baseCycle) = 0;
    virtual int32_t GetCycleRepetition() const = 0;
    virtual bool SetCycleRepetition(int32_t repetition) = 0;
    virtual bool IsSingleSlot() const = 0;
    virtual void SetSingleSlot(bool singleSlot) = 0;
    virtual std::vector<int32_t> GetSlots() const = 0;
    virtual bool HasMultipleTriggerings() const = 0;
    virtual int32_t GetChannelMask() const = 0;
    virtual bool SetChannelMask(int32_t mask) = 0;
    virtual int32_t GetSync() const = 0;
    virtual bool SetSync(int32_t condition) = 0;
    virtual int32_t GetStartup() const = 0;
    virtual bool SetStartup(int32_t condition) = 0;
    virtual int32_t GetNullFrame() const = 0;
    virtual bool SetNullFrame(int32_t condition) = 0;
    virtual int32_t GetNM() const = 0;
    virtual bool SetNM(int32_t condition) = 0;
    /// -1 without a database frame.
    virtual int32_t GetServiceType() const = 0;
    virtual std::string GetLongName() const = 0;
    virtual bool IsResolved() const = 0;

protected:
    ~IConfigFlexRayFrame() = default;
};

class IConfigFlexRayPDU : public IConfigFlexRayEvent
{
public:
    virtual int32_t GetDirFlags() const = 0;
    virtual bool SetDir(int32_t flags) = 0;
    virtual const std::string& GetNetworkName() const = 0;
    virtual int32_t GetUpdateBit() const = 0;
    virtual void SetUpdateBit(int32_t condition) = 0;
    virtual std::string GetLongName() const = 0;
    virtual bool IsResolved() const = 0;

protected:
    ~IConfigFlexRayPDU() = default;
};

class IConfigFlexRaySlotRange : public IConfigFlexRayEvent
{
public:
    virtual int32_t GetDirFlags() const = 0;
    virtual bool SetDir(int32_t flags) = 0;
    virtual uint32_t GetLowId() const = 0;
    virtual uint32_t GetHighId() const = 0;
    virtual bool SetIds(uint32_t lowId, uint32_t highId) = 0;
    virtual int32_t GetCycleOffset() const = 0;
    virtual bool SetCycleOffset(int32_t offset) = 0;
    virtual int32_t GetCycleRep() const = 0;
    virtual bool SetCycleRep(int32_t repetition) = 0;
    virtual int32_t GetChannelMask() const = 0;
    virtual bool SetChannelMask(int8_t mask) = 0;
    virtual int32_t GetSync() const = 0;
    virtual bool SetSync(int32_t condition) = 0;
    virtual int32_t GetStartup() const = 0;
    virtual bool SetStartup(int32_t condition) = 0;
    virtual int32_t GetNullFrame() const = 0;
    virtual bool SetNullFrame(int32_t condition) = 0;
    virtual int32_t GetNM() const = 0;
    virtual bool SetNM(int32_t condition) = 0;

protected:
    ~IConfigFlexRaySlotRange() = default;
};

class IConfigFlexRayECU : public IConfigFlexRayEvent
{
public:
    /// Bit 0: what the node receives; bit 1: what it sends.
    virtual int32_t GetDirMask() const = 0;
    virtual void SetDirMask(int32_t directions) = 0;
    virtual std::string GetNodeOwnerName() const = 0;
    virtual int32_t GetChannelMask() const = 0;
    virtual void SetChannelMask(int32_t mask) = 0;
    /// -1 for all.
    virtual int32_t GetServiceType() const = 0;
    virtual void SetServiceType(int32_t serviceType) = 0;
    virtual std::string GetNodeText() const = 0;
    virtual bool HasDatabaseNode() const = 0;

protected:
    ~IConfigFlexRayECU() = default;
};

class IConfigFlexRayServiceType : public IConfigFlexRayEvent
{
public:
    /// -1 for all.
    virtual int32_t GetServiceType() const = 0;
    virtual void SetServiceType(int32_t serviceType) = 0;

protected:
    ~IConfigFlexRayServiceType() = default;
};

} // namespace KviNet
