# The content compiler, and the package that it makes of Content/.
set(QUILLFEN_PACKAGE ${CMAKE_BINARY_DIR}/share/quillfen)

# Built without sanitizers in every preset: it runs in each build, over every picture and sound.
quillfen_sources(compiler_sources Tools/ContentCompiler)
add_library(contentcompiler STATIC ${compiler_sources})
target_compile_options(contentcompiler PRIVATE -O1)
target_link_libraries(contentcompiler PUBLIC PkgConfig::Art PkgConfig::Xml Threads::Threads)

add_executable(quillfen-content Tools/ContentCompiler/main.cpp)
target_link_libraries(quillfen-content PRIVATE contentcompiler)

# The compiler keeps track of what has changed by itself.
add_custom_target(content ALL
    COMMAND quillfen-content --source ${PROJECT_SOURCE_DIR}/Content --output ${QUILLFEN_PACKAGE}
            --cache ${CMAKE_BINARY_DIR}/content-cache --language ${QUILLFEN_TEXT_LANGUAGE}
            --version ${PROJECT_VERSION} --code ${PROJECT_SOURCE_DIR}/Tools/ContentCompiler
    COMMENT "Compiling content"
    VERBATIM)

install(DIRECTORY ${QUILLFEN_PACKAGE} DESTINATION ${CMAKE_INSTALL_DATADIR})
