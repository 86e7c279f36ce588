if(TARGET hostsim)
  commonui_add_bench(bench_idle bench_idle.cpp)
  target_link_libraries(bench_idle PRIVATE CommonUI_objects hostsim)
endif()
