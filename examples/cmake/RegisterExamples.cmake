# Registers the examples as tests of the CommonUI build (included from
# tests/CMakeLists.txt). examples_installed_build installs this build into a scratch
# prefix and builds the examples against it, once; each examples_installed_<run>
# then runs one example headless. `ctest -R examples_installed` runs them all.
set(EXAMPLES_WORK_DIR ${CMAKE_BINARY_DIR}/examples-check)
set(examples_env
  "QT_QPA_PLATFORM=offscreen"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0")
add_test(NAME examples_installed_build
  COMMAND ${CMAKE_COMMAND}
    -DBUILD_DIR=${CMAKE_BINARY_DIR}
    -DSOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}/..
    -DWORK_DIR=${EXAMPLES_WORK_DIR}
    -DGENERATOR=${CMAKE_GENERATOR}
    "-DEXAMPLE_FLAGS=$<$<BOOL:${COMMONUI_SANITIZE}>:-fsanitize=address,undefined>$<$<BOOL:${COMMONUI_TSAN}>:-fsanitize=thread>"
    -P ${CMAKE_CURRENT_LIST_DIR}/BuildExamples.cmake)
set_tests_properties(examples_installed_build PROPERTIES
  FIXTURES_SETUP commonui_examples TIMEOUT 900 ENVIRONMENT "${examples_env}")

# One run per entry: the program, then its arguments.
set(example_runs "gift-send room" "gift-send private" backpack emoticons lucky-fortune-weekstar svga-player)
foreach(example_run ${example_runs})
  separate_arguments(example_args UNIX_COMMAND "${example_run}")
  list(GET example_args 0 example_program)
  list(REMOVE_AT example_args 0)
  string(REPLACE " " "_" example_name "${example_run}")
  # Through `cmake -E env`: the program exists only once examples_installed_build ran.
  add_test(NAME examples_installed_${example_name}
    COMMAND ${CMAKE_COMMAND} -E env ${EXAMPLES_WORK_DIR}/build/${example_program} ${example_args})
  # 77: the example cannot run here (the player service is not installed) and says why.
  # The controller finds the player service beside the program or on the PATH.
  set_tests_properties(examples_installed_${example_name} PROPERTIES
    FIXTURES_REQUIRED commonui_examples TIMEOUT 120 SKIP_RETURN_CODE 77
    ENVIRONMENT "${examples_env};PATH=${EXAMPLES_WORK_DIR}/prefix/bin:$ENV{PATH}")
endforeach()
