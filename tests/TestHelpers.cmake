# seaside_add_test(name SOURCES a.cpp b.cpp LIBS lib...): one GoogleTest program with CTest entries.
function(seaside_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    SEASIDE_ASSET_ROOT="${SEASIDE_ASSET_ROOT}"
    SEASIDE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    SEASIDE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # NO_PRETTY_VALUES: a parameterised test is named by its generator's name (or index), not by
  # the bytes of its parameter.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endfunction()
