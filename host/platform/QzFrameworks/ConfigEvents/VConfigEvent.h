#pragma once

#include "QzFrameworks/BusSystem/BusType.h"
#include "QzFrameworks/ConfigEvents/MetaTypes.h"
#include "QzFrameworks/Persistence/PersistentBase.h"
#include "QzUtils/ObserverList.h"

#include <array>
#include <iosfwd>
#include <memory>
#include <string>

class VConfigEvent;
class VGeneralEvent;

/// The filter, trigger or window that a configuration event belongs to.
class VConfEventOwnerInterface
{
public:
    virtual std::string GetOwnerName() const = 0;

protected:
    ~VConfEventOwnerInterface() = default;
};

class IConfigEventObserver
{
public:
    virtual void OnConfigEventChanged() {}
    /// The event has looked its database object up again, with or without a change.
    virtual void OnConfigEventDBUpdate() {}

protected:
    ~IConfigEventObserver() = default;
};

/// Reads values of the database object that a configuration event denotes.
class IConfigEventValueAdapter
{
public:
    virtual void OnDbChange(bool objectExists) = 0;

protected:
    ~IConfigEventValueAdapter() = default;
};

/// Observers may come and go during a notification. A copy has none.
class VConfigEventObservable
{
public:
    VConfigEventObservable() = default;
    VConfigEventObservable(const VConfigEventObservable&) {}
    VConfigEventObservable& operator=(const VConfigEventObservable&) = delete;

    void AddObserver(IConfigEventObserver* observer) { mObservers.Add(observer); }
    void RemoveObserver(const IConfigEventObserver* observer) { mObservers.Remove(observer); }
    void NotifyObservers() const;
    void NotifyObserversOfDBUpdate() const;

private:
    VObserverList<IConfigEventObserver> mObservers;
};

/// The file versions in which a configuration event is stored as a record of blank-separated tokens.
enum class TextRecordVersion : int32_t
{
    k50 = 50,
    k51 = 51,
    k52 = 52,
    k60 = 60,
    k61 = 61,
    k70 = 70,
    k71 = 71,
};

/// A description of the events that a filter, trigger or window selects.
class VConfigEvent : public VPersistentBase, public VConfigEventObservable
{
public:
    enum VConfEventType : int32_t
    {
        kMessage = 1,
        kMessageRange = 2,
        kFlexRayMessageEx = 19,
        kFlexRayMessageRange = 20,
        kFlexRayNode = 21,
        kFlexRayPDU = 55,
        kFlexRayFrame = 56,
        kFlexRayStatus = 57,
        kFlexRayError = 58,
        kFlexRayStartCycle = 59,
        kFlexRayFrameError = 60,
        kFlexRayServiceType = 61,
    };

    enum VIdRelation : int32_t
    {
        kNoRelation = 0,
        kIdBelow = 1,
        kIdAbove = 2,
        kIdDiffers = 3,
        kIdEqual = 4,
    };

    /// The three directions, and above them the remote flags.
    using VDirFlags = int32_t;
    static constexpr VDirFlags kRX = 1;
    static constexpr VDirFlags kTX = 2;
    static constexpr VDirFlags kTXRQ = 4;
    static constexpr VDirFlags kAllDirections = kRX | kTX | kTXRQ;
    static constexpr int kRemoteFlagsShift = 3;

    /// The direction of a record (0 Rx, 1 Tx, 2 TxRq), or from 3 on a combination of directions.
    using VDirMask = uint8_t;
    static constexpr std::array<VDirFlags, 16> sDirMaskToFlagsMap = {kRX,         kTX,         kTXRQ,         kRX | kTX,
                                                                     kRX | kTXRQ, kTX | kTXRQ, kAllDirections};

    static constexpr VDirFlags ToDirFlags(VDirMask mask) { return sDirMaskToFlagsMap[mask & 0x0F]; }

    // The tags with which the text records begin.
    static constexpr char sBusEvent[] = "BusEvent";
    static constexpr char sConfMsg[] = "ConfMsg";
    static constexpr char sConfMsgRange[] = "ConfMsgRange";
    static constexpr char sConfFlexRayMsgEx[] = "ConfFlexRayMsgEx";
    static constexpr char sConfFlexRayV6Msg[] = "ConfFlexRayV6Msg";
    static constexpr char sConfFlexRayMessageRange[] = "ConfFlexRayMessageRange";
    static constexpr char sConfFlexRayNode[] = "ConfFlexRayNode";

    /// The event of the next text record; null when the tag is unknown or the record is broken.
    static std::unique_ptr<VConfigEvent> CreateObject(std::istream& stream, VConfEventOwnerInterface* owner,
                                                      bool quiet);

    /// Reads a text record whose tag has been consumed.
    virtual bool ReadObject(std::istream& stream) = 0;
    /// Writes the text record of a file version, with its tag.
    virtual void WriteTextRecord(std::ostream& stream, TextRecordVersion version) const = 0;

    using VPersistentBase::WriteObject50, VPersistentBase::WriteObject51, VPersistentBase::WriteObject52,
        VPersistentBase::WriteObject60, VPersistentBase::WriteObject61, VPersistentBase::WriteObject70,
        VPersistentBase::WriteObject71;
    void WriteObject50(std::ostream& stream) const { WriteTextRecord(stream, TextRecordVersion::k50); }
    void WriteObject51(std::ostream& stream) const { WriteTextRecord(stream, TextRecordVersion::k51); }
    void WriteObject52(std::ostream& stream) const { WriteTextRecord(stream, TextRecordVersion::k52); }
    void WriteObject60(std::ostream& stream) const { WriteTextRecord(stream, TextRecordVersion::k60); }
    void WriteObject61(std::ostream& stream) const { WriteTextRecord(stream, TextRecordVersion::k61); }
    void WriteObject70(std::ostream& stream) const { WriteTextRecord(stream, TextRecordVersion::k70); }
    void WriteObject71(std::ostream& stream) const { WriteTextRecord(stream, TextRecordVersion::k71); }

    virtual bool SetId(uint32_t) { return false; }
    virtual bool SetName(const std::string&) { return false; }

    virtual bool IsEventConfigured(const VGeneralEvent& event, bool forFilter) const = 0;
    virtual VIdRelation GetIdRelation(const VGeneralEvent* event) const = 0;
    /// Whether several threads may match at once.
    virtual bool AreRuntimeTestsThreadsafe() const { return true; }

    /// A clone has neither owner nor observers.
    virtual std::unique_ptr<VConfigEvent> Clone() const = 0;
    /// A placeholder of the selected events, or null when there is no typical one.
    virtual std::unique_ptr<VGeneralEvent> CreateVGeneralEvent() const;

    virtual std::string GetName() const = 0;
    /// Whether there is a node name.
    virtual bool GetNodeName(std::string&) const { return false; }
    virtual std::string GetType() const = 0;
    virtual std::string GetIdString() const { return {}; }
    virtual bool SetIdByString(const std::string&) { return false; }
    virtual void EnableDbResolutionWarnings(bool) {}
    virtual VBusType GetBusType() const = 0;

    virtual VConfigEventMetaTypeSet GetMetaTypes() const = 0;
    virtual VConfigEventMetaTypeValues GetMetaTypeValues(VConfigEventMetaType type) const = 0;
    virtual bool IsMetaTypeWriteable(VConfigEventMetaType type) const = 0;
    /// Empty for a meta type that the event does not have.
    virtual VConfigEventMetaTypeVariant Get(VConfigEventMetaType type) const = 0;
    virtual bool Set(VConfigEventMetaType type, const VConfigEventMetaTypeVariant& value) = 0;
    bool HasMetaType(VConfigEventMetaType type) const { return GetMetaTypes().Contains(type); }

    virtual VConfEventType GetConfigEventType() const = 0;
    virtual bool Compare(const VConfigEvent& other) const = 0;

    VConfEventOwnerInterface* GetOwner() const { return mOwner; }
    void SetOwner(VConfEventOwnerInterface* owner) { mOwner = owner; }

    void AddValueAdapter(IConfigEventValueAdapter* adapter) { mValueAdapters.Add(adapter); }
    void NotifyDbChangeToValueAdapters(bool objectExists) const;

protected:
    VConfigEvent() = default;
    VConfigEvent(const VConfigEvent& other) : VPersistentBase(other), VConfigEventObservable(other) {}

    static constexpr VIdRelation RelateIds(uint32_t eventId, uint32_t ownId)
    {
        return eventId < ownId ? kIdBelow : eventId > ownId ? kIdAbove : kIdEqual;
    }
    /// An identifier in the number base that the user has chosen.
    static std::string FormatId(uint32_t id);
    static std::string FormatIds(const std::vector<int32_t>& ids);

    std::string GetOwnerNameOr(const std::string& fallback) const { return mOwner ? mOwner->GetOwnerName() : fallback; }
    /// Passes a notification of the database binding on to observers and value adapters.
    void AnnounceDbChange(uint32_t reason) const;

private:
    VConfEventOwnerInterface* mOwner = nullptr;
    VObserverList<IConfigEventValueAdapter> mValueAdapters;
};
