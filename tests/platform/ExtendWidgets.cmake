commonui_add_test(tst_extendwidgets SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_extendwidgets.cpp LIBS ExtendWidgets)
