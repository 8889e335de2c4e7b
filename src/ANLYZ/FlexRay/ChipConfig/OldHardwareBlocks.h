#pragma once

#include "ANLYZ/FlexRay/ChipConfig/SectionText.h"
#include "QzFrameworks/Hardware/FlexRayHardware.h"

#include <map>
#include <optional>
#include <string>

class VChipMultibusConfig;
class VFlexRayController;

/// What the layouts up to 49 hold for interfaces that are no longer supported. Older releases need it to be there;
/// this one passes over it. Layout 3 keeps it in a side file, the later ones in the section.
namespace OldHardwareBlocks
{

/// Reports a line that begins with another hardware type than the one that belongs there.
void CheckTag(int32_t tag, VNsFlexRay::VFrHwType expected);

/// `analyzerWord` ends the line of hardware type 2.
void WriteObsoleteTypes(VSectionText& text, const VFlexRayController& model, int32_t analyzerWord);
void SkipObsoleteTypes(VFlexRayController& model, VChipMultibusConfig* reader);

/// Writes beside the configuration file, if it can, and returns the name without the folder.
std::string WriteSideFile(const VFlexRayController& model);
void SkipSideFile(const std::string& name, VFlexRayController& model);

/// The number that begins the side file of layout 2; nothing when the file cannot be opened.
std::optional<VNsFlexRay::VFrHwType> ReadHwTypeFile(const std::string& name, VFlexRayController& model);

/// While it lives, each side file is read once, and every section that names it again gets what was read: the
/// channels of one configuration share theirs, which may come through a pipe. One at a time.
class VSideFileReading
{
public:
    VSideFileReading();
    ~VSideFileReading();
    VSideFileReading(const VSideFileReading&) = delete;
    VSideFileReading& operator=(const VSideFileReading&) = delete;

    /// Nothing for a file that could not be read or was larger than any side file.
    std::map<std::string, std::optional<std::string>> mContents;
};

} // namespace OldHardwareBlocks
