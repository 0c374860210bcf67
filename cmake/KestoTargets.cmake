# Helpers every folder uses, so warnings, tests and fuzzers are declared one way.

set(KESTO_WARNINGS -Wall -Wextra -Werror)
# Test code is compiled without optimisation: the code under test keeps the tree's own, and the
# test framework's macros make large functions that take several times as long to optimise fully.
set(KESTO_TEST_OPTIMIZATION -O0)
# GCC 12 reports a false -Wrestrict inside std::string's operator+ when optimising (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND KESTO_WARNINGS -Wno-restrict)
endif()

# Precompiled headers. For MinGW, parsing the platform's declarations (base/win/windows_api.h) costs more
# than compiling most of our sources, and for either compiler the test framework's headers cost
# seconds per test source. So each kind of target precompiles its headers once, in a target of its
# own that every target of the kind reuses: in the Windows tree the platform's for the libraries of
# win/ folders and of the programs and the standard library's for the other libraries, in both trees
# the framework's for test programs. Tests keep to the headers each source includes, as some keep
# the engine's and the platform's declarations of one name apart. A target reusing headers must be
# compiled like their owner (-Winvalid-pch with -Werror stops the build where it is not).
set(KESTO_PCH_OWNER_SOURCE ${CMAKE_BINARY_DIR}/kesto_pch_owner.cpp)
if(NOT EXISTS ${KESTO_PCH_OWNER_SOURCE})
  file(WRITE ${KESTO_PCH_OWNER_SOURCE} "// Compiled only to make the precompiled headers other targets reuse.\n")
endif()

# kesto_test_settings(name): how test code compiles: the framework, no optimisation, the data paths.
function(kesto_test_settings name)
  target_compile_options(${name} PRIVATE ${KESTO_WARNINGS} ${KESTO_TEST_OPTIMIZATION})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
      KESTO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      KESTO_DATA_DIR="${KESTO_DATA_OUTPUT_DIR}")
endfunction()

# kesto_precompiled_headers(name library|tests): makes target `name` reuse its kind's headers.
function(kesto_precompiled_headers name kind)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(headers <string> <vector> <memory> <functional>)
  if(kind STREQUAL "tests")
    list(APPEND headers <gtest/gtest.h>)
  elseif(NOT CMAKE_CROSSCOMPILING)
    return()
  elseif(folder MATCHES "(^|/)win(/|$)" OR folder MATCHES "(^|/)apps/")
    set(kind platform)
    list(APPEND headers <base/win/windows_api.h>)
  endif()
  set(owner kesto_precompiled_${kind})
  if(NOT TARGET ${owner})
    add_library(${owner} OBJECT ${KESTO_PCH_OWNER_SOURCE})
    # The compiler cache keys a precompiled header on its preprocessed text, which an added #undef
    # or #define leaves unchanged, so it could hand back a header made before such a change: the
    # headers are always made afresh. The sources that use them are still cached, keyed on the new
    # header's bytes.
    set_target_properties(${owner} PROPERTIES CXX_COMPILER_LAUNCHER "")
    if(kind STREQUAL "tests")
      kesto_test_settings(${owner})
    else()
      target_compile_options(${owner} PRIVATE ${KESTO_WARNINGS})
      target_include_directories(${owner} PRIVATE ${PROJECT_SOURCE_DIR})
    endif()
    target_precompile_headers(${owner} PRIVATE ${headers})
  endif()
  target_precompile_headers(${name} REUSE_FROM ${owner})
endfunction()

# kesto_program_memory(name): a Windows executable takes its operator new and delete from the
# small-block heap (base/win/operator_new), the one its code is tested with.
function(kesto_program_memory name)
  if(WIN32)
    target_link_libraries(${name} PRIVATE kesto_operator_new)
  endif()
endfunction()

option(KESTO_LIBRARY_BATCHES "Compile library sources in batches" OFF)

# kesto_library(name SOURCES ... [LIBS ...]): a static library of our own code.
function(kesto_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  if(KESTO_LIBRARY_BATCHES)
    # Like test sources, library sources compile in batches of eight (clang-tidy still checks them
    # one by one, each with its batch's command). So the names a source keeps to itself must differ
    # from those of the other sources of its library, and what two sources share belongs in a header.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  target_compile_options(${name} PRIVATE ${KESTO_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  kesto_precompiled_headers(${name} library)
endfunction()

# kesto_executable(name SOURCES ... [LIBS ...] [GUI])
function(kesto_executable name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  if(ARG_GUI AND WIN32)
    add_executable(${name} WIN32 ${ARG_SOURCES})
  else()
    add_executable(${name} ${ARG_SOURCES})
  endif()
  target_compile_options(${name} PRIVATE ${KESTO_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  kesto_program_memory(${name})
endfunction()

# Where test programs write their reports of cases (see kesto_test).
set(KESTO_TEST_REPORT_DIR ${CMAKE_BINARY_DIR}/test-reports)

# Programs that show windows need a display to themselves: focus and activation belong to the whole
# display. Most of their time they wait for it, so the Windows tree's tests share out a few displays,
# each with a Wine prefix of its own (scripts/wine-session.sh brings them up), and ctest runs one such
# program on each at a time, handing it its display as the resource `display`.
set(KESTO_WINE_DISPLAYS 2 CACHE STRING "Displays the Windows tree's test programs that show windows share")
if(CMAKE_CROSSCOMPILING)
  set(display_slots)
  math(EXPR last_display "${KESTO_WINE_DISPLAYS} - 1")
  foreach(display RANGE ${last_display})
    list(APPEND display_slots "{\"id\": \"${display}\", \"slots\": 1}")
  endforeach()
  list(JOIN display_slots ", " display_slots)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/wine-displays.json CONTENT
       "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"display\": [${display_slots}]}]}\n")
  set(CTEST_RESOURCE_SPEC_FILE ${CMAKE_BINARY_DIR}/wine-displays.json)
endif()

# kesto_test(name SOURCES ... [LIBS ...] [DISPLAY] [SHARDS n]): a GoogleTest program. Starting a
# program costs more than most of its cases (a sanitized process maps its shadow memory, a Wine one its
# prefix), so ctest runs each program once and the program's own report (KESTO_TEST_REPORT_DIR/name.xml)
# lists the cases; run one case with the program's --gtest_filter. DISPLAY marks programs that show
# windows, which ctest runs one at a time on each display. SHARDS splits a program whose cases take
# much longer than the others' into n ctest entries, name.1of<n> and on, each running every n-th case
# with a report of its own, so that they can run side by side on the displays. The names of the
# program's ctest entries are left in <name>_TESTS.
function(kesto_test name)
  cmake_parse_arguments(ARG "DISPLAY" "SHARDS" "SOURCES;LIBS" ${ARGN})
  set(display_resource)
  if(ARG_DISPLAY)
    set(display_resource RESOURCE_GROUPS display:1)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  # Test sources compile in batches of eight, one translation unit each: a test source's own code
  # costs less than the framework's and the engine's headers and templates every unit repeats. So
  # the names a test source keeps to itself must differ from those of the other sources of its program.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  kesto_test_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} kesto_test_main)
  kesto_program_memory(${name})
  kesto_precompiled_headers(${name} tests)
  set(report_dir ${KESTO_TEST_REPORT_DIR})
  if(CMAKE_CROSSCOMPILING)
    # Wine's drive Z: is the host's root.
    set(report_dir Z:${report_dir})
  endif()
  if(NOT ARG_SHARDS)
    add_test(NAME ${name} COMMAND ${name} --gtest_output=xml:${report_dir}/${name}.xml
             WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    set_tests_properties(${name} PROPERTIES TIMEOUT 1200 ${display_resource})
    set(${name}_TESTS ${name} PARENT_SCOPE)
    return()
  endif()
  set(tests)
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(test ${name}.${number}of${ARG_SHARDS})
    add_test(NAME ${test} COMMAND ${name} --gtest_output=xml:${report_dir}/${test}.xml
             WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    set_tests_properties(${test} PROPERTIES TIMEOUT 1200 ${display_resource}
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
    list(APPEND tests ${test})
  endforeach()
  set(${name}_TESTS ${tests} PARENT_SCOPE)
endfunction()

# kesto_fuzzer(name SOURCES ... [LIBS ...] [OPTIONS ...]): a libFuzzer target with the address
# checker's settings every fuzz target shares; ctest runs it for a bounded time, with the target's own
# libFuzzer OPTIONS.
set(KESTO_FUZZ_SECONDS 20 CACHE STRING "Seconds each fuzz target runs under ctest")
function(kesto_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;OPTIONS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz/sanitizer_options.cpp)
  target_compile_options(${name} PRIVATE ${KESTO_WARNINGS} -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set(corpus ${CMAKE_BINARY_DIR}/fuzz-corpus/${name})
  file(MAKE_DIRECTORY ${corpus})
  add_test(NAME fuzz.${name}
           COMMAND ${name} -max_total_time=${KESTO_FUZZ_SECONDS} -rss_limit_mb=2048 -timeout=10 ${ARG_OPTIONS} ${corpus}
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 600)
endfunction()

# kesto_benchmark(name SOURCES ... [LIBS ...])
function(kesto_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KESTO_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
      KESTO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      KESTO_DATA_DIR="${KESTO_DATA_OUTPUT_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  kesto_program_memory(${name})
endfunction()

# kesto_folder_library(name [LIBS ...]): the library made of every source in the calling folder.
function(kesto_folder_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    kesto_library(${name} SOURCES ${sources} LIBS ${ARG_LIBS})
  endif()
endfunction()

# kesto_folder_tests(name [LIBS ...]): one test program made of every test source in the calling folder.
# The tests of a win/ folder show windows.
function(kesto_folder_tests name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(display)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(folder STREQUAL "win")
    set(display DISPLAY)
  endif()
  if(sources)
    kesto_test(${name} SOURCES ${sources} LIBS ${ARG_LIBS} ${display})
  endif()
endfunction()

# kesto_subfolders(): adds every direct subfolder of the calling folder that has a CMakeLists.txt.
macro(kesto_subfolders)
  file(GLOB _kesto_lists ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(_kesto_list IN LISTS _kesto_lists)
    get_filename_component(_kesto_dir ${_kesto_list} DIRECTORY)
    add_subdirectory(${_kesto_dir})
  endforeach()
endmacro()

# kesto_data_file(FILE name TOOL target ARGS ... [DEPENDS ...]): compiles one shipped data file
# into the bin folder with one of our tools. A cross build copies the file the native build made.
function(kesto_data_file)
  cmake_parse_arguments(ARG "" "FILE;TOOL" "ARGS;DEPENDS" ${ARGN})
  set(output ${KESTO_DATA_OUTPUT_DIR}/${ARG_FILE})
  if(CMAKE_CROSSCOMPILING)
    if(NOT KESTO_HOST_DATA_DIR)
      message(FATAL_ERROR "Cross builds need KESTO_HOST_DATA_DIR (the native build's bin folder)")
    endif()
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${KESTO_HOST_DATA_DIR}/${ARG_FILE} ${output}
        DEPENDS ${KESTO_HOST_DATA_DIR}/${ARG_FILE}
        COMMENT "Copying ${ARG_FILE} from the native build"
        VERBATIM)
  else()
    add_custom_command(OUTPUT ${output}
        COMMAND ${ARG_TOOL} ${ARG_ARGS} ${output}
        DEPENDS ${ARG_TOOL} ${ARG_DEPENDS}
        COMMENT "Compiling ${ARG_FILE}"
        VERBATIM)
  endif()
  string(MAKE_C_IDENTIFIER "data_${ARG_FILE}" target)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
