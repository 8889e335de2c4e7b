/*
 * Splices objects into and out of a doubly linked branch, in which each object owns its successor
 * and points back to its predecessor.
 */
#include "QzGUIFrameworks/Setup/MeasurementSetup.h"

VBoxManager gBoxManager;

VDisplayableObject& VDisplayableObject::InsertBehind(std::unique_ptr<VDisplayableObject> object)
{
    if (mSuccessor)
        mSuccessor->mPredecessor = object.get();
    object->mPredecessor = this;
    object->mSuccessor = std::move(mSuccessor);
    mSuccessor = std::move(object);
    return *mSuccessor;
}

VDisplayableObject* VDisplayableObject::Erase(int followers)
{
    // For a block followed by a connection, a hot spot and X, two followers make the loop destroy
    // the connection and the hot spot, which leaves X in `rest`.
    std::unique_ptr<VDisplayableObject> rest = std::move(mSuccessor);
    for (; rest && followers > 0; --followers)
        rest = std::move(rest->mSuccessor);

    VDisplayableObject* const next = rest.get();
    if (next)
        next->mPredecessor = mPredecessor;
    // This destroys the object itself, so no member may be used afterwards.
    mPredecessor->mSuccessor = std::move(rest);
    return next;
}

VDAOGBHSStd& VDAOGBHSStd::InsertFunctionBlock(std::unique_ptr<VDAOGBFunctionBlock> block)
{
    VDisplayableObject& connection = InsertBehind(std::move(block)).InsertBehind(std::make_unique<VDOConnection>());
    return static_cast<VDAOGBHSStd&>(connection.InsertBehind(std::make_unique<VDAOGBHSStd>()));
}
