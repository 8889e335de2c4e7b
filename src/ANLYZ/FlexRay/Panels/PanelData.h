#pragma once

#include "QzFrameworks/BusSystem/VAppChannel.h"
#include "QzFrameworks/Persistence/PersistentBase.h"

#include <vector>

class ISSBus;
class ISSBusItem;
class VReadArchive;
class VWriteArchive;

/// With Grmn a panel is drawn as a large box with its full name, and is listed in its class's collection.
enum VFlexRayPanelGrmn : uint32_t
{
    kGrmnClear = 0,
    kGrmnSet = 1,
};

/// The settings of a frame panel or PDU panel block.
class VFlexRayPanelData : public VPersistentBase
{
public:
    static constexpr int sCurrentSerializationVersion = 1;

    /// The words around the text form, and what is reported when others are found.
    struct TTextForm
    {
        const char* mIdentifier;
        const char* mEndIdentifier;
        const char* mIdentifierAssertion;
        const char* mEndIdentifierAssertion;
    };

    VFlexRayPanelGrmn GetGrmn() const { return mGrmn; }
    void SetGrmn(VFlexRayPanelGrmn grmn) { mGrmn = grmn; }
    ISSBusItem* GetBlock() const { return mBlock; }
    void SetBlock(ISSBusItem* block) { mBlock = block; }

    int GetSerializationVersion() const override { return sCurrentSerializationVersion; }
    VBool WriteObject() const override;
    void Serialize(VWriteArchive& archive, int version) const;
    void Serialize(VReadArchive& archive, int version);

    /// The text form of file versions up to 7.1.
    friend std::ostream& operator<<(std::ostream& stream, const VFlexRayPanelData& data);
    friend std::istream& operator>>(std::istream& stream, VFlexRayPanelData& data);

protected:
    explicit VFlexRayPanelData(const TTextForm& textForm) : mTextForm(&textForm) {}

    /// Those of the block, which must be set.
    void GetBuses(std::vector<ISSBus*>& buses) const;
    /// The first of them, or null.
    ISSBus* GetAttachedBus() const;
    /// The first channel of the bus; null without one, and for a null bus.
    static const VAppChannel* GetBusChannel(const ISSBus* bus);

private:
    VFlexRayPanelGrmn mGrmn = kGrmnClear;
    ISSBusItem* mBlock = nullptr;
    const TTextForm* mTextForm;
};
