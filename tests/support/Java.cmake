# Java side of JVM tests (see JavaProcess.h).
#
# seaside_java_classes(<target> OUTPUT_DIR <dir> SOURCES <a.java>...): compiles the sources
#   into <dir> at build time; make the test depend on <target> and pass <dir> as class path.
# seaside_java_runtime(<test target>): defines SEASIDE_JAVA and, in a sanitizer build,
#   SEASIDE_ASAN_RUNTIME for JavaProcess.cpp.
if(DEFINED JAVA_HOME AND EXISTS ${JAVA_HOME}/bin/javac)
  set(SEASIDE_JDK_BIN ${JAVA_HOME}/bin)
elseif(DEFINED ENV{JAVA_HOME})
  set(SEASIDE_JDK_BIN $ENV{JAVA_HOME}/bin)
endif()
find_program(SEASIDE_JAVAC javac HINTS ${SEASIDE_JDK_BIN} REQUIRED)
find_program(SEASIDE_JAVA java HINTS ${SEASIDE_JDK_BIN} REQUIRED)

function(seaside_java_classes target)
  cmake_parse_arguments(J "" "OUTPUT_DIR" "SOURCES" ${ARGN})
  set(stamp ${J_OUTPUT_DIR}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${J_OUTPUT_DIR}
    COMMAND ${SEASIDE_JAVAC} -encoding UTF-8 -Xlint:all -Werror -d ${J_OUTPUT_DIR} ${J_SOURCES}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${J_SOURCES}
    COMMENT "javac ${target}"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${stamp})
endfunction()

function(seaside_java_runtime target)
  target_compile_definitions(${target} PRIVATE SEASIDE_JAVA="${SEASIDE_JAVA}")
  if(SEASIDE_SANITIZE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
      OUTPUT_VARIABLE asan OUTPUT_STRIP_TRAILING_WHITESPACE)
    target_compile_definitions(${target} PRIVATE SEASIDE_ASAN_RUNTIME="${asan}")
  endif()
endfunction()
