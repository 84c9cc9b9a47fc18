# How tests and benchmarks are built and registered with CTest.
#
# Every test runs with private, freshly made XDG_RUNTIME_DIR, XDG_CONFIG_HOME, TMPDIR and HOME
# folders (the home with an empty Desktop, where file dialogs start), headless (offscreen platform,
# software Qt Quick backend) unless it asks for a real X server. Update checks go to a local port
# where nothing listens, so no test reaches the outside world. Every test has a time-out, so a hung
# test fails within minutes instead of holding the run for CTest's default of 25 minutes.
#
#   velumo_add_test(NAME name SOURCES ... [LIBS ...] [XVFB] [CASES case ...] [MAY_SKIP function ...]
#                   [LABELS ...] [ENVIRONMENT VAR=value ...])
#
# CASES registers one CTest entry per listed test function, each run in its own process, for cases
# that need process-wide state (logger init, error handlers, start-up flags) fresh.
#
# A case that cannot run where the suite runs (it needs root, say) says so with QSKIP, and CTest
# lists its entry among the tests that did not run: qtest-run.sh ends a program that passed with a
# skipped case with the code the entries name as their SKIP_RETURN_CODE, and keeps its output, with
# each case's reason, in test-env/<entry>/output.txt (scripts/test prints the reasons after each
# run). A failure stays a failure, whatever was skipped beside it. So that one skipping function does
# not mark a whole program as not run, MAY_SKIP names the functions that may skip: each becomes an
# entry <name>.<function> of its own, and the entry <name> runs all the other functions.

set(VELUMO_TEST_ROOT ${CMAKE_BINARY_DIR}/test-env)
set(VELUMO_FRESH_DIRS ${CMAKE_CURRENT_LIST_DIR}/fresh-dirs.sh)
set(VELUMO_PRIVATE_X_SERVER ${CMAKE_CURRENT_LIST_DIR}/private-x-server.sh)
set(VELUMO_QTEST_RUN ${CMAKE_CURRENT_LIST_DIR}/qtest-run.sh)
# The status qtest-run.sh ends with for a program that passed but skipped a case (Automake's, too).
set(VELUMO_SKIPPED_STATUS 77)
set(VELUMO_LSAN_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/lsan.supp)
# The time-outs in seconds, per kind of test: several times the longest run of the kind under the
# sanitizers on a machine busy with the whole suite (about half a minute headless, a minute for a
# window-driving test, whose own waits for a window or the host allow up to two minutes).
set(VELUMO_TEST_TIMEOUT 180)
set(VELUMO_WINDOW_TEST_TIMEOUT 300)

# QTEST: the program is a QtTest one, run through qtest-run.sh, which EXCEPT passes on.
function(_velumo_register_test test_name target_file)
  cmake_parse_arguments(T "XVFB;QTEST" "" "ARGS;EXCEPT;LABELS;ENVIRONMENT" ${ARGN})
  set(base ${VELUMO_TEST_ROOT}/${test_name})
  set(command ${VELUMO_FRESH_DIRS} ${base}/runtime ${base}/config ${base}/tmp ${base}/home ${base}/home/Desktop --)
  set(timeout ${VELUMO_TEST_TIMEOUT})
  if(T_XVFB)
    list(APPEND command ${VELUMO_PRIVATE_X_SERVER} 1280x1024x24 --)
    set(platform xcb)
    set(timeout ${VELUMO_WINDOW_TEST_TIMEOUT})
  else()
    set(platform offscreen)
  endif()
  if(T_QTEST)
    list(APPEND command ${VELUMO_QTEST_RUN} ${base}/output.txt)
    if(T_EXCEPT)
      list(APPEND command --except ${T_EXCEPT})
    endif()
    list(APPEND command --)
  endif()
  add_test(NAME ${test_name} COMMAND ${command} ${target_file} ${T_ARGS})
  if(T_QTEST)
    set_tests_properties(${test_name} PROPERTIES SKIP_RETURN_CODE ${VELUMO_SKIPPED_STATUS})
  endif()
  set_tests_properties(${test_name} PROPERTIES
    LABELS "${T_LABELS}"
    TIMEOUT ${timeout}
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};QT_QUICK_BACKEND=software;QT_QUICK_CONTROLS_STYLE=Default;XDG_RUNTIME_DIR=${base}/runtime;XDG_CONFIG_HOME=${base}/config;TMPDIR=${base}/tmp;HOME=${base}/home;LSAN_OPTIONS=suppressions=${VELUMO_LSAN_SUPPRESSIONS}:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1;VELUMO_UPDATE_HOST=127.0.0.1:9;${T_ENVIRONMENT}")
  if(T_XVFB)
    # A test that types into a real window races the program it drives; on a machine busy with the
    # rest of the suite its keys can arrive before the window takes them, so it runs alone.
    set_tests_properties(${test_name} PROPERTIES RUN_SERIAL ON)
  endif()
endfunction()

function(velumo_add_test)
  cmake_parse_arguments(T "XVFB" "NAME" "SOURCES;LIBS;CASES;MAY_SKIP;LABELS;ENVIRONMENT" ${ARGN})
  if(T_CASES AND T_MAY_SKIP)
    message(FATAL_ERROR "${T_NAME}: with CASES every case is an entry of its own already; drop MAY_SKIP")
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES AUTOMOC ON AUTORCC ON)
  target_link_libraries(${T_NAME} PRIVATE Qt5::Test ${T_LIBS})
  set(options QTEST)
  if(T_XVFB)
    list(APPEND options XVFB)
  endif()
  foreach(case IN LISTS T_CASES T_MAY_SKIP)
    _velumo_register_test(${T_NAME}.${case} $<TARGET_FILE:${T_NAME}> ${options} ARGS ${case}
      LABELS ${T_LABELS} ENVIRONMENT ${T_ENVIRONMENT})
  endforeach()
  if(NOT T_CASES)
    _velumo_register_test(${T_NAME} $<TARGET_FILE:${T_NAME}> ${options} EXCEPT ${T_MAY_SKIP}
      LABELS ${T_LABELS} ENVIRONMENT ${T_ENVIRONMENT})
  endif()
endfunction()

# Benchmarks are built like programs; CTest runs each once with --smoke (a tiny count) so they keep
# building and running. Their figures come from scripts/bench, never from a timed test.
function(velumo_add_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  set_target_properties(${B_NAME} PROPERTIES AUTOMOC ON)
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS})
  if(BUILD_TESTING)
    _velumo_register_test(bench.${B_NAME} $<TARGET_FILE:${B_NAME}> ARGS --smoke LABELS bench-smoke)
  endif()
endfunction()
