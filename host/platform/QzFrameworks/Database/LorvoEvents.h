#pragma once

#include <cstdint>
#include <map>
#include <utility>

/// Sinks are told in the ascending order of their change ids, and within one id in the order of registration.
namespace LorvoChangeId
{
constexpr uint32_t kChipConfiguration = 10; ///< ahead of the caches, which read it
constexpr uint32_t kDatabaseObjects = 15;
constexpr uint32_t kFlexRayTables = 36;
constexpr uint32_t kChipConfigurationSinks = 50; ///< behind the caches, which they may use
constexpr uint32_t kNotifiableObjects = 100;     ///< last, when every cache answers again
} // namespace LorvoChangeId

/// A sink of database changes.
class VLorvoChangedEvent
{
public:
    /// The new databases are in place.
    virtual void OnLorvoChanged() {}
    /// The databases are about to go: forget every pointer into them.
    virtual void OnLorvoClosing() {}
    virtual void OnLorvoNameChanged() {}

protected:
    ~VLorvoChangedEvent() = default;
};

template <uint32_t ChangeId>
class VLorvoChangedSinkHelper : public virtual VLorvoChangedEvent
{
public:
    static constexpr uint32_t kChangeId = ChangeId;

protected:
    ~VLorvoChangedSinkHelper() = default;
};

/// A sink may register and unregister any sink while it is told; a new one is told from the next change on.
class VLorvoEventMgr
{
public:
    static VLorvoEventMgr& GetInstance();

    void Register(VLorvoChangedEvent* sink, uint32_t changeId);
    void Unregister(VLorvoChangedEvent* sink, uint32_t changeId);
    void Notify(void (VLorvoChangedEvent::*notification)());

private:
    using TTicket = uint64_t;

    std::map<std::pair<uint32_t, TTicket>, VLorvoChangedEvent*> mSinks;
    std::map<std::pair<uint32_t, VLorvoChangedEvent*>, TTicket> mTickets;
    TTicket mNextTicket = 0;
};

/// Keeps a sink registered for as long as it lives.
class VLorvoRegistratorHelper
{
public:
    VLorvoRegistratorHelper(VLorvoChangedEvent* sink, uint32_t changeId);
    ~VLorvoRegistratorHelper();
    VLorvoRegistratorHelper(const VLorvoRegistratorHelper&) = delete;
    VLorvoRegistratorHelper& operator=(const VLorvoRegistratorHelper&) = delete;

private:
    VLorvoChangedEvent* mSink;
    uint32_t mChangeId;
};
