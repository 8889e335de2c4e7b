#pragma once

#include "QzFrameworks/Events/VAnlyzEventData.h"

#include <map>
#include <string_view>

struct VIGeneralEvent;

/// A node that runs a script. The script's structures are known by their addresses.
class VScriptNode
{
public:
    virtual bool HasReceiver() const = 0;
    /// Puts a record out, with the selected colours.
    virtual void Send(VIGeneralEvent& record) = 0;
    /// Whether a handler may change the analysis data of its event.
    virtual bool AllowsAnlyzDataChange() const = 0;

    /// While a handler runs: the structure that it was given and the analysis data of that event.
    void EnterHandler(const void* structure, VAnlyzEventData& anlyzData);
    void LeaveHandler();
    /// Null unless the structure is the event of the running handler.
    VAnlyzEventData* FindHandlerData(const void* structure) const;

    /// The analysis data with which a structure of the script's own is put out.
    void StoreData(const void* structure, const VAnlyzEventData& anlyzData) { mStoredData[structure] = anlyzData; }
    const VAnlyzEventData* FindStoredData(const void* structure) const;

    /// Null selects none.
    void SelectColors(const TTraceColors* colors) { mSelectedColors = colors; }
    const TTraceColors* GetSelectedColors() const { return mSelectedColors; }

protected:
    ~VScriptNode() = default;

private:
    const void* mHandlerStructure = nullptr;
    VAnlyzEventData* mHandlerData = nullptr;
    std::map<const void*, VAnlyzEventData> mStoredData;
    const TTraceColors* mSelectedColors = nullptr;
};

/// A script's line for the output window.
void fnWrite(std::string_view text);
void WriteAnlyzDataChangeDeniedWarning();
