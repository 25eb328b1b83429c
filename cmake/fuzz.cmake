# Fuzz targets, one per reader of outside data: tests/fuzz/<name>_fuzz.cpp defines the libFuzzer
# entry, tests/fuzz/corpus/<name>/ holds its seeds, written by the game's own writers
# (fuzz_corpus_writer FOLDER rewrites them after a format change).
#
# Every build replays each corpus through its target once (CTest "fuzz_corpus_<name>", seconds).
# A clang build with STICKFALL_FUZZ=ON instruments everything for libFuzzer; fuzz by hand there:
#   cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
#         -DSTICKFALL_FUZZ=ON -DSTICKFALL_SANITIZE=ON -DSTICKFALL_TESTS=OFF -DSTICKFALL_BENCH=OFF
#   cmake --build build/fuzz --target fuzz_backup
#   mkdir -p /tmp/corpus && nice -n 10 build/fuzz/fuzz_backup -max_total_time=600 -rss_limit_mb=2048 \
#         -close_fd_mask=2 /tmp/corpus tests/fuzz/corpus/backup
set(fuzz_targets backup replay level prefs template layout)
set(fuzz_dir ${CMAKE_SOURCE_DIR}/tests/fuzz)

foreach(name ${fuzz_targets})
  if(STICKFALL_FUZZ)
    add_executable(fuzz_${name} ${fuzz_dir}/${name}_fuzz.cpp)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    set(replay_args -runs=0 ${fuzz_dir}/corpus/${name})
  else()
    add_executable(fuzz_${name} ${fuzz_dir}/${name}_fuzz.cpp ${fuzz_dir}/replay_corpus.cpp)
    set(replay_args ${fuzz_dir}/corpus/${name})
  endif()
  target_link_libraries(fuzz_${name} PRIVATE game)
  target_compile_options(fuzz_${name} PRIVATE ${STICKFALL_WARNINGS})
  if(STICKFALL_TESTS)
    add_test(NAME fuzz_corpus_${name} COMMAND fuzz_${name} ${replay_args})
    set_tests_properties(fuzz_corpus_${name} PROPERTIES TIMEOUT 120
      ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null")
  endif()
endforeach()

add_executable(fuzz_corpus_writer ${fuzz_dir}/write_corpus.cpp)
target_link_libraries(fuzz_corpus_writer PRIVATE game)
target_compile_options(fuzz_corpus_writer PRIVATE ${STICKFALL_WARNINGS})
