# The Java side: one archive in the package, and so installed with it.
set(QUILLFEN_JAR ${QUILLFEN_PACKAGE}/java/quillfen.jar)

# quillfen_jar(target folder archive [archive that it uses])
function(quillfen_jar target folder archive)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.java)
    set(classes ${CMAKE_BINARY_DIR}/java/${target})
    cmake_path(GET archive PARENT_PATH archive_folder)
    # Texts are joined inline, which spares the interpreter some hundredths of a second at the first one.
    # Without compression the machine needs no inflater, whose buffers the leak check would report.
    add_custom_command(OUTPUT ${archive}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${classes} ${archive_folder}
        COMMAND ${QUILLFEN_JAVAC} -J-XX:TieredStopAtLevel=1 -J-XX:+UseSerialGC -encoding UTF-8 -Xlint:all
                -Werror -XDstringConcat=inline -cp "${classes}:${ARGN}" -d ${classes} ${sources}
        COMMAND ${QUILLFEN_JDK_HOME}/bin/jar --create --no-compress --file ${archive} -C ${classes} .
        DEPENDS ${sources} ${ARGN}
        COMMENT "Compiling ${folder}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${archive})
endfunction()

quillfen_jar(java Desktop/java ${QUILLFEN_JAR})
