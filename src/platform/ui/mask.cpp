#include "platform/ui/mask.h"

namespace platform {

REGISTER_COMPONENT(Mask);

}  // namespace platform
