# Installs the build tree into a scratch prefix, then configures and builds the
# examples against it with find_package(CommonUI), as a host's build would.
#   cmake -DBUILD_DIR=<CommonUI build> -DSOURCE_DIR=<examples> -DWORK_DIR=<scratch>
#         -DGENERATOR=<generator> [-DEXAMPLE_FLAGS=<compile and link flags>] -P BuildExamples.cmake
# Leaves <scratch>/prefix (the install) and <scratch>/build (the example programs).
foreach(var BUILD_DIR SOURCE_DIR WORK_DIR GENERATOR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} not set")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
endfunction()
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/prefix")
# A sanitizer build of the library needs its users built the same way.
run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix" -DCMAKE_BUILD_TYPE=Release
    "-DCMAKE_CXX_FLAGS=${EXAMPLE_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${EXAMPLE_FLAGS}")
run(${CMAKE_COMMAND} --build "${WORK_DIR}/build" --parallel 2)
message(STATUS "examples built in ${WORK_DIR}/build against ${WORK_DIR}/prefix")
