include(cmake/TestSupport.cmake)
quillfen_jar(testjava Tests/Support/java ${CMAKE_BINARY_DIR}/java/test-controls.jar ${QUILLFEN_JAR})
add_dependencies(testjava java)

# A developer's tool, which shares the tests' offscreen engine.
add_executable(quillfen-preview Tools/Preview/main.cpp Tools/Preview/Subject.cpp)
target_link_libraries(quillfen-preview PRIVATE testsupport flash)
add_dependencies(quillfen-preview content)
quillfen_sanitize(quillfen-preview)

# quillfen_tests(Folder library...): Tests/Folder becomes folder_tests, labelled "folder". CTest runs each
# test in a process of its own, so none sees the singletons that another left behind.
function(quillfen_tests folder)
    string(TOLOWER ${folder} label)
    quillfen_sources(sources Tests/${folder})
    add_executable(${label}_tests ${sources})
    target_link_libraries(${label}_tests PRIVATE testsupport ${ARGN} GTest::gmock GTest::gtest_main)
    quillfen_sanitize(${label}_tests)
    if(NOT folder MATCHES "^(Engine|ZQLib)$")
        add_dependencies(${label}_tests content testjava)
    endif()
    gtest_discover_tests(${label}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
        PROPERTIES LABELS ${label} TIMEOUT 600)
endfunction()

quillfen_tests(Engine PkgConfig::Media)
quillfen_tests(ZQLib zqlib)
quillfen_tests(Flash flash)
quillfen_tests(Tools contentcompiler flash)
foreach(folder DataBase Toolkit Server Game Platform Screens FrontEnd LocalServer Desktop Journeys)
    quillfen_tests(${folder} gametestsupport desktop localserver)
endforeach()
add_dependencies(desktop_tests quillfen quillfen-server)
target_compile_definitions(desktop_tests PRIVATE QUILLFEN_DESKTOP_TESTS="${PROJECT_SOURCE_DIR}/Tests/Desktop/")
# The country map's test sets the stage names in the language that the package was not built for.
target_link_libraries(frontend_tests PRIVATE contentcompiler)
target_compile_definitions(frontend_tests PRIVATE QUILLFEN_CONTENT_SOURCE="${PROJECT_SOURCE_DIR}/Content/"
                                                  QUILLFEN_TEXT_LANGUAGE="${QUILLFEN_TEXT_LANGUAGE}")
add_dependencies(localserver_tests quillfen-server)
target_link_libraries(localserver_tests PRIVATE PkgConfig::HttpServer PkgConfig::Zip)

add_dependencies(journeys_tests quillfen quillfen-server)
add_test(NAME RealWindow.IsClickedThroughToTheLogIn
    COMMAND ${CMAKE_SOURCE_DIR}/Tests/Journeys/real-window $<TARGET_FILE:quillfen>)
set_tests_properties(RealWindow.IsClickedThroughToTheLogIn PROPERTIES LABELS journeys TIMEOUT 600)
