file(GLOB_RECURSE built_in_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/built_in_texts/*.csv
     ${CMAKE_SOURCE_DIR}/content/tables/*.csv)
kelo_generator(built_in LINK catalog game INPUTS ${built_in_sources} ${CMAKE_SOURCE_DIR}/content/settings.json)
