#pragma once

#include <string>

// The one way into the game, for `kelo`, `kelo-drive` and tests.
namespace Game {

// Reads the settings file (the server's "client.json") and chooses the folder for all that the game stores; an empty
// home means the default one. Throws, with a line that can be shown as it is, when a setting is missing.
void Configure(const std::string& home, const std::string& settings_file);

// Loads the root scene, which goes on to the title as frames are stepped.
void Boot();

// Makes the scenes known to the engine. Boot does so too; this is for tests that leave the root scene out.
void RegisterScenes();

}  // namespace Game
