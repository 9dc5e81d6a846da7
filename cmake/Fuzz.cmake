# The fuzz targets. With QUILLFEN_FUZZ (the "fuzz" preset, clang) each links libFuzzer and runs for as long as
# it is asked to; in the other presets each links a driver that replays its committed corpus once, as a test.
set(QUILLFEN_FUZZ_TARGETS PieceStream Messages Documents Tables SaveFiles FileTables LocalServer)

add_library(fuzzsupport STATIC ${PROJECT_SOURCE_DIR}/Tests/Fuzz/FuzzSupport.cpp)
target_link_libraries(fuzzsupport PUBLIC engine)
quillfen_sanitize(fuzzsupport)

add_custom_target(fuzz)
foreach(name ${QUILLFEN_FUZZ_TARGETS})
    string(TOLOWER ${name} lower)
    set(target fuzz-${lower})
    add_executable(${target} ${PROJECT_SOURCE_DIR}/Tests/Fuzz/${name}Fuzz.cpp)
    target_link_libraries(${target} PRIVATE fuzzsupport localserver)
    quillfen_sanitize(${target})
    add_dependencies(fuzz ${target})
    if(QUILLFEN_FUZZ)
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    else()
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/Tests/Fuzz/Replay.cpp)
        add_test(NAME Fuzz.${name}
            COMMAND ${target} ${PROJECT_SOURCE_DIR}/Tests/Fuzz/corpus/${lower})
        set_tests_properties(Fuzz.${name} PROPERTIES LABELS fuzz TIMEOUT 300)
    endif()
endforeach()
# The server's rules read the compiled package.
add_dependencies(fuzz-localserver content)

# Writes the seed corpus anew: `fuzz-seeds Tests/Fuzz/corpus`.
add_executable(fuzz-seeds ${PROJECT_SOURCE_DIR}/Tests/Fuzz/SeedWriter.cpp)
target_link_libraries(fuzz-seeds PRIVATE fuzzsupport localserver)
quillfen_sanitize(fuzz-seeds)
add_dependencies(fuzz-seeds content)
add_dependencies(fuzz fuzz-seeds)
