#pragma once

#include <optional>
#include <string>
#include <string_view>

// The payload, or nothing for anything but a whole container under that phrase. It is decrypted in the container's own
// memory: for a large table, paging in a second buffer costs more than the decryption.
std::optional<std::string> OpenContainer(std::string container, std::string_view passphrase);
