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
  set(env "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  if(COMMONUI_SANITIZE)
    # Leaks inside Qt's own plugins and libraries are not ours: the suppressions
    # file names each one with what it hides.
    list(APPEND env "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
                    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
  if(COMMONUI_TSAN)
    # Qt's own libraries are not built with the checker: the memory its code touches
    # (its event queue, say, guarded by its own futex-based locks) is left out of the
    # race search, while its thread, mutex and condition calls still order ours.
    # Our objects handed over through Qt's event queue carry hand-over marks
    # (base/HandOver.h).
    list(APPEND env "TSAN_OPTIONS=ignore_noninstrumented_modules=1:halt_on_error=1:second_deadlock_stack=1")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()

# Installed headers are included as <CommonUI/<relpath>> everywhere a host sees them,
# so that a host needs nothing but -I<prefix>/include. In the build tree the same
# names resolve through forwarding headers under <build>/include/CommonUI.
#   commonui_public_headers(BASE <dir the relpaths start from> HEADERS <relpath> ...)
function(commonui_public_headers)
  cmake_parse_arguments(H "" "BASE" "HEADERS" ${ARGN})
  foreach(item ${H_HEADERS})
    # "<path under BASE>" or "<path under BASE>=<path under include/CommonUI>"
    string(REPLACE "=" ";" item "${item}")
    list(GET item 0 from)
    list(GET item -1 rel)
    set(source "${H_BASE}/${from}")
    set(forward "${CMAKE_BINARY_DIR}/include/CommonUI/${rel}")
    set(content "#include \"${source}\"\n")
    set(old "")
    if(EXISTS "${forward}")
      file(READ "${forward}" old)
    endif()
    if(NOT old STREQUAL content)
      file(WRITE "${forward}" "${content}")
    endif()
    get_filename_component(dir "${rel}" DIRECTORY)
    install(FILES "${source}" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/CommonUI/${dir}")
    set_property(GLOBAL APPEND PROPERTY COMMONUI_INSTALLED_HEADERS "${source}")
  endforeach()
endfunction()

# Where generated headers that hosts include (export macros, the umbrella) go.
set(COMMONUI_GENERATED_INCLUDE "${CMAKE_BINARY_DIR}/include/CommonUI")
