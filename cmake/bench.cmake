# Benchmarks: one program per source under bench/; run by hand, never timed in tests.
find_package(benchmark REQUIRED)
file(GLOB bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(src ${bench_sources})
  get_filename_component(name ${src} NAME_WE)
  add_executable(bench_${name} ${src})
  target_link_libraries(bench_${name} PRIVATE game benchmark::benchmark)
  target_compile_options(bench_${name} PRIVATE ${STICKFALL_WARNINGS})
endforeach()
