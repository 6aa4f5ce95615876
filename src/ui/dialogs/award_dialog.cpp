/*
 * Runs the award list as a state machine stepped by OnStep. AddParam adds a row for each award and
 * queues the ids of new footballers; OnStart enters In. From there each queued footballer goes
 * through NewPlayer and NewPlayerWait and back to In, with the window hidden, until ShowList
 * enters Normal and accepts input. A button then moves it to Out, and the next step finishes the
 * dialog with the stored result. The reveal itself runs in a separate scene, which the dialog
 * loads, activates and finally deletes.
 */
#include "ui/dialogs/award_dialog.h"

#include <algorithm>
#include <stdexcept>

#include "core/scene_changer.h"
#include "core/sound.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/format.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_panel.h"
#include "ui/fader.h"

REGISTER_COMPONENT(AwardDialog);
REGISTER_DIALOG_KIND(Award, .mask = DialogMask::Back, .canvas = "CanvasBackDialog");

namespace {

constexpr SceneName kRevealScene = SceneName::SCOUT_DIRECTOR_CONTROLLER;
constexpr size_t kRowsInView = 3;

}  // namespace

void AwardDialog::SetButtonType(ButtonType type) {
  buttonType = type;
  UpdateButtonType();
}

void AwardDialog::UpdateButtonType() {
  eButtonOk->SetActive(buttonType == ButtonType::Ok || buttonType == ButtonType::OkClose);
  eButtonClose->SetActive(buttonType == ButtonType::OkClose);
}

void AwardDialog::SetTitle(const std::string& title) { eTitleText->SetText(title); }

void AwardDialog::AddParam(const AwardParam& param, const std::shared_ptr<AwardSubInfo>& sub_info) {
  // The row is added before the check for a new footballer, so revealed footballers also appear in
  // the list.
  AddObjectPrefab(ePanelPrefab)->Get<AwardPanel>()->SetParam(param, sub_info);
  if (param.is_new_footballer == 0) return;
  mNewFootballerIdList.push_back(AwardFootballerId(param));
  // The scene is requested only for the first new footballer. Three awards with two new
  // footballers give three rows, two queued ids and one load here.
  if (mIsScoutDirector) return;
  mIsScoutDirector = true;
  SceneChanger::Instance()->SceneLoad(kRevealScene);
  SetWindowEnabled(false);
}

Ref<Node> AwardDialog::AddObjectPrefab(const Ref<Node>& prefab) {
  const Ref<Node> object = prefab->Clone();
  AddObject(object);
  return object;
}

void AwardDialog::AddObject(const Ref<Node>& object) {
  object->SetParent(eContentsPanel);
  objectList.push_back(object);
  // Three rows fit without scrolling; from the fourth on, scrolling and its bar are on.
  eScroll->vertical = objectList.size() > kRowsInView;
  eScrollbar->node()->SetActive(eScroll->vertical);
}

Ref<Node> AwardDialog::GetButton(Result result) const {
  if (result == Result::Ok) return eButtonOk;
  if (result == Result::Close) return eButtonClose;
  // Reached for Kind, or for a number cast to Result that names no button.
  throw std::runtime_error(platform::Format("wrong button idnt={0}", result));
}

void AwardDialog::SetResult(int result) {
  mResult = result;
  // The dialog is not finished here: OnStep sees Out on its next call and passes mResult to
  // Finish.
  state = Status::Out;
  AnimatePanels("AwardPanelOut");
  mDirector = nullptr;
}

void AwardDialog::OnStart() {
  Dialog::OnStart();
  state = Status::In;
  AnimatePanels("AwardPanelIn");
  eTextAward->SetText(mTitleText);
  eTextListName->SetText(TextDataManager::Change("MSG_RESULT_D_GETAWARD_HEADLINE"));
  FitList();
  // With footballers waiting the window stays hidden, and ShowList brings it back.
  SetWindowEnabled(mNewFootballerIdList.empty());
}

// A short list takes only the room of its rows, so that the window holds no empty band above its button.
void AwardDialog::FitList() {
  const Ref<Node> list = eScroll ? eScroll->node() : nullptr;
  if (!list || !eContentsPanel) return;
  // The layout's height is kept once, because SetSize below overwrites it. With a layout height of
  // 300 and rows of 120 the list shrinks to 120; if the rows later need 450 it can grow to 300
  // again, not just to 120.
  if (mListHeight <= 0) mListHeight = list->size().y;
  const float rows = platform::PreferredSize(eContentsPanel).y;
  if (rows <= 0 || mListHeight <= 0) return;
  list->SetSize({list->size().x, std::min(rows, mListHeight)});
}

void AwardDialog::OnStep() {
  switch (state) {
    case Status::None:
      break;
    case Status::In:
      mNewFootballerIdList.empty() ? ShowList() : StartNextReveal();
      break;
    case Status::NewPlayer:
      if (!SceneChanger::Instance()->IsActive(kRevealScene))
        SceneChanger::Instance()->SceneSetActive(kRevealScene, true);
      state = Status::NewPlayerWait;
      break;
    case Status::NewPlayerWait:
      // The end of a reveal is also polled, so a lost director or a callback that came too early
      // does not hold the dialog here. A running fade is waited out first.
      if (!mDirector || (IsFootballerRevealOver::Ask(mDirector) && !Fader::Instance()->IsFade())) DirectorCallback();
      break;
    case Status::Normal:
      if (eButtonOk->active()) OnBackKey([this] { OnButtonClickOk(); });
      break;
    case Status::Out:
      Finish(mResult);
      break;
  }
}

void AwardDialog::OnButtonClickOk() {
  // Ignores presses during reveals and a second press, since the first has already set Out.
  if (state != Status::Normal) return;
  SetResult(0);
  Sound::PlayDecideSE();
}

void AwardDialog::OnButtonClickClose() {
  if (state != Status::Normal) return;
  SetResult(0);
  Sound::PlayCancelSE();
}

void AwardDialog::AnimatePanels(const std::string& trigger) {
  for (const Ref<Node>& object : objectList) {
    if (const auto panel = object->Get<AwardPanel>()) panel->SetAnimation(trigger);
  }
}

void AwardDialog::StartNextReveal() {
  // The reveal scene unloads itself when it is deactivated, so each footballer may need it loaded anew.
  const Ref<SceneChanger> scenes = SceneChanger::Instance();
  // While the scene is loading, or a load has just been started, the state stays In and the next
  // step tries again. If no load could be started, the code goes on, and without a director the
  // list is shown with the remaining reveals skipped.
  if (!scenes->IsLoaded(kRevealScene) && (scenes->IsLoading(kRevealScene) || scenes->SceneLoad(kRevealScene))) return;
  const Ref<Node> root = scenes->GetScene(kRevealScene);
  mDirector = root ? FindFootballerReveal::Ask(root) : nullptr;
  if (!mDirector) return ShowList();

  const int footballer_id = mNewFootballerIdList.front();
  mNewFootballerIdList.pop_front();
  // Set before the reveal starts: DirectorCallback acts only in NewPlayerWait, so a callback made
  // during the start is ignored and the poll in OnStep notices the end instead.
  state = Status::NewPlayer;
  StartFootballerReveal::Ask(mDirector, footballer_id, Bind(&AwardDialog::DirectorCallback));
}

void AwardDialog::DirectorCallback() {
  // Both the reveal's callback and the poll in OnStep lead here. The first sets In, which turns
  // the other away; the node check covers a callback that arrives after the dialog is gone.
  if (!node() || state != Status::NewPlayerWait) return;
  SceneChanger::Instance()->SceneSetActive(kRevealScene, false);
  state = Status::In;
  if (mNewFootballerIdList.empty()) ShowList();
}

void AwardDialog::ShowList() {
  state = Status::Normal;
  FitList();
  SetWindowEnabled(true);
  // Without a requested reveal scene there is nothing to delete and the fader is left alone.
  // Clearing the flag makes the cleanup run once.
  if (!mIsScoutDirector) return;
  mIsScoutDirector = false;
  SceneChanger::Instance()->DeleteScene(kRevealScene);
  if (Fader::Instance()->GetState() != FaderState::FADE_NONE) {
    Fader::Instance()->FadeStart(Fader::Type::FADE_IN, Fader::DEFAULT_FADE_TIME);
  }
}

Ref<Node> DialogManager::CallAwardDialog(const std::string& title, const std::string& message,
                                         const std::vector<AwardParam>& param, Dialog::Callback callback,
                                         std::shared_ptr<AwardSubInfo> sub_info) {
  const Ref<AwardDialog> dialog = CreateDialog<AwardDialog>(CallType::Award, "Common/Dialog/AwardDialog");
  dialog->SetButtonType(AwardDialog::ButtonType::Ok);
  dialog->SetTitle(title);
  dialog->mTitleText = message;
  for (const AwardParam& award : param) dialog->AddParam(award, sub_info);
  return StartDialog(CallType::Award, dialog, std::move(callback));
}

Task DialogManager::CallGetItemDialog(std::vector<std::shared_ptr<GetItem>> getItems, Dialog::Callback callback) {
  std::vector<AwardParam> entries;
  for (const auto& item : getItems) {
    if (item) entries.push_back({{item->target_type, item->target_value, item->cnt}});
  }
  if (entries.empty()) co_return;
  co_await WaitForNoDialog();
  CallAwardDialog(TextDataManager::Change("MSG_RESULT_T_TITLE"), TextDataManager::Change("MSG_RESULT_D_GETAWARD1"),
                  entries, std::move(callback));
}
