#pragma once

#include <string>

#include "tools/catalog/catalog.h"

namespace server {

class Request;

// What the server hands out, with its dates counted from the server's clock.
catalog::Catalog& Content();
// The version of a table that the caller's language gets now.
int TableVersion(Request& request, const std::string& table);

}  // namespace server
