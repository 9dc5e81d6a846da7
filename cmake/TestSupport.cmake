# The offscreen engine and the game's fixtures, which the tests and the benchmark share.
include_guard(GLOBAL)
find_package(GTest REQUIRED)
include(GoogleTest)

quillfen_library(testsupport Tests/Support)
target_link_libraries(testsupport PUBLIC engine GTest::gtest PRIVATE PkgConfig::HttpServer)

# The fixture for screens is a library of its own, so that tests of the lower layers need none of the game.
quillfen_sources(game_support Tests/Support/Game)
get_target_property(engine_support testsupport SOURCES)
list(REMOVE_ITEM engine_support ${game_support})
set_target_properties(testsupport PROPERTIES SOURCES "${engine_support}")
quillfen_library(gametestsupport Tests/Support/Game)
target_link_libraries(gametestsupport PUBLIC testsupport game)

