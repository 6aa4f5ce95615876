#pragma once

#include <cstdint>

// The API's commands as a type, for the headers that keep or pass one and name no member: a file that names a command
// (Command::Login) includes "api/command.h", so that only those files are built again when a command is added.
namespace Network {
enum class Command : int32_t;
}
