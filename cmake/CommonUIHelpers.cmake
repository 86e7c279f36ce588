# Warnings are errors in our own targets; Qt's headers come in as system
# headers through the imported targets and stay out of it.
function(commonui_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  elseif(MSVC)
    target_compile_options(${target} PRIVATE /W4 /WX)
  endif()
  target_compile_definitions(${target} PRIVATE QT_DEPRECATED_WARNINGS)
endfunction()

# A QtTest executable registered in ctest, run headless.
#   commonui_add_test(tst_name SOURCES a.cpp ... LIBS lib ...)
function(commonui_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test commonui_testsupport ${T_LIBS})
  commonui_warnings(${name})
  add_test(NAME ${name} COMMAND ${name} -platform offscreen)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 300)
endfunction()
