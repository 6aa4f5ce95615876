/*
 * Makes references weak through a counted anchor: the object and each non-empty reference hold it,
 * and destruction only nulls the pointer inside. References thus see the loss at once, even while
 * the object's memory lives on.
 */
#include "platform/scene/ref.h"

#include <stdexcept>
#include <utility>

namespace platform {

// Shared by an object and the references to it, and freed by the last of them.
struct RefAnchor {
  Object* object;
  int holders;
};

namespace {

RefAnchor* Hold(RefAnchor* anchor) {
  if (anchor) ++anchor->holders;
  return anchor;
}

void Release(RefAnchor* anchor) {
  if (anchor && --anchor->holders == 0) delete anchor;
}

}  // namespace

Object::Object() : anchor_(new RefAnchor{this, 1}) {}

Object::~Object() {
  MarkDestroyed();
  Release(anchor_);
}

bool Object::IsDestroyed() const { return anchor_->object == nullptr; }
void Object::MarkDestroyed() { anchor_->object = nullptr; }

RefBase::RefBase(const Object* object) : anchor_(object ? Hold(object->anchor_) : nullptr) {}
RefBase::RefBase(const RefBase& other) : anchor_(Hold(other.anchor_)) {}
RefBase::~RefBase() { Release(anchor_); }

RefBase& RefBase::operator=(const RefBase& other) {
  // Holds the new anchor before releasing the old: in a self-assignment by the last holder,
  // releasing first would free the anchor still in use.
  Release(std::exchange(anchor_, Hold(other.anchor_)));
  return *this;
}

Object* RefBase::object() const { return anchor_ ? anchor_->object : nullptr; }

Object& RefBase::Follow(const char* what) const {
  if (Object* target = object()) return *target;
  throw std::runtime_error("followed a " + TypeName(what) +
                           (anchor_ ? " whose target is destroyed" : " that is empty"));
}

}  // namespace platform
