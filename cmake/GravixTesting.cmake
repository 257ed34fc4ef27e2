# Test registration shared by every folder: unit tests need no display,
# widget tests run offscreen, end-to-end tests drive the real programs on Xvfb.

set(GRAVIX_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${GRAVIX_TEST_RUNTIME_DIR})
file(CHMOD ${GRAVIX_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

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
    ENVIRONMENT "QTEST_DISABLE_STACK_DUMP=1;QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${GRAVIX_TEST_RUNTIME_DIR};LC_ALL=C.UTF-8")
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
    ENVIRONMENT "GRAVIX_BIN_DIR=${CMAKE_BINARY_DIR}/bin;GRAVIX_E2E_OUT=${CMAKE_BINARY_DIR}/e2e-output;PYTHONPATH=${CMAKE_SOURCE_DIR}/tests/support;XDG_RUNTIME_DIR=${GRAVIX_TEST_RUNTIME_DIR};PYTHONDONTWRITEBYTECODE=1")
endfunction()
