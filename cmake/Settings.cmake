# Deployment values. Each becomes a constant of the generated BuildSettings.h.
set(QUILLFEN_TEXT_LANGUAGE en CACHE STRING "The language of the texts and word pictures: en or th")
set_property(CACHE QUILLFEN_TEXT_LANGUAGE PROPERTY STRINGS en th)

configure_file(cmake/BuildSettings.h.in generated/BuildSettings.h @ONLY)
