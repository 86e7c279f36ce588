# The week-star configuration reader against QSettings on the same files.
commonui_add_bench(bench_inifile bench_inifile.cpp)
target_link_libraries(bench_inifile PRIVATE commonui_inifile Qt5::Core)
