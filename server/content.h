#pragma once

#include <string>

#include "api/status_code.h"
#include "tools/catalog/catalog.h"

namespace server {

class Request;

// What the server hands out, with its dates counted from the first start of the server's home.
catalog::Catalog& Content();
// The text of a key in a language of the languages table, English where it has none.
std::string TextIn(int language_id, const std::string& key);
// The version of a table that the caller's language gets now. Refuses a name that is no downloaded table.
int TableVersion(Request& request, const std::string& table);
// Refuses with `refusal` unless every table of the request's "master_versions" is at the version the caller gets now.
void RequireMasterVersions(Request& request, Network::StatusCode refusal);

}  // namespace server
