#pragma once

#include "app/Application.h"
#include "support/HostTest.h"

#include <memory>

/// A host with the module started.
class ModuleTest : public HostTest
{
public:
    ~ModuleTest() override;

    /// Starts the module. A fixture sets ini keys that the start reads in its constructor.
    void SetUp() override;

    VApplication& App() { return *mApplication; }

private:
    std::unique_ptr<VApplication> mApplication;
};
