#pragma once

#include "ANLYZ/FlexRay/DbCache/IFlexRayDbCache.h"

/// An object that a client keeps with a frame or PDU record of the extended cache.
class IDbCacheRecordObject
{
public:
    virtual ~IDbCacheRecordObject() = default;

    /// Called just before the cache deletes the object.
    virtual void Release() = 0;
};

/// Where a PDU lies in the payload of a frame.
struct TDbCachePduLayout
{
    int32_t mPduRecordIndex;
    int32_t mUpdateBitByte; ///< Negative when the PDU has no update bit.
    uint32_t mLength;
    uint32_t mOffset;
    uint16_t mPduId;
    uint8_t mUpdateBitMask;
    bool mbPending; ///< Extracted from the last frame and not sent yet.
};

/// The cache that also keeps a record for each PDU and for each frame that was seen on the bus only.
class IFlexRayDbCacheEx : public IFlexRayDbCache
{
public:
    static constexpr uint32_t kNoPosition = 0xFFFFFFFF;

    /// True when the record of that slot or PDU id now owns the object. One that it held before is the caller's again.
    virtual bool AttachRecordObject(IDbCacheRecordObject* object, uint16_t appChannel, uint8_t channelMask, uint32_t id,
                                    uint32_t cycle) = 0;

    virtual IDbCacheRecordObject* GetRecordObjectOfDbObject(uint16_t appChannel,
                                                            const VERudIva::IFrameOrPDU* dbObject) const = 0;
    virtual IDbCacheRecordObject* GetRecordObject(uint16_t appChannel, uint8_t channelMask, uint32_t id,
                                                  uint32_t cycle) const = 0;

    /// Both release and delete every attached object.
    virtual void ResetRecordObjects() = 0;
    virtual void ReleaseRecordObjects() = 0;

    /// Takes a received frame in, sets its segment and raw-frame flags and extracts its PDUs without sending them.
    /// Returns the database frame, if there is one.
    virtual const VERudIva::IFrameOrPDU* MergeFrame(VIFrReceiveMsg& msg) = 0;

    virtual const TDbCachePduLayout* GetPduLayout(const VIFrReceiveMsg& msg) const = 0;

    /// With the switch on, PDUs are sent even when their update bit is clear.
    virtual void SetPduDispatch(uint16_t appChannel, bool on) = 0;

    /// The rank of the PDU's id among the PDUs of its frame, from 0, or kNoPosition.
    virtual uint32_t GetPduPosition(const VIFrReceiveMsg& msg) const = 0;

protected:
    ~IFlexRayDbCacheEx() = default;
};

IFlexRayDbCacheEx& GetFlexRayDbCacheExInstance();
