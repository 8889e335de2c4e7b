#pragma once

#include "Windows/Dialog.h"

inline constexpr uint32_t OFN_OVERWRITEPROMPT = 0x2;
inline constexpr uint32_t OFN_HIDEREADONLY = 0x4;

class CFileDialog : public CDialog
{
public:
    /// The edit field that takes the file's name.
    static constexpr int kFileNameControl = 1148;

    struct TOptions
    {
        bool mbOpen;
        std::string mDefaultExtension;
        uint32_t mFlags;
        std::string mFilter;
        std::string mInitialFolder;
    };

    /// Each text may be null.
    CFileDialog(bool open, const char* defaultExtension, const char* fileName, uint32_t flags, const char* filter);

    TOptions& GetOptions() { return mOptions; }

    /// The chosen file, seen from the initial folder and with the default extension when it has none.
    std::string GetPathName();

private:
    TOptions mOptions;
};
