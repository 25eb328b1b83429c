# Fuzzing the stored-record reader with libFuzzer; clang only. The reader and the record decoders
# are compiled into the target itself so they carry the fuzzer's coverage instrumentation.
#   cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DSTICKFALL_SANITIZE=ON
#   cmake --build build/fuzz --target fuzz_nrbf_reader fuzz_corpus_writer
#   build/fuzz/fuzz_nrbf_reader -max_total_time=60 tests/fuzz/corpus
# fuzz_corpus_writer FOLDER writes the seeds of tests/fuzz/corpus again after a format change.
if(CMAKE_CXX_COMPILER_ID MATCHES Clang)
  set(fuzz_warnings ${STICKFALL_WARNINGS})
  list(REMOVE_ITEM fuzz_warnings -Wshadow=local)  # a gcc spelling
  set(fuzz_record_sources
    ${CMAKE_SOURCE_DIR}/src/platform/io/nrbf_reader.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/io/nrbf_graph.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/io/nrbf_collections.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/io/nrbf_writer.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/io/date_time.cpp
    ${CMAKE_SOURCE_DIR}/src/records/replay_data_codec.cpp
    ${CMAKE_SOURCE_DIR}/src/records/replay.cpp
    ${CMAKE_SOURCE_DIR}/src/records/replay_curve.cpp
    ${CMAKE_SOURCE_DIR}/src/records/dismount_data.cpp
    ${CMAKE_SOURCE_DIR}/src/records/custom_level_codec.cpp
    ${CMAKE_SOURCE_DIR}/src/records/custom_level.cpp)

  add_executable(fuzz_nrbf_reader ${CMAKE_SOURCE_DIR}/tests/fuzz/nrbf_reader_fuzz.cpp ${fuzz_record_sources})
  target_include_directories(fuzz_nrbf_reader PRIVATE ${CMAKE_SOURCE_DIR}/src/platform ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(fuzz_nrbf_reader PRIVATE -fsanitize=fuzzer,address,undefined ${fuzz_warnings})
  target_link_options(fuzz_nrbf_reader PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_nrbf_reader PRIVATE platform_engine ICU::uc)

  add_executable(fuzz_corpus_writer ${CMAKE_SOURCE_DIR}/tests/fuzz/write_corpus.cpp ${fuzz_record_sources}
    ${CMAKE_SOURCE_DIR}/src/platform/io/atomic_file.cpp)
  target_include_directories(fuzz_corpus_writer PRIVATE ${CMAKE_SOURCE_DIR}/src/platform ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(fuzz_corpus_writer PRIVATE platform_engine ICU::uc)
endif()
