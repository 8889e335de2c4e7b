#pragma once

/// What the application framework keeps about a library that extends it.
struct AFX_EXTENSION_MODULE
{
    bool mbInitialized = false;
};

/// False when the module is attached already.
bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& module);
/// Detaches the module and deletes its link.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module);

/// A link in the framework's chain of extension libraries. The chain owns it from its construction on.
class CDynLinkLibrary
{
public:
    explicit CDynLinkLibrary(const AFX_EXTENSION_MODULE& module);

    static int GetCount();

private:
    friend void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module);

    const AFX_EXTENSION_MODULE* mModule;
};

enum DllReason
{
    DLL_PROCESS_DETACH = 0,
    DLL_PROCESS_ATTACH = 1,
};
