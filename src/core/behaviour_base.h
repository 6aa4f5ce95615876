#pragma once

#include "platform/scene/component.h"

// The base of list items and panels. A node is its own transform, so both accessors give the same thing.
class BehaviourBase : public platform::Component {
 public:
};
