#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/tween.h"
#include "platform/ui/forward.h"

// The home screen's own buttons: the ways into a match, and the row of news, presents and achievements.
class TopBodyButton : public platform::Component {
 public:
  void OnWake() override;
  // The tiles are buttons, which tint their pictures anew at every press, release or shade: a locked tile's pictures
  // take the locked tint back after them, so that it looks locked on every visit.
  void OnLateStep() override;
  void Show();
  bool IsAnimationRunning() const;
  void UpdateLockStatus();
  void ShowBadges(int news, int presents, bool achievements);
  void SetActiveCommunityBadge(bool active) { e_CommunityBadge->SetActive(active); }
  // Leaves only the career button usable, and marks it.
  void TutorialButtonEnable() { SetTutorial(true); }

  void OnButtonClickNews();
  void OnButtonClickInfo();
  void OnButtonClickBox();
  void OnButtonClickAchievement();
  void OnButtonClickWeb();
  void OnButtonClickCarrer();
  void OnButtonClickEvent();
  void OnButtonClickArena();

 private:
  void ShowLock(const std::vector<Ref<platform::Graphic>>& images, const Ref<Node>& lock, bool locked);
  void SetTutorial(bool on);

  std::vector<Ref<platform::StoredTween>> e_ShowTween;
  Ref<Node> m_NewsWindow, m_BoxWindow, m_AchievementWindow, e_CommunityBadge;
  std::vector<Ref<platform::Graphic>> e_EventImages, arena_images;
  Ref<Node> e_EventLock, arena_lock, career_taphere;
  Ref<platform::Button> career_button;
  Color e_DefaultColor = Color::White(), e_DisableColor = Color::White().WithAlpha(0.35f);
  std::vector<Ref<platform::Button>> e_RightButtons;
  std::vector<Ref<platform::Tween>> m_run_tween;
  // The pictures of the tiles that are locked now.
  std::vector<Ref<platform::Graphic>> m_lockedImages;

  COMPONENT(TopBodyButton,
            FIELDS(e_ShowTween, m_NewsWindow, m_BoxWindow, m_AchievementWindow, e_CommunityBadge, e_EventImages,
                   e_EventLock, career_taphere, career_button, e_DefaultColor, e_DisableColor, e_RightButtons),
            OPTIONAL(arena_images, arena_lock),
            HANDLERS(OnButtonClickNews, OnButtonClickInfo, OnButtonClickBox, OnButtonClickAchievement, OnButtonClickWeb,
                     OnButtonClickCarrer, OnButtonClickEvent, OnButtonClickArena))
};
