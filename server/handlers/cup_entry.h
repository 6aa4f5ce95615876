// What the cups do when a club enters one with a deck.
#pragma once

#include "platform/base/json.h"
#include "server/framework/hooks.h"

namespace server {

class Request;

// A club has entered a normal or regulation cup (its kind and schedule): the campaign rewards that the entry reaches
// are added to `campaigns`, as the entry's reply says them.
using OnCupEntered = Hook<struct CupEntered, Request&, int, int, platform::Json&>;

}  // namespace server
