# Every .cpp below the given folders, but for the entry points.
function(quillfen_sources result)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(quillfen_sanitize target)
    if(QUILLFEN_SANITIZERS)
        target_compile_options(${target} PRIVATE -fsanitize=${QUILLFEN_SANITIZERS}
            -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
        target_link_options(${target} PUBLIC -fsanitize=${QUILLFEN_SANITIZERS})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
            target_link_options(${target} PRIVATE
                LINKER:--export-dynamic-symbol=__asan_default_options
                LINKER:--export-dynamic-symbol=__lsan_default_suppressions
                LINKER:--export-dynamic-symbol=__tsan_default_suppressions)
        endif()
    endif()
endfunction()

# quillfen_library(name folder...)
function(quillfen_library name)
    quillfen_sources(sources ${ARGN})
    add_library(${name} STATIC ${sources})
    quillfen_sanitize(${name})
endfunction()

# quillfen_program(name folder library...): an installed program, entered at the folder's main.cpp.
function(quillfen_program name folder)
    add_executable(${name} ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} content)
    quillfen_sanitize(${name})
    install(TARGETS ${name})
endfunction()
