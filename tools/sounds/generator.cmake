kelo_generator(sounds)
