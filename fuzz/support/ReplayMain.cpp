// Stands in for libFuzzer's main: gives a target every file of a folder, once.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: " << argv[0] << " FOLDER\n";
        return EXIT_FAILURE;
    }

    std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(argv[1]), {});
    // A directory is listed in no particular order; sorting makes runs comparable.
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files)
    {
        // The flush puts the name out before the target runs, so after a crash the last line names
        // the input at fault.
        std::cout << file.filename().string() << std::endl;
        std::ifstream stream(file, std::ios::binary);
        const std::vector<uint8_t> input(std::istreambuf_iterator<char>(stream), {});
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    // An empty folder counts as a failure, so a run that tested nothing does not pass.
    return files.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}
