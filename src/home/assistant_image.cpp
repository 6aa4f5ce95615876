#include "home/assistant_image.h"

#include "core/not_built.h"

int AssistantImage::GetAssistantId() {
  NotBuilt("assistant");
  return -1;
}
