#include "QzUtils/Singletons.h"
#include "app/Commands/CommandLine.h"

#include <iostream>

int main(int argc, char** argv)
{
    const int exitCode = RunCommandLine({argv + 1, argv + argc}, std::cout, std::cerr);
    NSingletons::DestroySingletons();
    return exitCode;
}
