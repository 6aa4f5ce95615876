// All that a file of handlers needs from the server.
#pragma once

#include "server/club/club.h"
#include "server/framework/environment.h"
#include "server/framework/hooks.h"
#include "server/framework/refusal.h"
#include "server/framework/registry.h"
#include "server/framework/request.h"
