# Warning flags and sanitizers shared by every target of the project; warnings become errors with
# CMAKE_COMPILE_WARNING_AS_ERROR (the dev, asan and windows presets set it).
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
                    -Woverloaded-virtual -Wimplicit-fallthrough)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports std::string copies as overlapping at -O3 (bug 105329): a false alarm.
  add_compile_options(-Wno-restrict)
endif()
if(TESSIVANE_SANITIZE)
  add_compile_options(-fsanitize=${TESSIVANE_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${TESSIVANE_SANITIZE})
endif()

# tessivane_add_test(NAME SOURCES... LIBS ...): one GoogleTest executable per layer.
function(tessivane_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  # GoogleTest's and GoogleMock's headers are most of what a test file costs to compile: parsed
  # once per program instead of once per file.
  if(TESSIVANE_PCH)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <filesystem> <string> <vector>)
  endif()
  if(NOT ARG_ENV)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  if(CMAKE_CROSSCOMPILING)
    # Under Wine every program start costs a process of its own: one test per program, not per case.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENV}")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${ARG_ENV}")
  endif()
endfunction()
