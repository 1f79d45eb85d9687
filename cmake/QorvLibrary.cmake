# Libraries, their include roots, the test executables and the link graph the include
# check reads (scripts/check-includes).

# Every target that owns source files records them here, with the include prefix it
# exposes, so the link graph can be written once everything is configured.
define_property(GLOBAL PROPERTY QORV_GRAPH_TARGETS
  BRIEF_DOCS "targets listed in the link graph" FULL_DOCS "targets listed in the link graph")

# Says which files a target compiles (folders or single files, relative to the source
# tree): the include check judges each file by the target that owns it, the nearest
# owner winning (src/platform/ui/ over src/platform/).
function(qorv_owns target)
  set(paths)
  foreach(p IN LISTS ARGN)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${p})
    list(APPEND paths ${rel})
  endforeach()
  set_property(TARGET ${target} APPEND PROPERTY QORV_OWNED_PATHS ${paths})
  set_property(GLOBAL APPEND PROPERTY QORV_GRAPH_TARGETS ${target})
endfunction()

# Stages a target's headers as links under <build>/include/<target>/<prefix>/, keeping
# their usual include path ("HttpTrade/Record.h"), and makes that folder the target's only
# include root. A file that includes a library it does not link then fails to compile
# instead of building by luck. FLAT stages the folder's own headers, not its subfolders'.
function(qorv_stage_headers target folder prefix)
  cmake_parse_arguments(ARG "FLAT" "" "HEADERS" ${ARGN})
  if(ARG_HEADERS)
    set(headers ${ARG_HEADERS})
  elseif(ARG_FLAT)
    file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
  else()
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${folder}/*.h)
  endif()
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  # Restaged at every configure, so a removed header does not linger.
  file(REMOVE_RECURSE ${root})
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH rel ${folder} ${header})
    set(link ${root}/${prefix}/${rel})
    get_filename_component(dir ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${header} ${link} SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY ${root})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
  else()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
  endif()
  file(RELATIVE_PATH rel_folder ${CMAKE_SOURCE_DIR} ${folder})
  set_property(TARGET ${target} PROPERTY QORV_INCLUDE_PREFIX ${prefix})
  set_property(TARGET ${target} PROPERTY QORV_HEADER_FOLDER ${rel_folder})
endfunction()

# Precompiled headers: Qt and the standard library only, never a header of ours (one that
# changes would rebuild every user). Two donors, one per kind of target, so each header
# set is compiled once and reused; a user must share the donor's compile flags, which is
# why the donors link exactly the Qt modules their users see.
option(QORV_PCH "Precompile Qt and standard headers (off: under ASan and -g code generation dominates, and the large precompiled files cost more than they save)" OFF)
function(qorv_use_pch target)
  if(NOT QORV_PCH)
    return()
  endif()
  qorv_links_target(${target} platform_ui screens)
  if(screens)
    target_precompile_headers(${target} REUSE_FROM qorv_pch_ui)
  else()
    target_precompile_headers(${target} REUSE_FROM qorv_pch_core)
  endif()
endfunction()

# Unity batches: every library and test executable compiles its sources QORV_UNITY_BATCH at
# a time, so the Qt, standard and GoogleTest headers they share are read, and their inline
# code compiled, once per batch instead of once per source. Sources whose file-local names
# would clash with another source's, or with a name another brings in with a using-directive
# (cmake/unity_exclusions.py finds them, reading the project headers each includes), go to
# another batch; only a source that defines a macro compiles alone. New code keeps file-local names
# unique within its target (a prefix, or a named namespace), so it packs into few batches.
#
# A batch's generated source names its members by absolute path, so a clone in another
# folder misses ccache's direct mode for it and is served after preprocessing instead.
#
# Off by default, so a plain configure builds one source at a time; scripts/test turns it
# on. The name scan is approximate, and a batch can also change which overload a call
# picks and the order in which tests run (static registration follows the objects).
option(QORV_UNITY "Compile libraries and tests in unity batches" OFF)
find_program(QORV_UNITY_PYTHON3 python3)
function(qorv_unity target)
  if(NOT QORV_UNITY OR NOT QORV_UNITY_PYTHON3)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(cpps)
  foreach(s IN LISTS sources)
    if(s MATCHES "\\.cpp$")
      get_filename_component(abs ${s} ABSOLUTE BASE_DIR ${dir})
      list(APPEND cpps ${abs})
    endif()
  endforeach()
  execute_process(COMMAND ${QORV_UNITY_PYTHON3} ${CMAKE_SOURCE_DIR}/cmake/unity_exclusions.py
    --groups ${QORV_UNITY_BATCH} --root ${CMAKE_SOURCE_DIR}/src --root ${CMAKE_SOURCE_DIR}/tests
    --cache ${CMAKE_BINARY_DIR}/qorv-unity-scan.cache ${cpps}
    OUTPUT_VARIABLE placement RESULT_VARIABLE failed)
  if(failed)
    message(WARNING "${target}: no unity batches (the name scan failed)")
    return()
  endif()
  string(STRIP "${placement}" placement)
  if(NOT placement)
    return()
  endif()
  string(REPLACE "\n" ";" placement "${placement}")
  foreach(line IN LISTS placement)
    string(FIND "${line}" " " space)
    string(SUBSTRING "${line}" 0 ${space} batch)
    math(EXPR from "${space} + 1")
    string(SUBSTRING "${line}" ${from} -1 path)
    if(batch STREQUAL "-")
      set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    else()
      set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "b${batch}")
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # A class of one source whose member uses a type of that source's anonymous namespace is
  # fine on its own; included into a batch source, GCC takes it for a header's class.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# What a target links directly (what its users link through it included), with
# $<LINK_ONLY:> taken off.
function(qorv_direct_links target out)
  get_target_property(type ${target} TYPE)
  set(links)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND links ${direct})
    endif()
  endif()
  get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
  if(iface)
    list(APPEND links ${iface})
  endif()
  list(TRANSFORM links REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1")
  set(${out} ${links} PARENT_SCOPE)
endfunction()

# Sets out to true when target links platform_ui, directly or through another library.
function(qorv_links_target target wanted out)
  set(seen)
  set(queue ${target})
  set(found FALSE)
  while(queue)
    list(POP_FRONT queue t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    if(t STREQUAL "${wanted}")
      set(found TRUE)
      break()
    endif()
    qorv_direct_links(${t} links)
    list(APPEND queue ${links})
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# One static library per src/ folder; its sources are every .cpp/.h below it (below the
# folder alone with FLAT), so adding a file never means editing a list another change
# also edits. PREFIX is the include path of its headers (the library's name by default).
# LINKS: exactly the libraries its files include.
function(qorv_library name)
  cmake_parse_arguments(ARG "FLAT" "PREFIX" "LINKS;PRIVATE_LINKS" ${ARGN})
  if(NOT ARG_PREFIX)
    set(ARG_PREFIX ${name})
  endif()
  if(ARG_FLAT)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    set(flat FLAT)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    set(flat)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  if(ARG_PRIVATE_LINKS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_LINKS})
  endif()
  qorv_stage_headers(${name} ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_PREFIX} ${flat})
  if(ARG_FLAT)
    file(GLOB owned CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    qorv_owns(${name} ${owned})
  else()
    qorv_owns(${name} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  qorv_unity(${name})
  qorv_use_pch(${name})
  # The fuzz targets link the libraries the tests use: their code carries libFuzzer's
  # coverage hooks (no-ops outside a fuzz target). Tests and tools are not fuzzed, so they
  # are compiled without them.
  if(QORV_FUZZ)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  # Where the library's tests live: tests/<prefix>/, flat when the library is.
  set_property(GLOBAL APPEND PROPERTY QORV_LIBRARY_TARGETS ${name})
  set_property(TARGET ${name} PROPERTY QORV_TEST_FOLDER ${ARG_PREFIX})
  set_property(TARGET ${name} PROPERTY QORV_FLAT ${ARG_FLAT})
endfunction()

# Compile flags of the test executables alone, after the build type's (so "-O0" given here
# wins over a build type's -O1): a test body is mostly GoogleTest's and GoogleMock's inline
# templates, whose optimisation costs nearly half the tests' compile time and buys little
# run time. scripts/test sets none: it compiles everything at -O0.
set(QORV_TEST_CXX_FLAGS "" CACHE STRING "Extra compile flags of the test executables")

function(qorv_test_flags target)
  if(QORV_TEST_CXX_FLAGS)
    separate_arguments(test_flags UNIX_COMMAND "${QORV_TEST_CXX_FLAGS}")
    target_compile_options(${target} PRIVATE ${test_flags})
  endif()
endfunction()

# Precompiled headers of the test executables: GoogleTest's, GoogleMock's, Qt's and the
# standard library's, never a header of ours. A test batch compiles at -O0, where parsing
# those headers is a fair share of its time: measured with clang on a batch of eight sale
# tests under the sanitizers, 44 s, 5 s of it those headers (7 s to precompile them). Each
# executable builds its own, since its definitions and Qt modules are its own; one with few
# sources would spend more on it than its batches save, and parses as before. Off by
# default: measured at -O1, it is not measured yet at the test command's -O0.
option(QORV_TEST_PCH "Precompile GoogleTest, Qt and standard headers for each test executable" OFF)
set(QORV_TEST_PCH_MIN_SOURCES 9 CACHE STRING "Sources a test executable needs for a precompiled header")
set(QORV_TEST_PCH_CORE_HEADERS <gtest/gtest.h> <gmock/gmock.h>
  <QByteArray> <QDateTime> <QDebug> <QDir> <QFile> <QHash> <QList> <QMap> <QObject> <QPointer> <QSet>
  <QString> <QStringList> <QThread> <QTimer> <QVariant>
  <algorithm> <functional> <map> <memory> <optional> <string> <vector>)
set(QORV_TEST_PCH_UI_HEADERS ${QORV_TEST_PCH_CORE_HEADERS}
  <QApplication> <QLabel> <QLineEdit> <QPushButton> <QWidget>)
function(qorv_use_test_pch target screens)
  if(NOT QORV_TEST_PCH OR QORV_PCH)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(count LESS QORV_TEST_PCH_MIN_SOURCES)
    return()
  endif()
  if(screens)
    target_precompile_headers(${target} PRIVATE ${QORV_TEST_PCH_UI_HEADERS})
  else()
    target_precompile_headers(${target} PRIVATE ${QORV_TEST_PCH_CORE_HEADERS})
  endif()
endfunction()

# One test executable per library: every .cpp below tests/<folder>/ (below the folder
# alone with FLAT). The library under test is linked whole, so what its static registrars
# register (records, screens) is present even when no test names it.
function(qorv_test name)
  cmake_parse_arguments(ARG "FLAT" "FOLDER;WHOLE" "LINKS" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER ${name})
  endif()
  set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER})
  if(ARG_FLAT)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  endif()
  if(NOT sources)
    return()
  endif()
  set(exe test_${name})
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock)
  if(ARG_WHOLE)
    target_link_options(${exe} PRIVATE
      "LINKER:--whole-archive" "$<TARGET_FILE:${ARG_WHOLE}>" "LINKER:--no-whole-archive")
  endif()
  qorv_links_target(${exe} platform_ui screens)
  qorv_links_target(${exe} HttpTrade exchanges)
  qorv_links_target(${exe} FrameworkInterface modules)
  if(modules AND TARGET qorv_test_support_modules)
    target_link_libraries(${exe} PRIVATE qorv_test_support_modules)
  endif()
  if(exchanges)
    # Fault-injecting HTTP exchanges, for every library that talks HTTP.
    target_link_libraries(${exe} PRIVATE qorv_test_support_http)
  endif()
  # The shared main, compiled once for each kind (tests/CMakeLists.txt): whether it makes
  # a QApplication and closes alerts depends on whether the executable has screens at all.
  if(screens)
    target_link_libraries(${exe} PRIVATE qorv_test_support_ui qorv_test_main_ui)
    target_compile_definitions(${exe} PRIVATE QORV_TEST_SCREENS=1)
  else()
    target_link_libraries(${exe} PRIVATE qorv_test_support qorv_test_main_core)
    target_compile_definitions(${exe} PRIVATE QORV_TEST_SCREENS=0)
  endif()
  target_compile_definitions(${exe} PRIVATE QORV_TEST_RESOURCES="${CMAKE_SOURCE_DIR}/resources")
  if(ARG_FLAT)
    file(GLOB owned CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    qorv_owns(${exe} ${owned})
  else()
    qorv_owns(${exe} ${folder})
  endif()
  qorv_unity(${exe})
  qorv_use_pch(${exe})
  qorv_use_test_pch(${exe} ${screens})
  qorv_test_flags(${exe})
  # One process per executable: the tests of a library share the process the way the
  # application does, so state one test leaves behind shows up as a failure of the next.
  # The environment (offscreen platform, sanitizer options, resources) is set by the
  # shared main, so an executable started by hand runs as under ctest.
  add_test(NAME ${exe} COMMAND ${exe} --gtest_color=no --gtest_brief=1)
  # The largest executables take minutes under the sanitizers on a loaded or two-core
  # machine; the limit only catches a hang.
  set_tests_properties(${exe} PROPERTIES TIMEOUT 1200)
endfunction()

# Writes <build>/qorv-link-graph.tsv: one line per target that owns sources, with its
# include prefix and the folder "<prefix>/..." is found in ("-" when it exposes none),
# the paths it owns and the targets it links directly. The include check follows the
# links transitively.
function(qorv_write_link_graph)
  get_property(targets GLOBAL PROPERTY QORV_GRAPH_TARGETS)
  list(REMOVE_DUPLICATES targets)
  set(out "# target\tinclude prefix\theader folder\towned paths\tdirect links\n")
  foreach(t IN LISTS targets)
    get_target_property(prefix ${t} QORV_INCLUDE_PREFIX)
    get_target_property(header_folder ${t} QORV_HEADER_FOLDER)
    if(NOT prefix)
      set(prefix "-")
      set(header_folder "-")
    endif()
    get_target_property(paths ${t} QORV_OWNED_PATHS)
    qorv_direct_links(${t} links)
    set(kept)
    foreach(l IN LISTS links)
      if(TARGET ${l} AND NOT l MATCHES "::")
        list(APPEND kept ${l})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES kept)
    list(JOIN paths " " paths)
    list(JOIN kept " " kept)
    string(APPEND out "${t}\t${prefix}\t${header_folder}\t${paths}\t${kept}\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/qorv-link-graph.tsv "${out}")
endfunction()
