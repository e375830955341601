set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Option structs are filled by naming only the fields that matter, hence no warning for the rest.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises both inside std::string and std::optional, wrongly.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    add_compile_options(-Og -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    add_library(leak_suppressions OBJECT cmake/LeakSuppressions.cpp)
    link_libraries($<TARGET_OBJECTS:leak_suppressions>)
endif()

# Relative paths let every checkout on a machine share one compiler cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    # Debian 12's mold can leave an unmapped page under the read-only-after-relocation segment of a large program,
    # which then fails to load; page-aligned segments leave no such gap.
    add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()
add_link_options(LINKER:--as-needed)
