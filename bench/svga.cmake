# Hand-over of animation requests to the stand-in player service.
if(TARGET svga-service)
  commonui_add_bench(bench_svga bench_svga.cpp)
  target_link_libraries(bench_svga PRIVATE CommonUI_objects)
  add_dependencies(bench_svga svga-service)
  target_compile_definitions(bench_svga PRIVATE SVGA_SERVICE_PATH="$<TARGET_FILE:svga-service>")
endif()
