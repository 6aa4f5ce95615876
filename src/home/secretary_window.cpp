/*
 * Runs the reward window as a small state machine that OnLateStep drives. Every batch of frames
 * goes through a pause, a fly-in and a wait for the player, and OnButtonClick then decides what
 * follows: another page, another batch or the end. SetAwardItemData, which loads the first batch,
 * has to come before SetMessage, and the button type must be known by the time the first frames
 * have landed. m_itemOffset and m_page hold how far the player has got.
 */
#include "home/secretary_window.h"

#include <algorithm>

#include "core/sound.h"
#include "home/secretary_manager.h"
#include "platform/base/text.h"
#include "platform/scene/animator.h"
#include "platform/scene/world.h"
#include "platform/ui/input.h"
#include "platform/ui/text.h"
#include "ui/controls/animation_controler.h"
#include "ui/controls/league_item_frame.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(SecretaryWindow);
REGISTER_DIALOG_KIND(SecretaryWindow, .mask = DialogMask::System, .canvas = "CanvasSecretary");

void SecretaryWindow::SetAwardItemData(std::vector<AwardItem> list) {
  m_awardDataList = std::move(list);
  m_itemOffset = 0;
  LoadBatch();
}

void SecretaryWindow::SetTitle(const std::string& title) {
  if (eTitleText) eTitleText->SetText(title);
}

void SecretaryWindow::SetMessage(const std::string& message) {
  m_messages = platform::Split(message, SecretaryManager::CODE_NEW_PAGE);
  m_page = 0;
  ShowText();
}

void SecretaryWindow::ShowText() {
  m_pageMessage = m_messages.at(m_page);
  const bool has_rewards = !m_awardDataList.empty();
  // Just one of the two texts is in use; the other is emptied and switched off. The reward list is
  // kept whole while batches are shown, so the text does not change places after the last one.
  for (const auto& [text, used] : {std::pair(eSecretaryText, !has_rewards), {eSecretaryTextItem, has_rewards}}) {
    if (!text) continue;
    text->node()->SetActive(used);
    text->SetText(used ? m_pageMessage : "");
  }
}

void SecretaryWindow::TurnTo(int page) {
  if (page >= std::ssize(m_messages)) return;
  m_page = page;
  ShowText();
  ShowDownMark();
}

// The next-page mark is the one cue of a page that waits for the player: on every page that a tap anywhere turns or
// ends, the last as well, and between the pages of a window that its OK button ends. Not before the window takes a tap.
void SecretaryWindow::ShowDownMark() {
  if (eDown) eDown->SetActive(m_state == State::TOUCH_WAIT || (m_state == State::BUTTON_WAIT && HasNextPage()));
}

void SecretaryWindow::StartAnimation() {
  m_state = State::WAIT;
  m_waitTime = ITEM_IN_WAIT;
  if (eButton) eButton->SetActive(false);
  ShowDownMark();
  for (const AnimeData& frame : m_leagueAnimeDataList) frame.mObj->SetActive(false);
}

void SecretaryWindow::LoadBatch() {
  for (const AnimeData& frame : m_leagueAnimeDataList) frame.mObj->DestroyNow();
  m_leagueAnimeDataList.clear();
  // A batch that cannot be drawn still counts as shown, or the window could never be left.
  const size_t end = std::min(m_itemOffset + ITEM_DRAW_NUM, m_awardDataList.size());
  // With 7 rewards the first batch leaves the offset at 5 and the second, of two, at 7. An empty
  // list makes no frames but still goes on to StartAnimation.
  for (; m_itemOffset < end; ++m_itemOffset) {
    if (!eLayoutPanel || !eItemFrame) continue;
    const AwardItem& award = m_awardDataList[m_itemOffset];
    const Ref<Node> frame = eItemFrame->Clone(eLayoutPanel);
    frame->SetActive(true);
    // The clone must carry an Animator and an AnimationControler itself and a LeagueItemFrame
    // among its children, since they are used without a check.
    m_leagueAnimeDataList.push_back({frame, frame->GetInChildren<LeagueItemFrame>(), frame->Get<platform::Animator>(),
                                     frame->Get<AnimationControler>()});
    m_leagueAnimeDataList.back().mLeagueItemFrame->SetData(award.target_type, award.target_value, award.cnt);
  }
  StartAnimation();
}

void SecretaryWindow::FlyIn() {
  m_state = State::ITEM_IN;
  for (const AnimeData& frame : m_leagueAnimeDataList) {
    frame.mObj->SetActive(true);
    frame.mAnim->SetEnabled(true);
    frame.mAnim->Play("ItemFrameIn");
    frame.mAnim->Advance(0);
    // Cleared after Play, so that a finish left from before cannot end ITEM_IN at once.
    frame.mAnimCtrl->m_IsFinish = false;
  }
  if (!m_leagueAnimeDataList.empty()) Sound::Play(Sound::SE::ID_003);
}

void SecretaryWindow::AwaitPlayer() {
  m_state = m_buttonType == ButtonType::OK ? State::BUTTON_WAIT : State::TOUCH_WAIT;
  if (m_state == State::BUTTON_WAIT && eButton) eButton->SetActive(true);
  ShowDownMark();
}

void SecretaryWindow::OnLateStep() {
  switch (m_state) {
    case State::NONE:
      return;
    case State::WAIT:
      m_waitTime -= platform::Time::RealDelta();
      if (m_waitTime <= 0) FlyIn();
      return;
    case State::ITEM_IN:
      // With no frames all_of is true, so a window without rewards waits for the player one step
      // after FlyIn.
      if (std::ranges::all_of(m_leagueAnimeDataList,
                              [](const AnimeData& frame) { return frame.mAnimCtrl->m_IsFinish; }))
        AwaitPlayer();
      return;
    case State::TOUCH_WAIT:
      // Returns before the back key is looked at, so one step advances the window once at most.
      if (platform::Input::PointerPressed()) return OnButtonClick();
      [[fallthrough]];
    case State::BUTTON_WAIT:
      return OnBackKey([this] { OnButtonClick(); });
  }
}

void SecretaryWindow::OnButtonClick() {
  Sound::PlayDecideSE();
  // Three pages and 7 rewards take four advances: two turn the pages, the third loads the last 2
  // rewards, the fourth ends the window.
  if (HasNextPage()) return TurnTo(m_page + 1);
  if (m_itemOffset < m_awardDataList.size()) return LoadBatch();
  // The callback runs from a copy, which stays whole if it sets another callback or the window
  // goes away during the call.
  m_endCallback ? Callback{m_endCallback}() : Close();
}

Ref<Node> DialogManager::CallSecretaryWindowDialog(const std::string& title, const std::string& message,
                                                   SecretaryWindow::ButtonType buttonType,
                                                   const std::vector<AwardItem>& list, Dialog::Callback callback) {
  const auto dialog = CreateDialog<SecretaryWindow>(CallType::SecretaryWindow, "Common/Dialog/SecretaryWindow");
  dialog->SetButtonType(buttonType);
  dialog->SetAwardItemData(list);
  dialog->SetTitle(title);
  dialog->SetMessage(message);
  dialog->StartAnimation();
  return StartDialog(CallType::SecretaryWindow, dialog, std::move(callback));
}
