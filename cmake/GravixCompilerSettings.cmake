# How every target of the suite is compiled, in one place: the language, the
# default build type, the warnings, ccache, and the builds that differ from a
# plain one (sanitized, fuzzing, Debian's hardening flags). The presets in
# CMakePresets.json only switch the options declared here.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()

# One ccache set-up for every build folder. Paths are hashed relative to the
# tree, so copies of the tree share one cache; the sloppiness lets ccache
# cache the compiles that use the precompiled Qt headers.
option(GRAVIX_CCACHE "Compile through ccache when it is installed" ON)
if(GRAVIX_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(GRAVIX_CCACHE_PROGRAM ccache)
  if(GRAVIX_CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        /usr/bin/env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${GRAVIX_CCACHE_PROGRAM})
  endif()
endif()

# lld links the ~50 test programs of a build folder several times faster
# than the default linker (tools/install-deps.sh installs it).
option(GRAVIX_LLD "Link with lld when it is installed" ON)
if(GRAVIX_LLD)
  find_program(GRAVIX_LLD_PROGRAM ld.lld)
endif()

# Every target the suite builds links this one (link_libraries in the top
# CMakeLists.txt). Warnings are always on; whether they stop the build is
# CMAKE_COMPILE_WARNING_AS_ERROR's choice (on in the dev and ci presets), so
# `cmake --preset dev --compile-no-warning-as-error` can still build a tree.
add_library(gravix_compiler_settings INTERFACE)
target_compile_options(gravix_compiler_settings INTERFACE -Wall -Wextra -Wpedantic)
if(GRAVIX_LLD_PROGRAM)
  target_link_options(gravix_compiler_settings INTERFACE -fuse-ld=lld)
endif()

# The sanitized build (preset sanitize): gcc's AddressSanitizer and
# UndefinedBehaviorSanitizer at -O1, fast enough for the end-to-end tests,
# with frame pointers for whole stacks; undefined behaviour stops the program.
option(GRAVIX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(GRAVIX_SANITIZE)
  target_compile_options(gravix_compiler_settings INTERFACE
    -O1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined)
  target_link_options(gravix_compiler_settings INTERFACE -fsanitize=address,undefined)
endif()

# The fuzz build (preset fuzz, clang): only the Qt-free readers of outside text
# and their libFuzzer targets (fuzz/). Everything is instrumented for coverage
# and checked by both sanitizers; only the targets link libFuzzer's main.
option(GRAVIX_FUZZ "Build only the libFuzzer targets in fuzz/ (needs clang)" OFF)
if(GRAVIX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "libFuzzer needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ (preset fuzz)")
  endif()
  target_compile_options(gravix_compiler_settings INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(gravix_compiler_settings INTERFACE -fsanitize=address,undefined)
endif()

# Debian's hardening flags, as Debian builds its own packages (fortified libc
# calls, stack protector, read-only relocations bound at start): on in the
# presets whose programs are packaged or measured (dev, ci, release, bench).
option(GRAVIX_HARDENING "Add the flags of dpkg-buildflags with every hardening feature" OFF)
if(GRAVIX_HARDENING)
  find_program(GRAVIX_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      # Without fixfilepath, debug information keeps the real source paths
      # (and ccache can share its cache between copies of the tree).
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
              ${GRAVIX_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # The optimisation and debug levels stay the build type's.
    list(FILTER flags EXCLUDE REGEX "^-(O[0-9s]?|g[0-9]?)$")
    set(gravix_dpkg_${kind} ${flags})
  endforeach()
  target_compile_options(gravix_compiler_settings INTERFACE ${gravix_dpkg_CPPFLAGS} ${gravix_dpkg_CXXFLAGS})
  target_link_options(gravix_compiler_settings INTERFACE ${gravix_dpkg_LDFLAGS})
endif()

# Precompiled Qt headers: the Qt headers take most of the compile time of
# every window and test source. One header is compiled once per build folder
# and every target that uses Qt reuses it (gravix_precompile_qt_headers()).
option(GRAVIX_PCH "Precompile the Qt headers once for every target that uses Qt" ON)

# Gives every target that uses Qt the build folder's one precompiled header.
# Called once every target is declared. The header's own target defines only
# QtCore's macros: gcc takes a precompiled header only where every macro it
# was made with is defined alike, and the macros the others add (QT_GUI_LIB, a
# test's folders) are ones the precompiled Qt headers never read.
function(gravix_precompile_qt_headers)
  if(NOT GRAVIX_PCH)
    return()
  endif()
  add_library(gravix_qt_headers OBJECT ${CMAKE_SOURCE_DIR}/cmake/qt_headers.cpp)
  target_link_libraries(gravix_qt_headers PRIVATE Qt6::Core)
  set_target_properties(gravix_qt_headers PROPERTIES AUTOMOC OFF)
  target_include_directories(gravix_qt_headers SYSTEM PRIVATE
    $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
  target_precompile_headers(gravix_qt_headers PRIVATE <QtCore> <QtGui> <QtWidgets>)

  gravix_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(target STREQUAL "gravix_qt_headers" OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    set(seen)
    gravix_links_qt(${target} uses_qt)
    if(uses_qt)
      target_precompile_headers(${target} REUSE_FROM gravix_qt_headers)
      # Most targets' moc file is empty (the sources include their own moc
      # output): loading the header would cost it more than a second.
      get_target_property(binary_dir ${target} BINARY_DIR)
      set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()

# Every target declared in a folder and the folders below it.
function(gravix_collect_targets dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    gravix_collect_targets(${subdir} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Whether a target links a Qt module, itself or through the suite's libraries.
function(gravix_links_qt target out)
  set(links)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(value ${target} ${property})
    if(value)
      list(APPEND links ${value})
    endif()
  endforeach()
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(link MATCHES "^Qt6::")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${link} AND NOT link IN_LIST seen)
      list(APPEND seen ${link})
      set(seen ${seen} PARENT_SCOPE)
      get_target_property(imported ${link} IMPORTED)
      if(NOT imported)
        gravix_links_qt(${link} linked)
        if(linked)
          set(${out} TRUE PARENT_SCOPE)
          return()
        endif()
      endif()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()
