set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror)
# GCC 12 at -O3, which CMake's own flags for a release build ask for, reports overlapping copies in std::string's own
# code that cannot happen. There they stay warnings.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_FLAGS_RELEASE MATCHES "-O3")
    add_compile_options($<$<CONFIG:Release>:-Wno-error=restrict>)
endif()

# The calculator's results depend on every intermediate rounding.
add_compile_options(-ffp-contract=off)

add_compile_options(-fno-semantic-interposition)

# A library with "unique" symbols could never be unloaded.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)

if(FLEXRAY_SANITIZERS)
    add_compile_options(-fsanitize=${FLEXRAY_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${FLEXRAY_SANITIZERS})
endif()

# Clang links its sanitizer runtimes into the program only, which leaves their symbols open in a library.
if(NOT (FLEXRAY_SANITIZERS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")
endif()
