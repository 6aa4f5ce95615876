kelo_generator(world INPUTS ${CMAKE_SOURCE_DIR}/content/tables/nationalities.csv
                       ${CMAKE_SOURCE_DIR}/content/tables/areas.csv ${CMAKE_SOURCE_DIR}/content/tables/hometowns.csv
                       ${CMAKE_SOURCE_DIR}/content/tables/game_constants/club.csv
                       ${CMAKE_SOURCE_DIR}/tools/world/arena_clubs.csv)
