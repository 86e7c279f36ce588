if(TARGET hostsim)
  commonui_add_bench(bench_gift bench_gift.cpp)
  target_link_libraries(bench_gift PRIVATE CommonUI_objects hostsim)
endif()
