#include "QzFrameworks/Scripting/ScriptNode.h"

#include "QzUtils/Output.h"

void VScriptNode::EnterHandler(const void* structure, VAnlyzEventData& anlyzData)
{
    mHandlerStructure = structure;
    mHandlerData = &anlyzData;
}

void VScriptNode::LeaveHandler()
{
    mHandlerStructure = nullptr;
    mHandlerData = nullptr;
}

VAnlyzEventData* VScriptNode::FindHandlerData(const void* structure) const
{
    return structure == mHandlerStructure ? mHandlerData : nullptr;
}

const VAnlyzEventData* VScriptNode::FindStoredData(const void* structure) const
{
    const auto found = mStoredData.find(structure);
    return found == mStoredData.end() ? nullptr : &found->second;
}

void fnWrite(std::string_view text)
{
    WriteOutput(Severity::kPlain, text);
}

void WriteAnlyzDataChangeDeniedWarning()
{
    WriteOutput(Severity::kWarning, "This node may not change the analysis data of its event.");
}
