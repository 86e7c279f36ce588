# Installs the build tree into a scratch prefix, then builds and runs an outside project
# against it twice: with find_package(CommonUI), and with nothing but the flags of
# `pkg-config --cflags --libs commonui`.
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
  message(STATUS "${out}")
  set(run_output "${out}" PARENT_SCOPE)
endfunction()
set(prefix "${WORK_DIR}/prefix")
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")
# A sanitizer build of the library needs its users built the same way.
run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${prefix}" "-DCOMMONUI_PREFIX=${prefix}" -DCMAKE_BUILD_TYPE=Release
    "-DCMAKE_CXX_FLAGS=${CONSUMER_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${CONSUMER_FLAGS}")
run(${CMAKE_COMMAND} --build "${WORK_DIR}/build")
run(${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${WORK_DIR}/build/consumer")

# pkg-config: the same host, compiled by hand.
file(GLOB_RECURSE pc_file "${prefix}/*/commonui.pc")
if(NOT pc_file)
  message(FATAL_ERROR "commonui.pc is not installed")
endif()
get_filename_component(pc_dir "${pc_file}" DIRECTORY)
get_filename_component(lib_dir "${pc_dir}" DIRECTORY)
run(${CMAKE_COMMAND} -E env "PKG_CONFIG_PATH=${pc_dir}" pkg-config --cflags --libs commonui)
separate_arguments(pc_flags UNIX_COMMAND "${run_output}")
separate_arguments(extra UNIX_COMMAND "${CONSUMER_FLAGS}")
find_program(cxx NAMES c++ g++ clang++ REQUIRED)
run(${cxx} -std=c++17 -fPIC ${extra} "${SOURCE_DIR}/main.cpp" -o "${WORK_DIR}/consumer-pkgconfig" ${pc_flags})
run(${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "LD_LIBRARY_PATH=${lib_dir}"
    "${WORK_DIR}/consumer-pkgconfig")
