if(TARGET hostsim)
  commonui_add_bench(bench_giftpanel bench_giftpanel.cpp)
  target_link_libraries(bench_giftpanel PRIVATE CommonUI_objects hostsim)
endif()
