#pragma once

#include "ANLYZ/FlexRay/ConfigEvent/FlexRayConfigDBObject.h"

/// The database binding of a PDU event. It follows its PDU by the name, which it keeps while it is unresolved.
class VFlexRayConfigDBPDU final : public VFlexRayConfigDBObject
{
public:
    VFlexRayConfigDBPDU() = default;
    VFlexRayConfigDBPDU(const VFlexRayConfigDBPDU& other);

    // The initialisers tell nobody, and return whether a PDU was found.
    bool InitByNames(const std::string& pduName, const std::string& nodeName, const std::string& dbNetworkName,
                     const std::string& networkName);
    /// Keeps the names even when they denote nothing yet.
    bool InitFromArchive(const std::string& pduName, const std::string& nodeName, const std::string& dbNetworkName,
                         uint16_t channel);
    bool InitById(uint32_t id, uint16_t channel);
    bool InitByIdAndNames(uint32_t id, const std::string& dbNetworkName, const std::string& networkName);

    /// A channel on which the database is not used unbinds the PDU.
    bool SetChannel(uint16_t channel);
    bool SetName(const std::string& qualifiedName, const std::string& nodeName);

    uint32_t GetId() const override { return mPduId; }
    /// -1 while unresolved.
    int32_t GetChannelMask() const;

private:
    std::string GetDisplayText() const override;
    bool ResolveAgain() override { return ResolveByNames(mName, mNodeName, mDatabaseName); }
    void OnObjectLost() override;

    bool FinishInit(bool found);
    bool ResolveById(uint32_t id);
    bool ResolveByIdInNetwork(uint32_t id, const std::string& dbNetworkName);
    bool ResolveByNames(const std::string& pduName, const std::string& nodeName, const std::string& dbNetworkName);
    bool FindPduByName(const std::string& pduName, const std::string& nodeName, const VERudIva::IDBNetwork* network);
    void BindPdu(const VERudIva::IFrameOrPDU& pdu, const std::string& nodeName = {});
    void Reset();

    uint32_t mPduId = 0;
};
