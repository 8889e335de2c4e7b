#pragma once

#include "QzFrameworks/Persistence/Persistency.h"

#include <iosfwd>

class VChipMultibusConfig;

/// Stands for the send buffers in a configuration: writing one stores those of the manager, and reading one replaces
/// them. Up to file version 7.0 they are stored in the chip configuration's sections instead.
class VFlexRaySendBufferStreamer final : public VPersistentBase
{
public:
    static constexpr int sCurrentSerializationVersion = 2;

    VFlexRaySendBufferStreamer();
    VFlexRaySendBufferStreamer(VPersistency::VPersistentConstructor, int version);

    int GetSerializationVersion() const override { return sCurrentSerializationVersion; }
    VBool WriteObject() const override;
    VBool WriteObject50() const override { return kTrue; }
    VBool WriteObject51() const override { return kTrue; }
    VBool WriteObject52() const override { return kTrue; }
    VBool WriteObject60() const override { return kTrue; }
    VBool WriteObject61() const override { return kTrue; }
    VBool WriteObject70() const override { return kTrue; }
    VBool WriteObject71() const override;

    /// The old section of one channel. Its last line is complete.
    static void WriteOldConfigurationStream(std::ostream& stream, int appChannel);
    /// Replaces the buffers of the channel `channelIndex` + 1 by those of the old section that comes next in the
    /// configuration. Only the layouts 14 to 34 have one; for the others nothing is read.
    static void InitFromOldConfigurationStream(const VChipMultibusConfig* reader, int channelIndex, int layoutVersion);

private:
    static bool OldReadObject();
};
