/*
 * Holds one static link object together with its mask; both are created as a pair and destroyed as
 * a pair.
 */
#include "title/sns_next.h"

#include <utility>

#include "core/game_hooks.h"
#include "platform/scene/layout.h"

void SNSNext::CreateInstance() {
  DeleteInstance();
  m_maskCanvas = platform::Instantiate("Common/SnsConnect/SnsMask_Canvas");
  m_instance = Node::Create("SNSNext")->Add<SNSNext>();
}

Ref<SNSNext> SNSNext::Instance() {
  if (!m_instance) CreateInstance();
  return m_instance;
}

void SNSNext::DeleteInstance() {
  if (m_maskCanvas) std::exchange(m_maskCanvas, nullptr)->Destroy();
  if (m_instance) std::exchange(m_instance, nullptr)->node()->Destroy();
}

void SNSNext::ShowMask(bool shown) {
  // An object that has been replaced must not switch the mask of its successor.
  if (m_maskCanvas && m_instance == this) m_maskCanvas->SetActive(shown);
}

HOOK(GameHooks::OnErrorLeftForTitle) {
  if (SNSNext::IsInstance()) SNSNext::DeleteInstance();
}
