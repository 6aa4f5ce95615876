/*
 * Shows footballers gaining experience and levels. The two openers on DialogManager choose between
 * a list window and a single one, and add one panel for each row. A single panel starts at the old
 * values and counts its gauge up in StepGauge, while a list row shows the final values at once and
 * waits only for its animation. The dialog's OnStep moves through In, Wait, Normal and Out: it
 * keeps the buttons locked until every panel reports that it is done, and finishes with the stored
 * result.
 */
#include "squad/profile/levelup/level_up_dialog.h"

#include <algorithm>
#include <stdexcept>

#include "avatar/avatar_controller.h"
#include "avatar/render_player.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/scene/animator.h"
#include "platform/scene/world.h"
#include "platform/ui/control.h"
#include "platform/ui/if_present.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/controls/animation_controler.h"
#include "ui/controls/profile_info.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(LevelUpPanel);
REGISTER_COMPONENT(LevelUpDialog);
REGISTER_DIALOG_KIND(Level, .mask = DialogMask::Appli, .canvas = "CanvasDialog");

namespace {

// With no arguments this overload wins over the template, and the text is returned without going
// through the formatter.
std::string Text(const char* key) { return TextDataManager::Change(key); }
template <class... Args>
std::string Text(const char* key, const Args&... args) {
  return Utility::StringFormat(TextDataManager::Change(key), args...);
}

constexpr Color kGreen{0, 1, 0, 1};

void Fill(const Ref<platform::Image>& gauge, float value) {
  // Clamped, because the counted experience can run past what the level requires before the step
  // corrects it.
  if (gauge) gauge->fill_amount = std::clamp(value, 0.f, 1.f);
}

}  // namespace

// The dialog manager's opener

Ref<Node> DialogManager::CallLevelUpDialog(const std::string& title, const std::string& message,
                                           LevelUpDialog::ButtonType buttonType,
                                           const std::vector<LevelUpReportData::ListItemParam>& param,
                                           Dialog::Callback callback) {
  // One row not marked as single still gets the list window.
  if (param.size() == 1 && param.front().m_IsSingle)
    return CallLevelUpSingleDialog(title, message, buttonType, param.front(), std::move(callback));
  const auto dialog = CreateDialog<LevelUpDialog>(CallType::Level, "Common/Dialog/LevelUpDialog");
  dialog->SetButtonType(buttonType);
  dialog->SetTitle(title);
  // The single window leaves the jingle to its panel, which plays it when the gauge reaches a new
  // level.
  dialog->PlayJingle();
  dialog->mTitleText = message;
  for (const auto& row : param) dialog->AddParam(row);
  return StartDialog(CallType::Level, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallLevelUpSingleDialog(const std::string& title, const std::string& message,
                                                 LevelUpDialog::ButtonType buttonType,
                                                 const LevelUpReportData::ListItemParam& param,
                                                 Dialog::Callback callback) {
  const auto dialog = CreateDialog<LevelUpDialog>(CallType::Level, "Common/Dialog/LevelUpDialogSingle");
  dialog->SetButtonType(buttonType);
  dialog->SetTitle(title);
  dialog->mTitleText = message;
  dialog->AddParam(param);
  return StartDialog(CallType::Level, dialog, std::move(callback));
}

// Panel

void LevelUpPanel::OnStart() {
  if (eTitleText) eTitleText->SetText(Text("MSG_COACHING_T_RESULT_PLAYER_INFO_HEADLINE"));
  // With an avatar the portrait is left alone, since SetFaceImage may already have shown it.
  if (eIconImage && !m_avatar) eIconImage->node()->SetActive(false);
}

void LevelUpPanel::SetParam(const Row& row) {
  if (e_AnimCtrl) e_AnimCtrl->m_IsFinish = false;
  SetFootBaller(row);
  SetAnimation("Wait");
}

// Returns 0 when there is no footballer or no row for the level; callers take 0 as a gauge that
// cannot fill.
int LevelUpPanel::Requirement(int level) const {
  if (!footballerData) return 0;
  const auto row = FootballerLevelDataManager::TryGet(footballerData->rarity_id, level);
  return row ? row->experience : 0;
}

int64_t LevelUpPanel::ToNext(int level, int64_t progress) const {
  if (!footballerData || !mParam) return 0;
  // At the highest level that his rarity and limit breaks allow, nothing remains to be gained.
  if (level >= FootballerLevelDataManager::GetLevelMax(footballerData->rarity_id, mParam->m_LimitBreak)) return 0;
  // With 500 required and 120 gained, 380 remain; the result never drops below 0.
  return std::max<int64_t>(0, Requirement(level) - progress);
}

void LevelUpPanel::SetFootBaller(const Row& row) {
  // Keeps its own copy, as later steps read the row long after the caller's list may be gone.
  mParam = std::make_shared<Row>(row);
  const auto master = PcFootballerDataManager::Get(static_cast<int>(row.m_Id));
  footballerData = master;
  // Without master data the panel keeps the texts and the state it had.
  if (!master) return;
  if (row.m_IsSingle) CreateAvatarImage(static_cast<int>(row.m_Id));
  if (eIconSpecialty) {
    eIconSpecialty->node()->SetActive(
        GameCommonManager::SetRarityShortImage(eIconSpecialty->node(), master->other_pc_footballers_specialty_id));
  }
  if (eIconPosition) GameCommonManager::SetPositionImage(eIconPosition->node(), master->position_id);
  if (eIconRare) GameCommonManager::SetRareStarImage(eIconRare->node(), master->rarity_id);
  if (eIconFlag) GameCommonManager::SetNationalityImage(eIconFlag->node(), master->nationality_id, true);

  const auto owned = GameStateManager::SearchOwnedFootballerData(OwnedFootballerType::Pc, static_cast<int>(row.m_Id));
  // A name stored on the owned footballer takes the place of the master name, unless it is empty.
  const bool named = owned && !owned->other_user_footballer_name.empty();
  eNameText->SetText(
      ProfileInfo::NameText(named ? owned->other_user_footballer_name : master->name, master->playing_year));
  if (eAwakeText) {
    eAwakeText->node()->SetActive(owned && owned->awake_level > 0);
    if (owned) eAwakeText->SetText(Text("MSG_COMMON_T_PLAYER_AWAKE", owned->awake_level));
  }

  const std::string level = Text("MSG_COMMON_T_LEVEL");
  // These texts show the values before the gain. A single panel counts on from them; for a list
  // row the branch below replaces the experience numbers with the final ones.
  eLevelText->SetText(level + Text("MSG_TEAMTRAINING_T_PLEVEL_RESULTNUM", row.m_OldLevel));
  eArrowText->SetText(Text(e_ArrowTextKey.c_str()));
  eLevelUpText->SetText(level + Text("MSG_TEAMTRAINING_T_PLEVEL_RESULTNUM_AFTER", row.m_NewLevel));
  eTotalExpText->SetText(Text("MSG_COMMON_T_NOWEXP"));
  eNextLevelText->SetText(Text("MSG_COMMON_T_NEXTEXP"));
  if (eGetExpText) eGetExpText->SetText(Text("MSG_COMMON_T_GETEXP"));
  eTotalNumExpText->SetText(Text("MSG_COMMON_T_NOWEXP_NUM", row.m_OldExperience));
  if (eGetExpNumText) eGetExpNumText->SetText(Text("MSG_COMMON_T_GOTEXP_NUM_PLUS", 0));
  eNextLevelNumText->SetText(
      Text("MSG_COMMON_T_NEXTEXP_NUM", static_cast<int64_t>(Requirement(row.m_OldLevel) - row.m_OldLevelExperience)));

  // A single panel begins at the old level and progress, and UP_WAIT makes OnStep run the gauge.
  if (row.m_IsSingle) {
    drawLevel = row.m_OldLevel;
    levelExperience = row.m_OldLevelExperience;
    experienceFloat = static_cast<float>(row.m_OldLevelExperience);
    mState = STATE::UP_WAIT;
    // Replaces the new level written above, because the count starts from the old one; the flash
    // text already holds the new level.
    eLevelUpText->SetText(level + Text("MSG_COMMON_T_LEVELNUM", row.m_OldLevel));
    eLevelUpText->color = Color::White();
    if (eLevelUpTextFlash) eLevelUpTextFlash->SetText(level + Text("MSG_COMMON_T_LEVELNUM", row.m_NewLevel));
    // The speed follows the size of the level, so an empty gauge takes the same time to fill
    // whether it needs 100 or 10,000 points.
    addExperience = Requirement(row.m_OldLevel);
  } else {
    drawLevel = row.m_NewLevel;
    levelExperience = row.m_LevelExperience;
    experienceFloat = static_cast<float>(row.m_LevelExperience);
    // Nothing is counted here; the panel is done once its animation has ended.
    mState = STATE::WAIT_ANIME_OFF;
    eLevelUpText->SetText(level + Text("MSG_COMMON_T_LEVELNUM", row.m_NewLevel));
    if (eLevelUpTextFlash) eLevelUpTextFlash->SetText(eLevelUpText->text());
    eTotalNumExpText->SetText(Text("MSG_COMMON_T_NOWEXP_NUM", row.m_Experience));
    // No gauge runs here to count the gain up, so the row shows the whole of it at once.
    if (eGetExpNumText)
      eGetExpNumText->SetText(
          Text("MSG_COMMON_T_GOTEXP_NUM_PLUS", std::max<int64_t>(0, row.m_Experience - row.m_OldExperience)));
    eNextLevelNumText->SetText(Text("MSG_COMMON_T_NEXTEXP_NUM", ToNext(row.m_NewLevel, row.m_LevelExperience)));
  }
  levelData = FootballerLevelDataManager::TryGet(master->rarity_id, drawLevel);
  SetGaugeSize(0);
  SetGaugeSize(1);
}

// Gauge 0, the yellow one, is the progress counted so far, and gauge 1, the orange one, is where
// it will stop. Orange is full while a higher level is still to come; on the last level, 100
// points of 400 fill a quarter of it.
bool LevelUpPanel::SetGaugeSize(int which) {
  const int requirement = Requirement(drawLevel);
  const auto fill = [requirement](float value) {
    // A level that needs nothing gives an empty gauge instead of a division by zero.
    return requirement == 0 ? 0.f : value / static_cast<float>(requirement);
  };
  if (which == 0) {
    Fill(eGaugeYellow, fill(experienceFloat));
  } else if (mParam) {
    Fill(eGaugeOrange, drawLevel < mParam->m_NewLevel ? 1.f : fill(static_cast<float>(mParam->m_LevelExperience)));
  }
  return true;
}

void LevelUpPanel::SetActive(bool active) {
  node()->SetActive(active);
  // Hiding through this method also gives up the avatar for good. CullRows therefore switches the
  // node itself, so that a row scrolled out of view keeps its avatar.
  if (active || !m_avatar) return;
  m_avatar->CleanAvatar(PlayerAvatar::AvatarController::AccessFlag::Normal);
  m_avatar->node()->Destroy();
  m_avatar = nullptr;
}

void LevelUpPanel::SetAnimation(const char* state) {
  if (!e_Anim || !state) return;
  e_Anim->SetEnabled(true);
  // A state that the animator lacks is passed over, so a layout may leave out an animation.
  if (e_Anim->HasState(state)) e_Anim->Play(state, 0.f);
  // Cleared on each start, so the end of an earlier animation is not taken for the end of this
  // one.
  if (e_AnimCtrl) e_AnimCtrl->m_IsFinish = false;
}

void LevelUpPanel::ShowShownLevel(const Color& color) {
  const std::string text = Text("MSG_COMMON_T_LEVEL") + Text("MSG_COMMON_T_LEVELNUM", drawLevel);
  eLevelUpText->SetText(text);
  eLevelUpText->color = color;
  if (eLevelUpTextFlash) eLevelUpTextFlash->SetText(text);
  eArrowText->node()->SetActive(true);
}

void LevelUpPanel::OnStep() {
  if (mState == STATE::UP_WAIT) StepGauge();
  // Without an animation controller there is nothing to wait for, and the panel is done at once.
  if (mState == STATE::WAIT_ANIME_OFF && (!e_AnimCtrl || e_AnimCtrl->m_IsFinish)) {
    if (e_Anim) e_Anim->SetEnabled(false);
    // The animation may stop with these texts partly faded, so both are made opaque again.
    eLevelUpText->color.a = 1;
    eArrowText->color.a = 1;
    mState = STATE::WAIT;
  }
}

// Counts one frame of the gain. It needs mParam, which SetFootBaller fills before it sets UP_WAIT.
void LevelUpPanel::StepGauge() {
  const Row& row = *mParam;
  const float total_gain = static_cast<float>(row.m_Experience - row.m_OldExperience);
  // At a rate of 0.5, a level of 400 points gains 200 a second and takes 2 s to fill.
  const float inc = static_cast<float>(addExperience) * platform::Time::Delta() * eGuageRate;
  // experienceFloat is the progress within the level on show and starts again at each level;
  // totalExperienceFloat is the gain over all levels.
  experienceFloat += inc;
  totalExperienceFloat += inc;
  const int requirement = Requirement(drawLevel);
  bool reached = false;
  // A tap skips to the end; so does a level that needs no experience, which would never fill.
  const bool skip =
      (platform::Input::TouchCount() > 0 && platform::Input::GetTouch(0).phase == platform::TouchPhase::Began) ||
      addExperience <= 0;
  if (skip) {
    // However many levels are skipped, the sounds play once, and not at all if the last level is
    // already on show.
    if (drawLevel < row.m_NewLevel) {
      Sound::Play(Sound::SE::ID_008);
      Sound::Play(Sound::JINGLE::ID_004);
    }
    drawLevel = row.m_NewLevel;
    levelExperience = row.m_LevelExperience;
    experienceFloat = static_cast<float>(row.m_LevelExperience);
    totalExperienceFloat = total_gain;
  } else {
    levelExperience = platform::ToInt(experienceFloat);
    if (drawLevel < row.m_NewLevel && levelExperience >= requirement) {
      // Takes the overshoot back out of the total, because the next level starts at 0: at 104 of
      // 100 points, 4 are removed. One frame passes at most one level.
      totalExperienceFloat -= static_cast<float>(levelExperience - requirement);
      ++drawLevel;
      levelExperience = 0;
      experienceFloat = 0;
      reached = true;
    }
  }
  // Pins the numbers to the row's own once they are reached, so the count ends exact in spite of
  // rounding. A last level with no progress in it is complete in the same frame that reaches it.
  if (drawLevel == row.m_NewLevel && levelExperience >= row.m_LevelExperience) {
    levelExperience = row.m_LevelExperience;
    experienceFloat = static_cast<float>(row.m_LevelExperience);
    totalExperienceFloat = total_gain;
  }
  eTotalNumExpText->SetText(Text("MSG_COMMON_T_NOWEXP_NUM",
                                 platform::ToInt(static_cast<double>(row.m_OldExperience) + totalExperienceFloat)));
  if (eGetExpNumText)
    eGetExpNumText->SetText(Text("MSG_COMMON_T_GOTEXP_NUM_PLUS", platform::ToInt(totalExperienceFloat)));
  // Holds while the level stays the same; after a skip or a new level, ToNext below works it out
  // again for the level now on show.
  int64_t to_next = requirement - levelExperience;
  if (skip || reached) {
    ShowShownLevel(kGreen);
    if (reached) {
      Sound::Play(Sound::SE::ID_008);
      Sound::Play(Sound::JINGLE::ID_004);
      SetAnimation("LevelUp");
    }
    levelData = footballerData ? FootballerLevelDataManager::TryGet(footballerData->rarity_id, drawLevel) : nullptr;
    // The new level sets a new speed. If it requires nothing, this is 0 and the next step jumps to
    // the end.
    addExperience = Requirement(drawLevel);
    SetGaugeSize(1);
    to_next = ToNext(drawLevel, levelExperience);
  }
  SetGaugeSize(0);
  eNextLevelNumText->SetText(Text("MSG_COMMON_T_NEXTEXP_NUM", to_next));
  if (drawLevel == row.m_NewLevel && levelExperience >= row.m_LevelExperience) {
    SetGaugeSize(0);
    SetGaugeSize(1);
    // Ends the counting; the dialog waits for this before it unlocks its buttons.
    mState = STATE::WAIT;
  }
}

// The portrait is rendered on request and comes back through SetFaceImage, so the icon stays
// hidden until there is a picture to show.
void LevelUpPanel::CreateAvatarImage(int footballer_id) {
  m_avatar = PlayerAvatar::AvatarController::CreateForPortrait(footballer_id, node());
  if (!m_avatar || !eIconImage) return;
  eIconImage->node()->SetActive(false);
  const auto setting = std::make_shared<RenderPlayer::RenderSetting>(
      RenderPlayer::RenderSetting{.mMotion = RenderPlayer::ANIMATOR_STATUS_STAND_A,
                                  .mMotionNormalizedTime = 0.5f,
                                  .mCameraType = RenderPlayer::CameraType::TRANING,
                                  .mSize = RenderPlayer::ResolutionSize::SIZE_128});
  RenderPlayer::mInstance()->RenderRequest(m_avatar, setting, Bind(&LevelUpPanel::SetFaceImage), false,
                                           RenderPlayer::Priority::LAST);
}

void LevelUpPanel::SetFaceImage(std::shared_ptr<platform::Texture> texture) {
  if (!eIconImage) return;
  eIconImage->texture = std::move(texture);
  eIconImage->node()->SetActive(true);
}

// Dialog

void LevelUpDialog::SetButtonType(ButtonType type) {
  buttonType = type;
  UpdateButtonType();
}

void LevelUpDialog::UpdateButtonType() {
  // Both two-button and one-button windows show OK; a type that is neither hides both buttons.
  if (eButtonOk) eButtonOk->SetActive(buttonType == ButtonType::Ok || buttonType == ButtonType::OkClose);
  if (eButtonClose) eButtonClose->SetActive(buttonType == ButtonType::OkClose);
}

void LevelUpDialog::SetButtonsLive(bool live) {
  for (const Ref<Node>& button : {eButtonOk, eButtonClose}) {
    // Changes only whether the buttons respond; which of them are visible is up to
    // UpdateButtonType.
    if (const auto control = button ? button->Get<platform::Control>() : nullptr) control->SetInteractable(live);
  }
}

void LevelUpDialog::SetTitle(const std::string& title) {
  if (eTitleText) eTitleText->SetText(title);
}

void LevelUpDialog::PlayJingle() { Sound::Play(Sound::JINGLE::ID_004); }

void LevelUpDialog::AddParam(const LevelUpReportData::ListItemParam& row) {
  // Without a template or a place to put it, the row is left out.
  if (!ePanelTemplate || !eContentsPanel) return;
  const Ref<Node> object = ePanelTemplate->Clone(eContentsPanel);
  // Switched on here, so the template itself can stay hidden in the layout.
  object->SetActive(true);
  AddObject(object);
  const auto panel = object->Get<LevelUpPanel>();
  panel->SetParam(row);
  m_levelUpPanelList.push_back(panel);
}

void LevelUpDialog::AddObject(const Ref<Node>& object) {
  objectList.push_back(object);
  const float height = object->size().y;
  // The gap goes before every row but the first. Three rows of 100 with a gap of 10 stand at 0,
  // -110 and -220, and the total height is 320.
  if (objectList.size() > 1) totalHeight += eRowGap;
  object->SetLocalPosition(Vec3(0, -totalHeight, 0));
  totalHeight += height;
  // The contents stretch across the view; only their height follows the rows.
  eContentsPanel->SetSizeDelta(Vec2(eContentsPanel->size_delta().x, totalHeight));
  // Decided by the number of rows, not by their height: from the fourth row on, the list scrolls.
  const bool scrolls = objectList.size() >= 4;
  eScroll->vertical = scrolls;
  if (eScrollbar) eScrollbar->SetActive(scrolls);
  // Fewer rows than the view holds: the view is as tall as they are, with no empty panel below them.
  if (const Ref<Node> view = eScroll->node()->parent()) {
    // The height the layout gave is read once, before the first change; read later, it would be
    // the shrunken one. With a full height of 400, two rows totalling 210 give a view of 210, and
    // a fourth row brings back 400.
    if (m_fullViewHeight < 0) m_fullViewHeight = view->size_delta().y;
    const float height = scrolls ? m_fullViewHeight : std::min(totalHeight, m_fullViewHeight);
    view->SetSizeDelta(Vec2(view->size_delta().x, height));
  }
}

Ref<Node> LevelUpDialog::GetButton(Result result) const {
  switch (result) {
    case Result::Close:
      return eButtonClose;
    case Result::Ok:
      return eButtonOk;
    default:
      throw std::runtime_error("wrong button idnt=" + platform::EnumName(result));
  }
}

void LevelUpDialog::SetResult(Result result) {
  mResult = static_cast<int>(result);
  // Only notes the result; the closing itself happens in the next OnStep.
  state = Status::Out;
}

void LevelUpDialog::OnStart() {
  Dialog::OnStart();
  // The window's title says what happened; a message of its own comes only when it adds something.
  eTextLevelUp->SetText(mTitleText);
  eTextLevelUp->node()->SetActive(!mTitleText.empty());
  if (eTextListName) eTextListName->SetText(Text("MSG_TEAMTRAINING_T_LEVELUP_HEADLINE"));
  state = Status::In;
}

void LevelUpDialog::CullRows() {
  // A single row is left visible wherever it stands.
  if (m_levelUpPanelList.size() < 2) return;
  const float offset = eContentsPanel->anchored_position().y;
  const float window = e_SctollRect->size().y;
  for (const auto& panel : m_levelUpPanelList) {
    const float y = panel->node()->local_position().y;
    const float height = panel->node()->size().y;
    // Hides rows more than 100 units beyond the view. Scrolled by 200 in a window of 400, a row is
    // hidden if its top is below -700 or its bottom above -100.
    const bool outside = y < -offset - window - 100 || y - height > 100 - offset;
    panel->node()->SetActive(!outside);
  }
}

void LevelUpDialog::OnStep() {
  switch (state) {
    case Status::In:
      m_wait_timer = 0;
      state = Status::Wait;
      // While the gauges count, the report is not final: its buttons show that they do not answer yet.
      SetButtonsLive(false);
      break;
    case Status::Wait: {
      CullRows();
      // An empty list counts as ended, so a window without rows unlocks at its first wait step.
      const bool ended =
          std::ranges::all_of(m_levelUpPanelList, [](const auto& panel) { return panel->IsLevelupEnd(); });
      platform::SetShown(eCountingText, !ended);
      if (!ended) {
        // Refilled in each frame that a panel still counts, so the pause starts when the last one
        // ends. The tap that skips the count thus does not press a button as well.
        m_wait_timer = SKIP_WAIT_TIME;
        break;
      }
      m_wait_timer -= platform::Time::Delta();
      if (m_wait_timer <= 0) {
        state = Status::Normal;
        SetButtonsLive(true);
      }
      break;
    }
    case Status::Normal:
      CullRows();
      // The back key means OK, even where there is a close button, and works only in this state.
      if (buttonType == ButtonType::Ok || buttonType == ButtonType::OkClose) OnBackKey([this] { OnButtonClickOk(); });
      break;
    case Status::Out:
      // Goes through the panels' own SetActive, which cleans up and destroys their avatars before
      // the dialog finishes.
      for (const auto& panel : m_levelUpPanelList) panel->SetActive(false);
      // Set before Finish, so later steps do not finish a second time.
      state = Status::None;
      Finish(mResult);
      break;
    default:
      break;
  }
}

void LevelUpDialog::OnButtonClickOk() {
  // Presses count only in Normal, so one made during the counting, or after a result is chosen,
  // changes nothing.
  if (state != Status::Normal) return;
  Sound::PlayDecideSE();
  SetResult(Result::Ok);
}

void LevelUpDialog::OnButtonClickClose() {
  if (state != Status::Normal) return;
  Sound::PlayCancelSE();
  SetResult(Result::Close);
}
