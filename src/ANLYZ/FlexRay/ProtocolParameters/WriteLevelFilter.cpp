/*
 * Passes report lines that reach the threshold on to the output window, preceded once by a pending
 * header.
 */
#include "ANLYZ/FlexRay/ProtocolParameters/WriteLevelFilter.h"

#include "QzUtils/Output.h"

#include <utility>

void VWriteLevelFilter::Write(int32_t level, std::string_view text)
{
    if (mThreshold > level || mThreshold == kLevelSilent)
        return;
    // This follows the threshold test, so a suppressed line leaves the header waiting.
    if (std::exchange(mbHeaderPending, false))
        WriteOutput(Severity::kInformation, mHeader);
    WriteOutput(level == kLevelError ? Severity::kError : Severity::kInformation, text);
}

void VWriteLevelFilter::SetPendingHeader(std::string_view header)
{
    mHeader = header;
    mbHeaderPending = true;
}
