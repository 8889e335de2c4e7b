#include "app/Commands/CommandLine.h"

#include <iostream>

int main(int argc, char** argv)
{
    return RunCommandLine({argv + 1, argv + argc}, std::cout, std::cerr);
}
