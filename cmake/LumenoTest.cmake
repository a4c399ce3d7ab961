# lumeno_add_test(<name> SOURCES <files...> [LIBS <targets...>] [LABELS <labels...>]
#                 [TIMEOUT <s>] [FIXTURES <fixtures...>] [ENV <VAR=value...>]
#                 [EKRAN] [DLUGI] [ROOT <test functions...>] [OSOBNO <test functions...>])
# Builds one Qt Test executable and registers it with CTest. Every test gets
# QT_QPA_PLATFORM=offscreen from CTest, not from its code, so the same binary
# still opens real windows when a developer runs it by hand on a display.
# EKRAN runs the test instead on a real X screen of its own (Xvfb, xcb), for
# what offscreen hides: file dialogs, popups, menus, focus, font metrics.
# DLUGI marks a test that spends minutes waiting out the tester's own
# time-outs over the serial link: it runs in the normal build only. In the
# sanitizer tree it would hold one of CI's two cores for minutes for code
# that the shorter tests already run under the sanitizers; it is still built
# there on request, so the targets that name it stay valid.
# ROOT names the test functions that need root throughout (another user's
# files, the SFTP test server): they run as a test of their own,
# <name>_root, and <name> runs all the others, so that an ordinary user's run
# reports only those as skipped (see tests/support/uprawnienia.h) and the
# rest as what they are. A test that left rows out for want of privileges
# ends with exit code 77, which CTest reports as skipped.
# OSOBNO names test functions that take minutes each: every one runs as a
# test of its own, <name>_<function>, and <name> runs the rest, so that CTest
# runs them side by side instead of one program holding up the end of a run.
#
# The Qt headers every test includes are parsed once, into one precompiled
# header that all tests share: with ninety test programs that is much of the
# build's time on a two-core CI machine. Sharing needs the same flags and
# definitions in every test, hence the same Qt modules for all of them.
# GCC goes through the whole precompiled header in every compile, and with
# full debug information it writes out much of it again: with line tables
# alone (-g1) a test compiles in some two thirds of the time. A backtrace
# still names each function, file and line; a Debug build with GCC keeps
# the tests' full debug information. The sanitizer tree (clang) has line
# tables alone too, as all of that tree has (-gline-tables-only, set in
# CMakeLists.txt).
set(LUMENO_TEST_QT Qt5::Test Qt5::Widgets Qt5::SerialPort)
set(LUMENO_TEST_OPTIONS ${LUMENO_WARNINGS} -O0 $<$<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<CONFIG:Debug>>>:-g1>)
add_library(lumeno_test_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_compile_options(lumeno_test_pch PRIVATE ${LUMENO_TEST_OPTIONS})
target_link_libraries(lumeno_test_pch PRIVATE ${LUMENO_TEST_QT})
target_precompile_headers(lumeno_test_pch PRIVATE <QtTest> <QtWidgets> <QtSerialPort>)
# Nothing of these targets' own goes through moc, uic or rcc: no generator
# step, and no empty compile of its output, for them.
set_target_properties(lumeno_test_pch PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

# lumeno_srodowisko_testu(<variable> <time-out in s> <Qt platform>)
# The environment CTest gives a test program. A test that hangs is ended by
# its own watchdog (tests/support/konfiguracjatestu.cpp) a little before
# CTest's time-out, which would end it without naming the function it hung
# in: LUMENO_LIMIT_TESTU runs from the program's start, as CTest's time-out
# does. The margin covers what comes before the watchdog starts (loading Qt,
# the sanitizers' start) and the ending of what the test started. Qt's own
# deadline (QTEST_FUNCTION_TIMEOUT), a second guard should the watchdog not
# run, comes halfway between the watchdog's and CTest's: it aborts the
# program wherever it is, the watchdog's clean-up too, and it runs from the
# start of a test function, which for a test's first function is only a
# millisecond or two after the program's start. At the watchdog's own value
# it would come only that much after it, in the middle of its clean-up.
function(lumeno_srodowisko_testu wynik czas platforma)
  math(EXPR limit_ms "${czas} * 1000 - 3000 - ${czas} * 20")
  math(EXPR polowa_ms "${czas} * 500")
  if(limit_ms LESS polowa_ms)
    set(limit_ms ${polowa_ms})
  endif()
  math(EXPR termin_qt_ms "(${limit_ms} + ${czas} * 1000) / 2")
  set(env "QT_QPA_PLATFORM=${platforma};LUMENO_SOURCE_DIR=${CMAKE_SOURCE_DIR};LUMENO_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  list(APPEND env "LUMENO_LIMIT_TESTU=${limit_ms}" "QTEST_FUNCTION_TIMEOUT=${termin_qt_ms}")
  if(LUMENO_SANITIZE)
    # Qt's platform plugins (offscreen, xcb) leak their screen objects at
    # exit, so leak checking would fail every window test on Qt's account.
    list(APPEND env "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"
                    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
  set(${wynik} "${env}" PARENT_SCOPE)
endfunction()

# Linked into every test program: its own folder for Qt's settings (the file
# dialog's QtProject.conf), never the user's configuration, and the watchdog
# that names a hung test function.
add_library(lumeno_konfiguracja_testu OBJECT ${CMAKE_SOURCE_DIR}/tests/support/konfiguracjatestu.cpp)
target_compile_options(lumeno_konfiguracja_testu PRIVATE ${LUMENO_TEST_OPTIONS})
target_link_libraries(lumeno_konfiguracja_testu PRIVATE Qt5::Test)
set_target_properties(lumeno_konfiguracja_testu PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

# AUTOMOC hands moc every include path of the target, and moc then reads each
# header a test includes, Qt's whole umbrella headers among them, only to
# look for macros: a second of the build for each test program, and every
# test source comes out of moc the same without them. So the tests' moc is
# given no include paths (cmake/moctestu.sh.in). A Q_OBJECT class of a test
# must then use no macro of a header in its declaration, as none does.
get_target_property(LUMENO_MOC Qt5::moc IMPORTED_LOCATION)
configure_file(${CMAKE_SOURCE_DIR}/cmake/moctestu.sh.in ${CMAKE_BINARY_DIR}/moctestu.sh @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# lumeno_program_testu(<name> SOURCES <files...> [LIBS <targets...>])
# Builds one Qt Test executable, as lumeno_add_test does, without
# registering it with CTest.
function(lumeno_program_testu name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} $<TARGET_OBJECTS:lumeno_konfiguracja_testu>)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  target_compile_options(${name} PRIVATE ${LUMENO_TEST_OPTIONS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${LUMENO_TEST_QT} ${T_LIBS})
  target_precompile_headers(${name} REUSE_FROM lumeno_test_pch)
  set_target_properties(${name} PROPERTIES AUTOMOC_EXECUTABLE ${CMAKE_BINARY_DIR}/moctestu.sh)
  # AUTOMOC's collection file holds nothing for a test (its moc output is
  # included by the test's own source), yet with the shared header it would
  # load the whole precompiled Qt: seconds a test on a CI core, for nothing.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

function(lumeno_add_test name)
  cmake_parse_arguments(T "EKRAN;DLUGI" "TIMEOUT" "SOURCES;LIBS;LABELS;FIXTURES;ENV;ROOT;OSOBNO" ${ARGN})
  lumeno_program_testu(${name} SOURCES ${T_SOURCES} LIBS ${T_LIBS})
  if(T_DLUGI AND LUMENO_SANITIZE)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    return()
  endif()
  set(program $<TARGET_FILE:${name}>)
  set(argumenty)
  if(T_ROOT OR T_OSOBNO)
    set(program sh ${CMAKE_SOURCE_DIR}/tests/support/bezfunkcji.sh $<TARGET_FILE:${name}>)
    set(argumenty ${T_ROOT} ${T_OSOBNO})
  endif()
  set(testy ${name})
  set(ekran)
  set(platforma offscreen)
  if(T_EKRAN)
    set(ekran sh ${CMAKE_SOURCE_DIR}/tests/support/naekranie.sh)
    set(platforma xcb)
  endif()
  add_test(NAME ${name} COMMAND ${ekran} ${program} ${argumenty})
  if(T_ROOT)
    add_test(NAME ${name}_root COMMAND ${ekran} $<TARGET_FILE:${name}> ${T_ROOT})
    list(APPEND testy ${name}_root)
  endif()
  foreach(funkcja ${T_OSOBNO})
    add_test(NAME ${name}_${funkcja} COMMAND ${ekran} $<TARGET_FILE:${name}> ${funkcja})
    list(APPEND testy ${name}_${funkcja})
  endforeach()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  lumeno_srodowisko_testu(env ${T_TIMEOUT} ${platforma})
  # COST: in a fresh tree, where CTest has no times of its own yet, the
  # tests given the longest time-outs start first. They take minutes each;
  # started last, on CI's two cores they would run on alone after the rest.
  set_tests_properties(${testy} PROPERTIES
    LABELS "${T_LABELS}"
    TIMEOUT ${T_TIMEOUT}
    COST ${T_TIMEOUT}
    SKIP_RETURN_CODE 77
    ENVIRONMENT "${env};${T_ENV}")
  if(T_FIXTURES)
    set_tests_properties(${testy} PROPERTIES FIXTURES_REQUIRED "${T_FIXTURES}")
  endif()
endfunction()
