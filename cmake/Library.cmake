include(GoogleTest)

# plimble_library(<name> [AS <include prefix>] [PUBLIC <libraries>] [PRIVATE <libraries>])
#
# Makes a library of every source in and below the current folder, but for a main.cpp. Its headers are included by
# their path under src/, or under the prefix given. Each library has an include root of its own that holds only a link
# to its folder, so a header of a library that was not linked is simply not found.
function(plimble_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "AS" "PUBLIC;PRIVATE")
    if(NOT arg_AS)
        file(RELATIVE_PATH arg_AS ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    endif()

    set(root ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET arg_AS PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${arg_AS} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# plimble_tests(<name> <libraries>...)
#
# Makes the program <name>-tests of every source in and below the current folder.
function(plimble_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}-tests ${sources})
    target_link_libraries(${name}-tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}-tests TEST_PREFIX ${name}. WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# Adds every folder under the current one that has a CMakeLists.txt.
function(add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
