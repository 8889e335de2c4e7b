/*
 * Creates the application in SetUp, so App is usable only afterwards.
 */
#include "support/ModuleTest.h"

ModuleTest::~ModuleTest() = default;

void ModuleTest::SetUp()
{
    mApplication = std::make_unique<VApplication>();
}
