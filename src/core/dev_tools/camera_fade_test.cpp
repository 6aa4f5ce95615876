/*
 * On waking, hangs a grey image of zero alpha under its own node, textured with fadeTexture, at a
 * large z.
 */
#include "core/dev_tools/camera_fade_test.h"

#include "platform/ui/raw_image.h"

REGISTER_COMPONENT(cameraFadeTest);

void cameraFadeTest::OnWake() {
  const Ref<Node> overlay = Node::Create("CameraFade", node());
  overlay->SetPosition({0.5f, 0.5f, 999999});
  const Ref<platform::RawImage> image = overlay->Add<platform::RawImage>();
  image->texture = fadeTexture;
  image->color = {0.5f, 0.5f, 0.5f, 0};
}
