# The fortune and task strip: CPU time of the winner marquee, shown and hidden,
# against the same strip without a winner.
if(TARGET hostsim)
  find_package(Qt5 5.15 REQUIRED COMPONENTS Test)
  commonui_add_bench(bench_fortune bench_fortune.cpp)
  target_link_libraries(bench_fortune PRIVATE CommonUI_objects hostsim Qt5::Test)
endif()
