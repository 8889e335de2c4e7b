#include "ANLYZ/FlexRay/Panels/PanelData.h"

#include "QzFrameworks/Persistence/Archive.h"
#include "QzGUIFrameworks/Setup/Item.h"
#include "QzGUIFrameworks/Setup/SimulationSetup.h"
#include "QzUtils/Assert.h"

#include <istream>

namespace
{
constexpr std::string_view kTextVersion = "V1";

std::string ReadWord(std::istream& stream)
{
    std::string word;
    stream >> word;
    return word;
}
} // namespace

VBool VFlexRayPanelData::WriteObject() const
{
    return VWriteArchive::Run([this](VWriteArchive& archive) { Serialize(archive, sCurrentSerializationVersion); });
}

void VFlexRayPanelData::Serialize(VWriteArchive& archive, int) const
{
    archive << mGrmn;
}

void VFlexRayPanelData::Serialize(VReadArchive& archive, int)
{
    archive >> mGrmn;
}

std::ostream& operator<<(std::ostream& stream, const VFlexRayPanelData& data)
{
    return stream << data.mTextForm->mIdentifier << ' ' << kTextVersion << ' ' << static_cast<int32_t>(data.mGrmn)
                  << " \n"
                  << data.mTextForm->mEndIdentifier << ' ';
}

std::istream& operator>>(std::istream& stream, VFlexRayPanelData& data)
{
    const std::string identifier = ReadWord(stream);
    QZ_ASSERT(identifier == data.mTextForm->mIdentifier, data.mTextForm->mIdentifierAssertion);
    if (ReadWord(stream) != kTextVersion)
    {
        QZ_ASSERT(false, "false");
        return stream;
    }

    if (int32_t grmn = 0; stream >> grmn)
        data.mGrmn = static_cast<VFlexRayPanelGrmn>(grmn);
    const std::string endIdentifier = ReadWord(stream);
    QZ_ASSERT(endIdentifier == data.mTextForm->mEndIdentifier, data.mTextForm->mEndIdentifierAssertion);
    return stream;
}

void VFlexRayPanelData::GetBuses(std::vector<ISSBus*>& buses) const
{
    QZ_ASSERT(mBlock, "GetBlock()");
    if (mBlock)
        mBlock->GetBuses(buses);
}

ISSBus* VFlexRayPanelData::GetAttachedBus() const
{
    std::vector<ISSBus*> buses;
    GetBuses(buses);
    return buses.empty() ? nullptr : buses.front();
}

const VAppChannel* VFlexRayPanelData::GetBusChannel(const ISSBus* bus)
{
    return bus && !bus->GetChannels().empty() ? &bus->GetChannels().front() : nullptr;
}
