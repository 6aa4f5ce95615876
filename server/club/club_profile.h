#pragma once

#include "server/framework/request.h"

namespace server {

// Takes the names, the hometown and the nationality that the request gives, refusing what the tables do not allow.
void UpdateProfile(Request& request);

}  // namespace server
