# The benchmark, which drives the game with the tests' offscreen engine. It is built in every preset; the
# tests only prove that it prints every figure.
include(cmake/TestSupport.cmake)

quillfen_sources(bench_sources Tests/Bench)
add_executable(quillfen-bench Tests/Bench/main.cpp ${bench_sources} Tests/LocalServer/RawClient.cpp)
target_link_libraries(quillfen-bench PRIVATE gametestsupport desktop localserver PkgConfig::Media PkgConfig::HttpServer)
add_dependencies(quillfen-bench content java quillfen-server)
quillfen_sanitize(quillfen-bench)

if(BUILD_TESTING)
    add_test(NAME Bench.PrintsEveryFigure
        COMMAND ${CMAKE_COMMAND} -DBENCH=$<TARGET_FILE:quillfen-bench>
                -P ${CMAKE_SOURCE_DIR}/Tests/Bench/prints-every-figure.cmake)
    set_tests_properties(Bench.PrintsEveryFigure PROPERTIES LABELS bench TIMEOUT 600)
endif()
