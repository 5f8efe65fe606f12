# One object library per layer, built from every source file in the layer's folder. Object
# libraries keep every type registration (static initialisers) in the programs that use them.
# Headers sit beside their sources and are included from the repository root: "engine/Log.h".
function(trackside_layer name)
    cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_DEPS})
    trackside_warnings(${name})
    trackside_precompiled(${name})
endfunction()

# The JSON and maths headers reach most sources; they are precompiled once for the whole build
# and every target reuses that header. Reusing needs the same compile options, so the header's
# own target gets the same warnings. The test programs share a second one with the test framework.
function(trackside_precompiled target)
    trackside_shared_precompiled(trackside_pch)
    target_precompile_headers(${target} REUSE_FROM trackside_pch)
endfunction()

function(trackside_test_precompiled target)
    trackside_shared_precompiled(trackside_test_pch LIBRARIES GTest::gtest HEADERS <gtest/gtest.h>)
    target_precompile_headers(${target} REUSE_FROM trackside_test_pch)
endfunction()

function(trackside_shared_precompiled name)
    if(TARGET ${name})
        return()
    endif()
    cmake_parse_arguments(P "" "" "LIBRARIES;HEADERS" ${ARGN})
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_link_libraries(${name} PRIVATE nlohmann_json::nlohmann_json glm::glm ${P_LIBRARIES})
    trackside_warnings(${name})
    target_precompile_headers(${name} PRIVATE
        <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
        <functional> <memory> <string> <unordered_map> <vector> ${P_HEADERS})
endfunction()

function(trackside_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
    # GCC 12 reports out-of-bounds copies inside std::string that cannot happen (a known false
    # alarm of that version), and more often with the precompiled headers.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-array-bounds)
    endif()
    if(TRACKSIDE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# Programs name every layer they contain: objects of object libraries do not pass on.
function(trackside_link_layers target)
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# One test program per folder of tests/.
function(trackside_test_program name)
    cmake_parse_arguments(T "" "LABEL" "LAYERS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${name} ${sources})
    trackside_link_layers(${name} ${T_LAYERS})
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock testsupport)
    trackside_warnings(${name})
    trackside_test_precompiled(${name})
    if(T_LABEL)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${T_LABEL})
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
    endif()
endfunction()
