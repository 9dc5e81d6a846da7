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

# The classes of the Java library that the Java side loads, read once at build time into an archive that the
# machine maps in place of the JDK's own. That one holds twice as many classes, and the machine writes to
# every page of it as it maps it. A JDK other than the one the archive was made with ignores it and reads its
# classes one by one.
set(QUILLFEN_CLASS_LIST ${PROJECT_SOURCE_DIR}/Desktop/java/classes.lst)
set(QUILLFEN_CLASS_ARCHIVE ${QUILLFEN_PACKAGE}/java/classes.jsa)
add_custom_command(OUTPUT ${QUILLFEN_CLASS_ARCHIVE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLFEN_PACKAGE}/java
    COMMAND ${QUILLFEN_JDK_HOME}/bin/java -Xshare:dump -Xmx32m -XX:+UseSerialGC
            -XX:SharedClassListFile=${QUILLFEN_CLASS_LIST} -XX:SharedArchiveFile=${QUILLFEN_CLASS_ARCHIVE}
    DEPENDS ${QUILLFEN_CLASS_LIST}
    COMMENT "Archiving the Java classes that the Java side loads"
    VERBATIM)
add_custom_target(java-classes DEPENDS ${QUILLFEN_CLASS_ARCHIVE})
add_dependencies(java java-classes)
