#pragma once

#include "tools/catalog/catalog.h"

namespace server {

// What the server hands out, with its dates counted from the server's clock.
catalog::Catalog& Content();

}  // namespace server
