/*
 * Stands in for the assistant feature: both calls report NotBuilt, and the getter answers -1.
 */
#include "home/assistant_image.h"

#include "core/not_built.h"

int AssistantImage::GetAssistantId() {
  NotBuilt("assistant");
  return -1;
}

void AssistantImage::SetAssistantId(const std::shared_ptr<UserData>&, int) { NotBuilt("secretary"); }
