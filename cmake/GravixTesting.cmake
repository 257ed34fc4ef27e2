# Test registration shared by every folder: unit tests need no display,
# widget tests run offscreen, end-to-end tests drive the real programs on Xvfb.

set(GRAVIX_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${GRAVIX_TEST_RUNTIME_DIR})
file(CHMOD ${GRAVIX_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# For a build with AddressSanitizer and UndefinedBehaviorSanitizer (see
# tools/test.sh); a build without them ignores these. Leaks are checked at
# exit, every report ends the program, and what Qt and the system libraries
# own is suppressed by the files in cmake/sanitizers/, each entry with its
# reason. The end-to-end harness passes them on to the programs it starts.
set(GRAVIX_SANITIZER_DIR ${CMAKE_SOURCE_DIR}/cmake/sanitizers)
set(GRAVIX_SANITIZER_ENV
  "ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
  "LSAN_OPTIONS=suppressions=${GRAVIX_SANITIZER_DIR}/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${GRAVIX_SANITIZER_DIR}/ubsan.supp")

# gravix_add_qtest(<name> LABEL unit|widget SOURCES ... LIBS ...)
function(gravix_add_qtest name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    LABELS ${ARG_LABEL}
    TIMEOUT 300
    ENVIRONMENT "QTEST_DISABLE_STACK_DUMP=1;QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${GRAVIX_TEST_RUNTIME_DIR};LC_ALL=C.UTF-8;${GRAVIX_SANITIZER_ENV}")
endfunction()

# gravix_add_e2e_test(<name> SCRIPT <file.py>)
# Runs a Python script against the real programs in ${CMAKE_BINARY_DIR}/bin.
# Screenshots go to e2e-output/, each started program's output to
# e2e-output/logs/<test>/; a failing test prints the end of those logs.
function(gravix_add_e2e_test name)
  cmake_parse_arguments(ARG "" "SCRIPT" "" ${ARGN})
  add_test(NAME ${name}
           COMMAND /usr/bin/python3 ${ARG_SCRIPT})
  set_tests_properties(${name} PROPERTIES
    LABELS e2e
    TIMEOUT 300
    RUN_SERIAL TRUE
    ENVIRONMENT "GRAVIX_BIN_DIR=${CMAKE_BINARY_DIR}/bin;GRAVIX_E2E_OUT=${CMAKE_BINARY_DIR}/e2e-output;PYTHONPATH=${CMAKE_SOURCE_DIR}/tests/support;XDG_RUNTIME_DIR=${GRAVIX_TEST_RUNTIME_DIR};PYTHONDONTWRITEBYTECODE=1;${GRAVIX_SANITIZER_ENV}")
endfunction()

# gravix_add_wayland_test(<name> SCRIPT <file.py>)
# Like an end-to-end test, but the programs run natively on Wayland under a
# private weston (tests/support/wayland_desktop.py). Skipped where weston or
# its tools are not installed (the script then exits with 77).
function(gravix_add_wayland_test name)
  cmake_parse_arguments(ARG "" "SCRIPT" "" ${ARGN})
  add_test(NAME ${name} COMMAND /usr/bin/python3 ${ARG_SCRIPT})
  set_tests_properties(${name} PROPERTIES
    LABELS wayland
    TIMEOUT 300
    RUN_SERIAL TRUE
    SKIP_RETURN_CODE 77
    ENVIRONMENT "GRAVIX_BIN_DIR=${CMAKE_BINARY_DIR}/bin;GRAVIX_E2E_OUT=${CMAKE_BINARY_DIR}/e2e-output;PYTHONPATH=${CMAKE_SOURCE_DIR}/tests/support;XDG_RUNTIME_DIR=${GRAVIX_TEST_RUNTIME_DIR};PYTHONDONTWRITEBYTECODE=1;${GRAVIX_SANITIZER_ENV}")
endfunction()
