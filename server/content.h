#pragma once

#include <string>

#include "tools/catalog/catalog.h"

namespace server {

class Request;

// What the server hands out, with its dates counted from the server's clock.
catalog::Catalog& Content();
// The text of a key in a language of the languages table, English where it has none.
std::string TextIn(int language_id, const std::string& key);
// The version of a table that the caller's language gets now.
int TableVersion(Request& request, const std::string& table);

}  // namespace server
