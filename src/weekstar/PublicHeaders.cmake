list(APPEND COMMONUI_PUBLIC_HEADERS weekstar/CWeekStarPanel.h weekstar/CWeekStarDlg.h)

# The INI reader is plain C++17 with no Qt: the fuzzer's replay, the benchmarks and
# the reader's own tests link this small library alone. CommonUI compiles the same
# source among its own.
if(NOT TARGET commonui_inifile)
  add_library(commonui_inifile STATIC
    ${CMAKE_CURRENT_LIST_DIR}/CIniFile.cpp ${CMAKE_CURRENT_LIST_DIR}/CIniFile.h)
  target_include_directories(commonui_inifile PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_LIST_DIR}/..>)
  commonui_warnings(commonui_inifile)
endif()
