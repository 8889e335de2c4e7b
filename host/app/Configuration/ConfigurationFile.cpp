#include "app/Configuration/ConfigurationFile.h"

#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRayFrame.h"
#include "ANLYZ/FlexRay/Conversion/ConvertFlexRayCFG.h"
#include "ANLYZ/FlexRay/Conversion/FrameStateMapper.h"
#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferStreamer.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Lifecycle/ConfigurationEvents.h"
#include "QzFrameworks/Lifecycle/MeasurementState.h"
#include "QzFrameworks/Modules/MainCallbacks.h"
#include "QzFrameworks/Persistence/PersistencyReader.h"
#include "QzFrameworks/Persistence/PersistencyWriter.h"
#include "QzGUIFrameworks/Setup/Item.h"
#include "QzGUIFrameworks/Setup/SimulationSetup.h"
#include "app/Application.h"
#include "app/Configuration/EventFilterBlock.h"
#include "app/Error.h"

namespace
{
/// One object holds all others, so that a file which is cut between two of them is seen to be.
constexpr char kRootName[] = "VConfiguration";
constexpr int kRootVersion = 1;

void MakeCurrent(const std::string& file)
{
    const NPathUtils::VPath path(file);
    VBasedFileManager::GetInstance().SetActBase(path.GetFolder());
    GetGlobalParametersData().mConfigurationFile = VBasedFileName(path.GetFileName());
    QzModules::GetMainCallbacks().GetCurrentConfiguration().mName = NPathUtils::SplitPath(path).mName;
}

/// The items of the simulation setup that belong to the configuration.
std::vector<ISSBusItem*> GetStoredItems()
{
    std::vector<ISSBusItem*> items = SSGetConfiguration().GetItems();
    std::erase_if(items, [](const ISSBusItem* item) { return !dynamic_cast<const VPersistentBase*>(item); });
    return items;
}

bool WriteContent(VApplication& application)
{
    bool written = application.GetChipConfigs().WriteSections() && VFlexRaySendBufferStreamer().Write();
    for (const ISSBusItem* item : GetStoredItems())
        written = written && dynamic_cast<const VPersistentBase*>(item)->Write();
    return written && (!application.GetFilter() || application.GetFilter()->Write());
}

void ReadContent(VApplication& application, VPersistencyReader& reader)
{
    std::string rootName;
    int rootVersion = 0;
    if (!reader.ReadFileHeader() || !reader.ReadHeader(rootName) || rootName != kRootName ||
        !VPersistency::ReadEntry(rootVersion))
        return reader.Fail("this is no configuration");
    if (!application.GetChipConfigs().ReadSections())
        return;

    while (reader.GetFailures().empty() && reader.AtObject())
    {
        TPersistentPtr object = reader.ReadInitializedObject();
        if (auto item = TakeAs<ISSBusItem>(object))
            SSGetConfiguration().AddItem(std::move(item));
        else if (auto filter = TakeAs<VEventFilterBlock>(object))
            application.SetFilter(std::move(filter));
    }
    if (VPersistency::QObjectContinues() || !reader.ReadFooter() || !reader.AtEnd())
        reader.Fail("the configuration is damaged or cut short");
}

void AttachOldFrameEvents(const VEventFilterBlock& filter)
{
    for (const VEventFilterBlock::TEventPtr& entry : filter.GetEvents())
    {
        auto* frame = dynamic_cast<VConfigFlexRayFrame*>(entry->GetConfigEvent().get());
        if (frame && frame->ConvertFrameState())
            VFrameStateMapper::Instance().Attach(frame);
    }
}
} // namespace

void SaveConfiguration(VApplication& application, const std::string& file, TFileVersion fileVersion)
{
    if (const VEventFilterBlock* filter = application.GetFilter())
    {
        if (const VConfigEvent* event = filter->FindEventBeyond(fileVersion))
            throw VFileError(file, "this file version cannot hold the filter's entry \"" + event->GetName() + '"');
    }

    MakeCurrent(file);
    VPersistencyWriter writer(fileVersion);
    if (!writer.WriteFileHeader() || !writer.WriteHeader(kRootName, kRootVersion) || !WriteContent(application) ||
        !writer.WriteFooter())
        throw VFileError(file, "the configuration cannot be written in this file version");
    WriteOutputFile(file, writer.GetText());
    SetGlobalDirtyFlag(false);
}

void LoadConfiguration(VApplication& application, const std::string& file)
{
    OpenConfiguration(application, ReadInputFile(file, kConfigurationLimit), file);
}

void OpenConfiguration(VApplication& application, std::string text, const std::string& file)
{
    application.SetFilter(nullptr);
    for (const ISSBusItem* item : GetStoredItems())
        SSGetConfiguration().RemoveItem(item);
    NotifyConfigurationClosed();
    MakeCurrent(file);

    VPersistencyReader reader(std::move(text));
    ReadContent(application, reader);
    application.SetChannelCount(application.GetChipConfigs().GetChipConfigCount());
    if (!reader.GetFailures().empty())
    {
        const TPersistencyFailure& failure = reader.GetFailures().front();
        throw VFileError(file, "line " + std::to_string(failure.mLine),
                         "damaged configuration (" + failure.mWhat + ')');
    }

    if (const VEventFilterBlock* filter = application.GetFilter())
        AttachOldFrameEvents(*filter);
    // The conversion asks the reader for the file's version.
    SetGlobalDirtyFlag(VConvertFlexRayCFG::ConvertOldFlexRayCFG());
    SSGetConfiguration().Open();
    NotifyConfigurationOpened(false);
    // The conversion may have merged channels.
    application.SetChannelCount(GetFlexRayChannelCount());
}
