# Deployment values. Each becomes a constant of the generated BuildSettings.h.
set(QUILLFEN_TEXT_LANGUAGE en CACHE STRING "The language of the texts and word pictures: en or th")
set_property(CACHE QUILLFEN_TEXT_LANGUAGE PROPERTY STRINGS en th)
set(QUILLFEN_UPDATE_ADDRESS http://127.0.0.1:8080/DerivEzudud CACHE STRING
    "The update server that the game asks when it is given no other")

configure_file(cmake/BuildSettings.h.in generated/BuildSettings.h @ONLY)
