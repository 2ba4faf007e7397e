# The libraries of engine/ and game/ form one table, in the order they may depend on each other:
#     ember_module(game_run DIRS game/run game/combat USES game_profile engine_ui LINKS SDL2::SDL2)
# DIRS are folders (or one file) from the repository root, every .cpp below them part of the
# library; USES are the table's libraries whose headers its files include, each declared before
# it, so the libraries depend in one direction only; LINKS are outside libraries. A LEAF
# subsystem uses no other leaf. scripts/check-includes.py holds every #include to the table.
function(ember_module_row name dirs uses is_leaf)
    get_property(known GLOBAL PROPERTY EMBER_MODULES)
    foreach(u IN LISTS uses)
        if(NOT u IN_LIST known)
            message(FATAL_ERROR "${name} uses ${u}, which is not declared before it")
        endif()
        get_property(leaf GLOBAL PROPERTY EMBER_LEAF_${u})
        if(is_leaf AND leaf)
            message(FATAL_ERROR "${name} and ${u} are leaf subsystems: one may not use the other")
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY EMBER_MODULES ${name})
    set_property(GLOBAL PROPERTY EMBER_LEAF_${name} ${is_leaf})
    list(JOIN dirs " " d)
    list(JOIN uses " " u)
    set(kind "")
    if(is_leaf)
        set(kind "leaf")
    endif()
    set_property(GLOBAL APPEND_STRING PROPERTY EMBER_MODULE_TABLE "${name}|${d}|${u}|${kind}\n")
endfunction()

function(ember_module name)
    cmake_parse_arguments(M "LEAF" "" "DIRS;USES;LINKS" ${ARGN})
    ember_module_row(${name} "${M_DIRS}" "${M_USES}" ${M_LEAF})
    set(srcs)
    foreach(d IN LISTS M_DIRS)
        file(GLOB_RECURSE s CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${d}/*.cpp")
        list(APPEND srcs ${s})
    endforeach()
    if(srcs)
        add_library(${name} STATIC ${srcs})
        target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
        target_link_libraries(${name} PUBLIC ${M_USES} ${M_LINKS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
        target_link_libraries(${name} INTERFACE ${M_USES} ${M_LINKS})
    endif()
endfunction()

# The program: one source file, on the table like a library.
function(ember_program name file)
    cmake_parse_arguments(M "" "" "USES" ${ARGN})
    ember_module_row(${name} "${file}" "${M_USES}" FALSE)
    add_executable(${name} "${CMAKE_SOURCE_DIR}/${file}")
    target_link_libraries(${name} PRIVATE ${M_USES})
endfunction()

# Writes the table for the include check.
function(ember_write_module_table path)
    get_property(table GLOBAL PROPERTY EMBER_MODULE_TABLE)
    file(WRITE "${path}" "${table}")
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
