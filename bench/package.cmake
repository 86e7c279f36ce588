if(TARGET hostsim)
  commonui_add_bench(bench_package bench_package.cpp)
  target_link_libraries(bench_package PRIVATE CommonUI_objects hostsim)
endif()
