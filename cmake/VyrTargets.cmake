# The project's target kinds. Each folder lists nothing by hand: a library is
# every .cpp/.c file of its folder tree, a test suite every .cpp of its folder.

set(VYR_SHARED_DIR "${CMAKE_SOURCE_DIR}/../shared" CACHE PATH "Outside test suites (optional)")
# Headless everywhere (test programs set the same in tests/main/VyrTestMain.cpp).
set(VYR_TEST_ENV SDL_VIDEO_DRIVER=offscreen SDL_AUDIO_DRIVER=dummy FMODSHIM_OUTPUT=null)

# The folders and programs the tests find (tests/support/VyrTestPaths.h) are written into one source
# of the tree's own, compiled into the test programs' entry point, so that no test file carries a path
# of its clone and every one hits the compiler cache in a clone elsewhere. Written once every target
# is declared, for the programs' paths.
set(VYR_TEST_PATHS_SOURCE ${CMAKE_BINARY_DIR}/generated/tests/VyrTestPaths.cpp)
function(_vyr_write_test_paths)
  get_property(programs GLOBAL PROPERTY VYR_TEST_PROGRAMS)
  list(REMOVE_DUPLICATES programs)
  list(SORT programs)
  set(rows "")
  foreach(program ${programs})
    string(APPEND rows "        {\"${program}\", \"$<TARGET_FILE:${program}>\"},\n")
  endforeach()
  file(GENERATE OUTPUT ${VYR_TEST_PATHS_SOURCE} CONTENT
"// This build tree's own folders and programs, for its test programs.
#include <map>

#include \"tests/support/VyrTestPaths.h\"

namespace vyr_tests {

const std::string& SourceDir()
{
    static const std::string dir = \"${CMAKE_SOURCE_DIR}\";
    return dir;
}

const std::string& BuildDir()
{
    static const std::string dir = \"${CMAKE_BINARY_DIR}\";
    return dir;
}

const std::string& SharedDir()
{
    static const std::string dir = \"${VYR_SHARED_DIR}\";
    return dir;
}

const std::string& Program(std::string_view target)
{
    static const std::map<std::string_view, std::string> programs{
${rows}    };
    static const std::string none;
    const auto found = programs.find(target);
    return found == programs.end() ? none : found->second;
}

} // namespace vyr_tests
")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _vyr_write_test_paths)
set_source_files_properties(${VYR_TEST_PATHS_SOURCE} PROPERTIES GENERATED TRUE)
add_library(vyr_test_paths STATIC ${VYR_TEST_PATHS_SOURCE})
target_include_directories(vyr_test_paths PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(vyr_test_paths PRIVATE vyr_warnings)

# vyr_test_program(test program...): the test program starts these programs of the build, which are
# built before it; it finds each by vyr_tests::Program("program").
function(vyr_test_program test)
  add_dependencies(${test} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VYR_TEST_PROGRAMS ${ARGN})
endfunction()

# Aggregates are written with the members that differ from their defaults, the rest keeping their default
# member initialisers; g++ 12 calls those missing.
add_library(vyr_warnings INTERFACE)
target_compile_options(vyr_warnings INTERFACE
  $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers>
  $<$<COMPILE_LANGUAGE:C>:-Wall -Wextra -Wno-unused-parameter>
  $<$<BOOL:${VYR_WERROR}>:-Werror>)

if(VYR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # The sanitizer build exists to run the tests: -Og keeps ASan's stacks exact
  # and compiles the libraries in a third less time than -O1 for a few per cent
  # more test time, and line tables are all a report needs to name file and line.
  foreach(lang C CXX)
    set(CMAKE_${lang}_FLAGS_RELWITHDEBINFO "-Og -g1 -DNDEBUG")
  endforeach()
  # About a hundred programs link most of the tree each: without position
  # independence (no dynamic relocations), unused sections and uncompressed
  # line tables they take 40 % less disk, which a shared CI disk has run out of.
  add_compile_options(-ffunction-sections -fdata-sections)
  set(CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS} -no-pie -Wl,--gc-sections -Wl,--compress-debug-sections=zlib")
  set(CMAKE_POSITION_INDEPENDENT_CODE OFF)
endif()

# The thread checker's tree runs the client, its demo writer and servers to find
# data races between the loading thread, the network threads and the frame. It
# cannot be one tree with the address checker, whose shadow memory it shares.
if(VYR_TSAN)
  if(VYR_SANITIZE)
    message(FATAL_ERROR "VYR_TSAN and VYR_SANITIZE each need a tree of their own")
  endif()
  # The network's fences order atomics against atomics only, which the checker
  # sees without them; g++ warns that it does not model them.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer $<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
  add_link_options(-fsanitize=thread)
  # -O1 keeps the reports' stacks close to the source at a third of -O0's run time.
  foreach(lang C CXX)
    set(CMAKE_${lang}_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
  endforeach()
endif()

# CI's optimised tree is built only for the warnings -O2 finds, which debug information does not
# change, and is never run: it goes without.
if(NOT VYR_SANITIZE AND NOT VYR_TSAN AND NOT VYR_DEBUG_INFO)
  foreach(lang C CXX)
    set(CMAKE_${lang}_FLAGS_RELWITHDEBINFO "-O2 -DNDEBUG")
  endforeach()
endif()

# lld links the large test programs in two thirds of the time of ld.bfd.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VYR_HAS_LLD)
if(VYR_HAS_LLD AND NOT VYR_FUZZ)
  add_link_options(-fuse-ld=lld)
endif()

# The fuzz build instruments every library the targets link, not only the
# harness: coverage counters and sanitizers reach the readers under test.
if(VYR_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -g $<$<CONFIG:>:-O1> $<$<CONFIG:Debug>:-O1>)
  add_link_options(-fsanitize=address,undefined)
endif()

# Adds every immediate subfolder that has a CMakeLists.txt; descends into
# those that have none (tests/VyrClient/Client/Main needs no files above it).
function(vyr_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    set(path ${CMAKE_CURRENT_SOURCE_DIR}/${child})
    if(IS_DIRECTORY ${path})
      if(EXISTS ${path}/CMakeLists.txt)
        add_subdirectory(${path})
      else()
        _vyr_descend(${path})
      endif()
    endif()
  endforeach()
endfunction()

function(_vyr_descend dir)
  file(GLOB children LIST_DIRECTORIES true ${dir}/*)
  list(SORT children)
  foreach(path ${children})
    if(IS_DIRECTORY ${path})
      if(EXISTS ${path}/CMakeLists.txt)
        file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${path})
        add_subdirectory(${path} ${CMAKE_BINARY_DIR}/${rel})
      else()
        _vyr_descend(${path})
      endif()
    endif()
  endforeach()
endfunction()

# A test folder's own .cpp/.c files (its sub-folders are suites of their own).
function(_vyr_sources out)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  list(SORT srcs)
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# Every .cpp/.c file of a library's folder tree, leaving out the sub-trees that
# are libraries of their own (a CMakeLists.txt of their own, or the DIR of a
# library declared before this one).
function(_vyr_tree_sources root out)
  _vyr_tree_files(${root} kept *.cpp *.c)
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# The files of a library's tree that match the patterns, without the trees of
# other libraries below it.
function(_vyr_tree_files root out)
  set(globs)
  foreach(pattern ${ARGN})
    list(APPEND globs ${root}/${pattern})
  endforeach()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${globs})
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${root}/*/CMakeLists.txt)
  get_property(claimed GLOBAL PROPERTY VYR_LIBRARY_ROOTS)
  set(others)
  foreach(l ${lists})
    get_filename_component(d ${l} DIRECTORY)
    list(APPEND others ${d})
  endforeach()
  foreach(d ${claimed})
    string(FIND "${d}/" "${root}/" at)
    if(at EQUAL 0 AND NOT d STREQUAL root)
      list(APPEND others ${d})
    endif()
  endforeach()
  set(kept)
  foreach(f ${srcs})
    set(keep TRUE)
    foreach(d ${others})
      string(FIND "${f}" "${d}/" at)
      if(at EQUAL 0)
        set(keep FALSE)
        break()
      endif()
    endforeach()
    if(keep)
      list(APPEND kept ${f})
    endif()
  endforeach()
  list(SORT kept)
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# _vyr_unity(target batch): the target's sources compiled as batches of BATCH files (0: one batch),
# C and C++ apart. CMake's own batches name every file by its absolute path, so in a clone in
# another folder every batch misses the compiler cache's direct mode, and every test batch (the
# test macros expand __FILE__) misses it altogether; these name them relative to the batch file.
# They hold the files CMake's would, in the same order, so a test program registers its cases as
# before and its shards split them alike. A file with compile options or definitions of its own,
# or marked SKIP_UNITY_BUILD_INCLUSION, compiles alone. Runs once the folder's CMakeLists.txt has
# set its source properties.
function(_vyr_unity target batch)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _vyr_unity_batches [[${target}]] [[${batch}]])")
endfunction()

function(_vyr_unity_batches target batch)
  get_target_property(srcs ${target} SOURCES)
  get_target_property(bin ${target} BINARY_DIR)
  set(dir ${bin}/CMakeFiles/${target}.batches)
  set(cxx)
  set(c)
  foreach(src ${srcs})
    get_filename_component(abs ${src} ABSOLUTE)
    string(FIND "${abs}/" "${CMAKE_SOURCE_DIR}/" at)
    if(NOT at EQUAL 0)
      continue()
    endif()
    set(alone FALSE)
    foreach(prop SKIP_UNITY_BUILD_INCLUSION HEADER_FILE_ONLY GENERATED COMPILE_OPTIONS COMPILE_DEFINITIONS
                 COMPILE_FLAGS INCLUDE_DIRECTORIES)
      get_source_file_property(value ${src} ${prop})
      if(value)
        set(alone TRUE)
      endif()
    endforeach()
    if(alone)
      continue()
    endif()
    if(abs MATCHES "[.](cpp|cc|cxx)$")
      list(APPEND cxx ${abs})
    elseif(abs MATCHES "[.]c$")
      list(APPEND c ${abs})
    endif()
  endforeach()
  set(units)
  set(members)
  foreach(group cxx c)
    set(files ${${group}})
    list(LENGTH files count)
    if(count LESS 2)
      continue()
    endif()
    set(size ${batch})
    if(size LESS_EQUAL 0)
      set(size ${count})
    endif()
    set(index 0)
    set(start 0)
    while(start LESS count)
      list(SUBLIST files ${start} ${size} part)
      set(unit ${dir}/${group}_${index}.${group})
      set(text "/* ${target}: a batch of its sources, named from here so that the file is alike in every clone */\n")
      foreach(f ${part})
        file(RELATIVE_PATH rel ${dir} ${f})
        string(APPEND text "#include \"${rel}\"\n")
      endforeach()
      file(CONFIGURE OUTPUT ${unit} CONTENT "${text}" @ONLY)
      list(APPEND units ${unit})
      list(APPEND members ${part})
      math(EXPR start "${start} + ${size}")
      math(EXPR index "${index} + 1")
    endwhile()
  endforeach()
  if(units)
    set_source_files_properties(${members} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${units})
  endif()
endfunction()

# vyr_library(NAME name LAYER n [DIR sub/] [DEPS target...] [PUBLIC target...]
#             [EXCLUDE file...] [ORDER sub-folder...] [MUTUAL a:b...] [KNOWN file>header...])
# A static library of the folder tree DIR (default: the current folder), an
# interface target while the tree has no sources. LAYER places it in the
# layer order: it may use only libraries of its own layer or below, which the
# layer check verifies. DEPS are private; PUBLIC are the dependencies its
# public headers need. Declare the libraries of sub-folders before the one of
# their parent folder, which then leaves their trees out.
# ORDER ranks the library's own sub-folders from the bottom up: a file of one
# may include only headers of the ones before it, of its own, or the headers
# at the library's top folder, which include none of the sub-folders; the
# sources at the top folder may include them all. MUTUAL names the pairs of
# sub-folders that may include each other; KNOWN, the includes against the
# order that are still to go (each as file>header, both below the library's
# folder), and the check fails once one of them is gone from the file.
# Includes are written from the repository root: #include "core/RwsMsg.h".
function(vyr_library)
  cmake_parse_arguments(A "" "NAME;LAYER;DIR" "DEPS;PUBLIC;EXCLUDE;ORDER;MUTUAL;KNOWN" ${ARGN})
  if(NOT DEFINED A_LAYER)
    # Still built, so that the rest of the tree goes on; the layer check fails on it.
    message(WARNING "vyr_library(${A_NAME}): no LAYER given")
    set(A_LAYER "-")
  endif()
  set(root ${CMAKE_CURRENT_SOURCE_DIR})
  if(A_DIR)
    string(REGEX REPLACE "/+$" "" sub "${A_DIR}")
    set(root ${CMAKE_CURRENT_SOURCE_DIR}/${sub})
  endif()
  _vyr_tree_sources(${root} srcs)
  foreach(ex ${A_EXCLUDE})
    list(REMOVE_ITEM srcs ${root}/${ex})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VYR_LIBRARY_ROOTS ${root})
  if(srcs)
    add_library(${A_NAME} STATIC ${srcs})
    target_include_directories(${A_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${A_NAME} PUBLIC ${A_PUBLIC} PRIVATE ${A_DEPS} vyr_warnings)
    if(VYR_UNITY)
      _vyr_unity(${A_NAME} 16)
    endif()
  else()
    add_library(${A_NAME} INTERFACE)
    target_include_directories(${A_NAME} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${A_NAME} INTERFACE ${A_PUBLIC} ${A_DEPS})
  endif()
  _vyr_header_check(${A_NAME} ${root} "${A_PUBLIC};${A_DEPS}")
  set_property(TARGET ${A_NAME} PROPERTY VYR_LAYER ${A_LAYER})
  set_property(TARGET ${A_NAME} PROPERTY VYR_ROOT ${root})
  set_property(TARGET ${A_NAME} PROPERTY VYR_ORDER "${A_ORDER}")
  set_property(TARGET ${A_NAME} PROPERTY VYR_MUTUAL "${A_MUTUAL}")
  set_property(TARGET ${A_NAME} PROPERTY VYR_KNOWN "${A_KNOWN}")
  set_property(GLOBAL APPEND PROPERTY VYR_LIBRARIES ${A_NAME})
endfunction()

# Every header of a library compiled alone, one unit each, with the library's
# own dependencies: a header that needs another include first fails here.
# Not in the default build: `cmake --build … --target header_check`
# (scripts/test --full).
if(NOT TARGET header_check)
  add_custom_target(header_check)
endif()
function(_vyr_header_check lib root deps)
  _vyr_tree_files(${root} headers *.h)
  if(NOT headers)
    return()
  endif()
  set(units)
  foreach(h ${headers})
    # A registry list (rows for a macro the includer defines) is not a header of its own.
    file(STRINGS ${h} once REGEX "^#pragma once" LIMIT_COUNT 1)
    if(NOT once)
      continue()
    endif()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${h})
    set(unit ${CMAKE_BINARY_DIR}/header_check/${rel}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${rel}\"\n")
    list(APPEND units ${unit})
  endforeach()
  add_library(${lib}_headers OBJECT EXCLUDE_FROM_ALL ${units})
  set_target_properties(${lib}_headers PROPERTIES UNITY_BUILD OFF)
  target_include_directories(${lib}_headers PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${lib}_headers PRIVATE ${lib} ${deps})
  target_compile_options(${lib}_headers PRIVATE -O0 -g0 -Wno-unused-function -Wno-unused-variable -Wno-unused-const-variable)
  add_dependencies(header_check ${lib}_headers)
endfunction()

# vyr_executable(NAME name SOURCES file... [DEPS target...])
function(vyr_executable)
  cmake_parse_arguments(A "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${A_NAME} ${A_SOURCES})
  target_include_directories(${A_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${A_NAME} PRIVATE ${A_DEPS} vyr_warnings)
endfunction()

# vyr_test(NAME name [DEPS target...] [TIMEOUT seconds] [SHARDS n] [COST seconds] [OWN pattern...])
# One GoogleTest program of the folder's .cpp files, headless. Its cases run in
# one process, or in SHARDS processes that split them (gtest's own sharding),
# so the cost of a case is its own and not a program's start. Each OWN pattern
# (a gtest filter) names cases that need a process of their own and runs as
# an entry of its own; the other entries leave them out. TIMEOUT is per entry;
# COST, the program's rough run time, lets CTest start the longest entries
# first on a fresh tree, before it has times of its own.
function(vyr_test)
  cmake_parse_arguments(A "" "NAME;TIMEOUT;SHARDS;COST" "DEPS;OWN" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 900)
  endif()
  if(NOT A_SHARDS)
    set(A_SHARDS 1)
  endif()
  if(NOT A_COST)
    set(A_COST 1)
  endif()
  math(EXPR shard_cost "${A_COST} / ${A_SHARDS}")
  _vyr_sources(srcs)
  if(NOT srcs)
    return()
  endif()
  # The one entry point of every test program, compiled once.
  if(NOT TARGET vyr_test_main)
    add_library(vyr_test_main STATIC ${CMAKE_SOURCE_DIR}/tests/main/VyrTestMain.cpp)
    target_link_libraries(vyr_test_main PUBLIC GTest::gtest vyr_test_paths PRIVATE vyr_warnings)
    target_include_directories(vyr_test_main PRIVATE ${CMAKE_SOURCE_DIR})
  endif()
  add_executable(${A_NAME} ${srcs})
  target_include_directories(${A_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${A_NAME} PRIVATE ${A_DEPS} vyr_test_main GTest::gtest vyr_warnings)
  # The test code itself is not what is measured: unoptimised it compiles in
  # a quarter of the time (the libraries under test keep the build's flags).
  target_compile_options(${A_NAME} PRIVATE -O0)
  # GoogleTest's headers dominate a test file's compile: a folder's files
  # build as one unit and share one parse of them.
  if(VYR_UNITY)
    _vyr_unity(${A_NAME} 0)
    # A fixture in an anonymous namespace is no fault in a batch file.
    target_compile_options(${A_NAME} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  # Brief output: a passing case prints nothing, a failing one its name,
  # place and message, and the summary names every failed case.
  set(env ${VYR_TEST_ENV} GTEST_BRIEF=1 GTEST_COLOR=no)
  set(rest "")
  foreach(own ${A_OWN})
    string(REGEX REPLACE "[^A-Za-z0-9_.]" "" label "${own}")
    add_test(NAME ${A_NAME}.${label} COMMAND ${A_NAME} --gtest_filter=${own}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${A_NAME}.${label} PROPERTIES TIMEOUT ${A_TIMEOUT} ENVIRONMENT "${env}")
    string(APPEND rest ":${own}")
  endforeach()
  set(filter "")
  if(rest)
    string(SUBSTRING "${rest}" 1 -1 rest)
    set(filter --gtest_filter=-${rest})
  endif()
  foreach(i RANGE 1 ${A_SHARDS})
    set(entry ${A_NAME})
    set(shard_env ${env})
    if(A_SHARDS GREATER 1)
      math(EXPR index "${i} - 1")
      set(entry ${A_NAME}.${i}of${A_SHARDS})
      list(APPEND shard_env GTEST_TOTAL_SHARDS=${A_SHARDS} GTEST_SHARD_INDEX=${index})
    endif()
    add_test(NAME ${entry} COMMAND ${A_NAME} ${filter} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${entry} PROPERTIES TIMEOUT ${A_TIMEOUT} COST ${shard_cost} ENVIRONMENT "${shard_env}")
  endforeach()
endfunction()

# vyr_bench(NAME name SOURCES file... [DEPS target...]): not in the default
# build; the `benches` target builds them all (scripts/bench builds and runs
# them, scripts/test builds them so they cannot rot).
if(NOT TARGET benches)
  add_custom_target(benches)
endif()
function(vyr_bench)
  cmake_parse_arguments(A "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${A_NAME} EXCLUDE_FROM_ALL ${A_SOURCES})
  add_dependencies(benches ${A_NAME})
  # In the sanitizer tree they are only compiled, never run: the cheapest build.
  if(VYR_SANITIZE)
    target_compile_options(${A_NAME} PRIVATE -O0 -g0)
  endif()
  target_include_directories(${A_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  # The folders as the tests find them (tests/support/VyrTestPaths.h).
  target_link_libraries(${A_NAME} PRIVATE ${A_DEPS} benchmark::benchmark vyr_test_paths vyr_warnings)
endfunction()

# vyr_fuzz(NAME name SOURCES file... [DEPS target...])
# With VYR_FUZZ (clang) a libFuzzer target; otherwise the same entry point
# linked to a small driver that replays fuzz/corpus/<name>/, run as a test.
function(vyr_fuzz)
  cmake_parse_arguments(A "" "NAME" "SOURCES;DEPS" ${ARGN})
  set(target fuzz_${A_NAME})
  if(VYR_FUZZ)
    add_executable(${target} ${A_SOURCES})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  else()
    if(NOT TARGET vyr_fuzz_replay)
      add_library(vyr_fuzz_replay STATIC ${CMAKE_SOURCE_DIR}/fuzz/ReplayMain.cpp)
      target_link_libraries(vyr_fuzz_replay PRIVATE vyr_warnings)
    endif()
    add_executable(${target} ${A_SOURCES})
    target_link_libraries(${target} PRIVATE vyr_fuzz_replay)
    set(corpus ${CMAKE_SOURCE_DIR}/fuzz/corpus/${A_NAME})
    add_test(NAME fuzz_replay.${A_NAME} COMMAND ${target} ${corpus})
    set_tests_properties(fuzz_replay.${A_NAME} PROPERTIES TIMEOUT 120 ENVIRONMENT "${VYR_TEST_ENV}")
  endif()
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${A_DEPS} vyr_warnings)
endfunction()

# The libraries with their layers, folder trees, archives and declared
# dependencies, for the layer check (written once the whole tree is configured).
function(_vyr_write_layer_manifest)
  get_property(libs GLOBAL PROPERTY VYR_LIBRARIES)
  set(text "")
  foreach(lib ${libs})
    get_target_property(layer ${lib} VYR_LAYER)
    get_target_property(root ${lib} VYR_ROOT)
    get_target_property(type ${lib} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      set(archive "-")
      get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
    else()
      set(archive "$<TARGET_FILE:${lib}>")
      get_target_property(deps ${lib} LINK_LIBRARIES)
    endif()
    string(APPEND text "library\t${lib}\t${layer}\t${root}\t${archive}\n")
    foreach(dep ${deps})
      if(dep IN_LIST libs)
        string(APPEND text "uses\t${lib}\t${dep}\n")
      endif()
    endforeach()
    get_target_property(order ${lib} VYR_ORDER)
    if(order)
      list(JOIN order "\t" row)
      string(APPEND text "order\t${lib}\t${row}\n")
    endif()
    get_target_property(mutual ${lib} VYR_MUTUAL)
    foreach(pair ${mutual})
      string(REPLACE ":" "\t" row "${pair}")
      string(APPEND text "mutual\t${lib}\t${row}\n")
    endforeach()
    get_target_property(known ${lib} VYR_KNOWN)
    foreach(entry ${known})
      string(REPLACE ">" "\t" row "${entry}")
      string(APPEND text "known\t${lib}\t${row}\n")
    endforeach()
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/generated/vyr_layers.txt CONTENT "${text}")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _vyr_write_layer_manifest)
