#include "QzFrameworks/Database/LorvoEvents.h"

#include "QzUtils/Immortal.h"

VLorvoEventMgr& VLorvoEventMgr::GetInstance()
{
    return Immortal<VLorvoEventMgr>();
}

void VLorvoEventMgr::Register(VLorvoChangedEvent* sink, uint32_t changeId)
{
    if (mTickets.try_emplace({changeId, sink}, mNextTicket).second)
        mSinks.emplace(std::pair{changeId, mNextTicket++}, sink);
}

void VLorvoEventMgr::Unregister(VLorvoChangedEvent* sink, uint32_t changeId)
{
    if (const auto ticket = mTickets.extract({changeId, sink}))
        mSinks.erase({changeId, ticket.mapped()});
}

void VLorvoEventMgr::Notify(void (VLorvoChangedEvent::*notification)())
{
    const TTicket firstNewTicket = mNextTicket;
    for (auto next = mSinks.begin(); next != mSinks.end();)
    {
        const auto [key, sink] = *next;
        if (key.second < firstNewTicket)
            (sink->*notification)();
        next = mSinks.upper_bound(key);
    }
}

VLorvoRegistratorHelper::VLorvoRegistratorHelper(VLorvoChangedEvent* sink, uint32_t changeId)
    : mSink(sink), mChangeId(changeId)
{
    VLorvoEventMgr::GetInstance().Register(mSink, mChangeId);
}

VLorvoRegistratorHelper::~VLorvoRegistratorHelper()
{
    VLorvoEventMgr::GetInstance().Unregister(mSink, mChangeId);
}
