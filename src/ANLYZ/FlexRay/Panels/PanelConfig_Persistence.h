#pragma once

#include "ANLYZ/FlexRay/Panels/PanelConfig.h"
#include "QzUtils/Tokens.h"

// The lines around the simulation setup's own data of a block.
inline constexpr char kBusDataBegin[] = "BOF_MBSSDATA";
inline constexpr char kBusDataEnd[] = "EOF_MBSSDATA";

template <class Panel>
VBool VFlexRayPanelConfig<Panel>::WriteObject() const
{
    const auto writeBody = [this](VWriteArchive& archive)
    {
        archive.BaseBlock<TGenericBase>(*this);
        archive << this->mNodeMode << mName;
    };
    return VWriteArchive::Run(writeBody) && VPersistency::WriteLine(kBusDataBegin) && WriteBusDataAndComponent();
}

template <class Panel>
VBool VFlexRayPanelConfig<Panel>::WriteObject71() const
{
    return this->WriteDataText() && VPersistency::WriteLine(gEndOfInterfaceSectionMark) &&
           VPersistency::WriteLine(std::to_string(static_cast<int32_t>(this->mNodeMode)).c_str()) &&
           VPersistency::WriteLine(mName.c_str()) && WriteBusDataAndComponent();
}

template <class Panel>
bool VFlexRayPanelConfig<Panel>::WriteBusDataAndComponent() const
{
    return WriteMBSSData(kBusDataEnd) >= 0 && mComponent.Write();
}

template <class Panel>
void VFlexRayPanelConfig<Panel>::ReadStored(int version)
{
    constexpr int kFirstArchiveVersion = 2;
    bool atBusData = true;
    if (version >= kFirstArchiveVersion)
        atBusData = ReadBody();
    else
        OldReadObject();
    UpdateCollection();

    if (atBusData)
        ReadMBSSData(kBusDataEnd);
    if (atBusData && VPersistency::GetFileVersion() >= Panel::kFirstFileVersionWithComponent)
        mComponent.Read();
    else
        mComponent.Create();
}

/// Returns whether the beginning of the bus data was found behind it.
template <class Panel>
bool VFlexRayPanelConfig<Panel>::ReadBody()
{
    VReadArchive archive;
    archive.BaseBlock<TGenericBase>(*this);
    archive >> this->mNodeMode >> mName;

    while (VPersistency::ReadLine())
    {
        if (std::string_view(VPersistency::GetBuffer()).starts_with(kBusDataBegin))
            return true;
    }
    PersistencyAssertFail("ret");
    return false;
}

template <class Panel>
bool VFlexRayPanelConfig<Panel>::OldReadObject()
{
    VReadArchive::BeginBaseBlock(TGenericBase::sCurrentSerializationVersion);
    if (!this->ReadUntilEndOfObject())
        PersistencyAssertFail("ret");
    VReadArchive::EndBaseBlock();

    if (VPersistency::ReadLine())
        this->mNodeMode = static_cast<VNodeMode>(LeadingInteger<int32_t>(VPersistency::GetBuffer()));
    else
        PersistencyAssertFail("readOK == kTrue");

    if (VPersistency::ReadLine())
        mName = VPersistency::GetBuffer();
    else
        PersistencyAssertFail("kTrue == readOK");
    if (mName.empty())
        mName = Panel::kDefaultName;
    return true;
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::GetPersistObject(ICMPersist** object)
{
    if (!object)
        return E_POINTER;
    *object = this;
    return S_OK;
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::GetVersion(int32_t& version) const
{
    version = mPersistVersion;
    return S_OK;
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::Read(std::string& text) const
{
    text = mPersistText;
    return S_OK;
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::Write(const std::string& text)
{
    mPersistText = text;
    return S_OK;
}
