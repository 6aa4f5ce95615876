kelo_generator(world INPUTS ${CMAKE_SOURCE_DIR}/content/tables/nationalities.csv)
