# Parallel compiles and links bounded by the memory free when the build is configured: a sanitized
# compile of a game file takes up to about 1 GB and a test link more, and running out of memory
# kills compilers half-way instead of merely slowing the build.
cmake_host_system_information(RESULT STICKFALL_FREE_MIB QUERY AVAILABLE_PHYSICAL_MEMORY)
math(EXPR STICKFALL_COMPILE_JOBS "${STICKFALL_FREE_MIB} / 1000")
math(EXPR STICKFALL_LINK_JOBS "${STICKFALL_FREE_MIB} / 3000")
if(STICKFALL_COMPILE_JOBS LESS 2)
  set(STICKFALL_COMPILE_JOBS 2)
endif()
if(STICKFALL_LINK_JOBS LESS 1)
  set(STICKFALL_LINK_JOBS 1)
endif()
set_property(GLOBAL PROPERTY JOB_POOLS compile=${STICKFALL_COMPILE_JOBS} link=${STICKFALL_LINK_JOBS})
set(CMAKE_JOB_POOL_COMPILE compile)
set(CMAKE_JOB_POOL_LINK link)
