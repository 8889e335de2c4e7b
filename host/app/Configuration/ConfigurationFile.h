#pragma once

#include "QzFrameworks/Persistence/FileVersion.h"

#include <string>

class VApplication;

// A configuration holds the channels' chip configurations, the send buffers' settings, the panel blocks and the
// filter. The buses and their databases belong to the set-up and must be in place before it is opened.
// Each function throws `VFileError`.

/// Replaces the file only by a complete one. Refuses a file version that cannot hold the filter.
void SaveConfiguration(VApplication& application, const std::string& file,
                       TFileVersion fileVersion = kCurrentFileVersion);

void LoadConfiguration(VApplication& application, const std::string& file);
/// The same for a text that was read from `file`.
void OpenConfiguration(VApplication& application, std::string text, const std::string& file);
