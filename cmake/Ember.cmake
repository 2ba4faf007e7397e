# One library per folder: every .cpp below the folder is part of it, so adding a file needs no
# CMake edit. Headers are included from the repository root ("engine/scene/Node.h").
function(ember_library name dir)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
    if(srcs)
        add_library(${name} STATIC ${srcs})
        target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    endif()
endfunction()

function(ember_link name)
    get_target_property(kind ${name} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
        target_link_libraries(${name} INTERFACE ${ARGN})
    else()
        target_link_libraries(${name} PUBLIC ${ARGN})
    endif()
endfunction()

# A test program made of every .cpp in a folder of tests/, registered with ctest case by case.
function(ember_test name dir)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
    if(NOT srcs)
        return()
    endif()
    add_executable(${name} ${srcs})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        EMBER_CONTENT_DIR="${EMBER_CONTENT_DIR}"
        EMBER_ASSETS_DIR="${EMBER_ASSETS_DIR}"
        EMBER_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()
