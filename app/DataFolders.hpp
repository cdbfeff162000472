#pragma once
#include <string>

/// Where the game finds its files.
namespace DataFolders {

/// Content, clips and fonts: `chosen` when given, else the installed folder next to the program
/// (../share/quellmoor), else the build's data folder. Empty when none holds the content.
std::string Resources(const std::string& chosen, const char* argv0);
/// The player's folder for the save file and screenshots: `chosen` when given, else
/// $XDG_DATA_HOME/quellmoor, else ~/.local/share/quellmoor. Created when missing; empty (with `error`)
/// when it cannot be.
std::string Player(const std::string& chosen, std::string& error);

}  // namespace DataFolders
