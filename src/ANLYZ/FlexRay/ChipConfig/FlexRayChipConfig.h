#pragma once

#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"

class VChipMultibusConfig;

/// A channel's chip configuration as a section of the host's configuration file.
class VFlexRayChipConfig : public VFlexRayChipCfg
{
public:
    static constexpr int32_t kCurrentLayout = 55;

    /// Reads a section of any layout; the lines after the first come from VPersistency. After a failure the values
    /// that were read stay applied.
    bool SetObject(VChipMultibusConfig* reader, const char* firstLine);
    using VFlexRayChipCfg::SetObject;

    // The writers hand their lines to VPersistency, and fail when it refuses one.
    bool WriteObject() const;
    // For older file versions. Up to 7.1 they store registers in place of parameters, and so only what registers hold.
    bool WriteObject50() const;
    /// Also writes "<configuration>_Fr51.ccp" beside the configuration file.
    bool WriteObject51() const;
    bool WriteObject52() const;
    bool WriteObject60() const;
    bool WriteObject61() const;
    bool WriteObject70() const;
    bool WriteObject71() const;
    bool WriteObject72() const;

private:
    /// From layout 50 on.
    bool ReadObject72(VChipMultibusConfig* reader, const char* firstLine);
    /// Up to layout 49.
    bool ReadObject71(VChipMultibusConfig* reader, const char* firstLine);

    bool WriteParameterLayout(int32_t layout) const;
    bool WriteRegisterLayout(int32_t layout) const;

    int32_t mFormatVersion = kCurrentLayout;
};
