#pragma once

#include "ANLYZ/FlexRay/ProtocolParameters/ParamId.h"

class VFibexCCParams;
class VFlexRayTDMACalculator;

/// Writes the values of a FIBEX record into one value set, as given ones.
class VFibexTransfer
{
public:
    VFibexTransfer(const VFibexCCParams& record, VFlexRayTDMACalculator& target, bool set)
        : mRecord(record), mTarget(target), mSet(set)
    {
    }

    /// What the record lacks is left for the calculator to derive.
    void WriteAll(bool controllerRead, bool exchangePhysicalLayer) const;
    /// After the derivation, whose corrections may have moved them: the macrotick and what depends on it.
    void RestoreTimingBase() const;

private:
    void WriteCluster(bool controllerRead) const;
    void WriteNode() const;
    void WriteMicrotick() const;
    void WriteNodeDefaults() const;
    void WriteMacroInitialOffsets() const;
    void Write(ParamId id, double value) const;
    void WriteUnlessZero(ParamId id, double value) const;

    const VFibexCCParams& mRecord;
    VFlexRayTDMACalculator& mTarget;
    bool mSet;
};
