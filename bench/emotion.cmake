# The emoticon picker: loading ticks, animation while hidden, memory of cached movies.
if(TARGET hostsim)
  find_package(Qt5 5.15 REQUIRED COMPONENTS Test)
  commonui_add_bench(bench_emotion bench_emotion.cpp)
  target_link_libraries(bench_emotion PRIVATE CommonUI_objects hostsim Qt5::Test)
endif()
