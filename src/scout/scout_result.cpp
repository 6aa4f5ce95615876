// What a draw gave: the best of it large, every result in a list after a multi-draw, and the step's bonus.

#include <array>

#include "avatar/avatar_controller.h"
#include "avatar/avatar_define.h"
#include "avatar/avatar_infomation.h"
#include "avatar/render_player.h"
#include "avatar/uniform_item_set.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/footballer_position_type.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/if_present.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scout/reveal/scout_figures.h"
#include "scout/scout_messanger.h"
#include "scout/scout_pages.h"
#include "scout/scout_result_cards.h"
#include "scout/scout_scene.h"
#include "scout/scout_stars.h"
#include "services/sns_post_trigger.h"
#include "squad/profile/profile_window.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/remaining_time.h"

namespace Scout {
namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

}  // namespace

// ---- The page

namespace {

// A picture button's picture lies inside the button, which is what is shown or hidden.
void ShowPictureButton(const Ref<platform::RawImage>& picture, bool shown) {
  if (picture && picture->node()->parent()) picture->node()->parent()->SetActive(shown);
}

// A name whose texture cannot be loaded leaves the picture as it is, so a failed load doesn't
// blank a button that already has one.
void LoadPicture(const Ref<platform::RawImage>& picture, const char* name) {
  if (!picture) return;
  if (auto texture = GachaSchedulesData::LoadLanguageTexture(name)) picture->texture = std::move(texture);
}

// The last result of the draw, in the server's order.
std::shared_ptr<GachaResult> LastResult(const Messanger& messanger) {
  // Null stands for "no result": an empty list, a negative index and an index past the end all end
  // there, so callers have to test what they get. std::ssize keeps the comparison signed; against
  // an unsigned size, the mixed types would invite a wrong conversion.
  const auto& results = messanger.mOriginalGachaResults();
  const int index = messanger.mOriginalGachaResultLastIndex();
  return index >= 0 && index < std::ssize(results) ? results[index] : nullptr;
}

constexpr int UNIFORM_NUMBER_FIELD = 10;
constexpr int UNIFORM_NUMBER_KEEPER = 1;
constexpr int PROFILE_POSITION_NUMBER = 117;
constexpr const char* RENDER_MOTION = "StatusStandA";

}  // namespace

// The trigger is looked up among inactive children too, and stays off until generate() finds a
// footballer as the last result. An item draw doesn't switch it on.
void ScoutResult::OnWake() {
  mPostTrigger = node()->GetInChildren<SNSPostTrigger>(platform::Include::Inactive);
  if (mPostTrigger) mPostTrigger->IsActive(false);
}

void ScoutResult::OnStep() {
  if (!eImageFootballer) return;
  // The first step switches the image off whatever its texture is. From the second on, the image
  // follows the texture: clear() drops it, so the image is off until setTexture() brings the next
  // one.
  if (std::exchange(m_firstFrame, false)) return eImageFootballer->SetEnabled(false);
  eImageFootballer->SetEnabled(eImageFootballer->texture != nullptr);
}

// Switching on passes the state to the four parts that belong to the page itself. The three
// overlays are left out of that, since generate() or a button opens them. Switching off closes
// those overlays as well, then clears the page and the texts and pictures of both button sets.
void ScoutResult::SetActive(bool active) {
  ScoutBase::SetActive(active);
  for (const Ref<ScoutBase>& part : std::initializer_list<Ref<ScoutBase>>{eScoutResultStatus, eScoutResultPlayerInfo,
                                                                          eScoutResultItemInfo, eScoutResultItem})
    if (part) part->SetActive(active);
  if (active) return;
  for (const Ref<ScoutBase>& panel :
       std::initializer_list<Ref<ScoutBase>>{eScoutResultBox, eScoutResultAddition, eScoutResultEleven})
    if (panel) panel->SetActive(false);
  clear();
  for (ResultButton* set : {&eResultButtonPlayer, &eResultButtonItem}) {
    // clear() doesn't touch the button pictures, so they are dropped here. OnEnable() loads them
    // again through LoadPicture().
    if (set->buttonScout) set->buttonScout->texture = nullptr;
    if (set->buttonRetry) set->buttonRetry->texture = nullptr;
    for (const auto& text :
         {set->textNumScout, set->textButtonOK, set->textButtonRelease, set->textButtonList, set->textButtonQuit})
      SetText(text, {});
  }
}

void ScoutResult::OnEnable() {
  SetShown(eLayer4, true);
  SetShown(eLayer5, true);
  // The page is filled before the mask is lifted at the end. generate() shows or hides the nodes
  // around the button pictures but doesn't load the pictures, which is why the loop below does it
  // for both sets, not just the one in use.
  generate();
  for (ResultButton* set : {&eResultButtonPlayer, &eResultButtonItem}) {
    LoadPicture(set->buttonScout, GachaSchedulesData::LANGUAGE_BUTTON_AGAIN);
    LoadPicture(set->buttonRetry, GachaSchedulesData::LANGUAGE_BUTTON_RETRY);
  }
  SetShown(eMaskObject, false);
}

void ScoutResult::SetMask(bool shown) { SetShown(eMaskObject, shown); }

void ScoutResult::Refresh() {
  // The page goes before its panels: generate() hands the free draw to the scene through
  // TakeDayFree(), and the cost panels read m_IsSelectGachaDayFree from there when they write
  // their line.
  generate();
  if (eScoutResultStatus) eScoutResultStatus->Refresh();
  if (eScoutResultPlayerInfo) eScoutResultPlayerInfo->Refresh();
  if (eScoutResultItemInfo) eScoutResultItemInfo->Refresh();
  if (eScoutResultItem) eScoutResultItem->Refresh();
}

// Needs eScoutScene to be set, which both callers test beforehand, and m_schedule, which
// generate() fills and clear() drops; without a schedule the answer is false. With retry_num 3, a
// draw redone twice is still pending (2 < 3), and after the third redo it no longer is. An empty
// transaction key means no redo, whatever the numbers say.
bool ScoutResult::IsRetryPending() const {
  const auto& messanger = *eScoutScene->GetMessanger();
  return m_schedule && !messanger.mTransactionKey().empty() && messanger.mRetryNum() < m_schedule->retry_num;
}

void ScoutResult::SetLimit(const std::string& end_time) {
  // The notice is shown even when there is no clock to set; the early return below skips just the
  // countdown. The end time is read in the schedule's own time zone type, so m_schedule must be
  // set first.
  SetShown(eNoticeLimit, true);
  if (!eRemainingTime || !m_schedule) return;
  eRemainingTime->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, RemainingTime::WarningType::HOUR_1);
  eRemainingTime->SetTime(m_schedule->time_zone_type, end_time);
}

// Fills the whole page from the messenger's last result and the user's entry for the selected
// lottery. It begins by clearing and closing the overlays, so it can be run again at any time, but
// each run throws the rendered figure away and asks for a new picture. UpdateDayFree() and
// BadgeUpdate() exist beside it for changes that don't need that.
void ScoutResult::generate() {
  clear();
  for (const Ref<ScoutBase>& panel :
       std::initializer_list<Ref<ScoutBase>>{eScoutResultBox, eScoutResultAddition, eScoutResultEleven})
    if (panel) panel->SetActive(false);
  if (!eScoutScene) return;
  const auto& messanger = *eScoutScene->GetMessanger();
  const auto last = LastResult(messanger);
  const auto gacha = messanger.At(eScoutScene->mGachaId);
  // Carries the outcome of the redo test out of the block below: it turns false while a redo is
  // pending, and the release button further down depends on it.
  bool release = true;
  if (last && gacha) {
    // The order counts here. createTexture() reads m_schedule to choose the face, and SetBadge(),
    // further down, reads the m_isDayFree that TakeDayFree() sets.
    m_schedule = GachaSchedulesDataManager::Get(gacha->gacha_schedule_id);
    m_step = GachaStepsDataManager::GetGachaStepsDataWithGroupId(gacha->gacha_schedule_id, gacha->step);
    TakeDayFree(gacha);
    if (ScoutScene::IsCategoryFootballer(last->target_type)) {
      m_resultPlayer = ScoutScene::GetOwnedFootballerData(last, eScoutScene->m_UsedMyTicket, messanger.mIsDayFree());
      if (m_resultPlayer) createTexture();
      clearProfileWindowResource();
      SetShown(ePlayerGet, true);
      SetShown(eItemGet, false);
      m_resultButton = &eResultButtonPlayer;
      if (mPostTrigger) mPostTrigger->IsActive(true);
    } else if (ScoutScene::IsCategoryItem(last->target_type)) {
      SetShown(ePlayerGet, false);
      SetShown(eItemGet, true);
      m_resultButton = &eResultButtonItem;
    }
    if (m_schedule && m_step && m_resultButton) {
      ResultButton& set = *m_resultButton;
      SetShown(set.buttonBox, m_schedule->ex_gacha_type == ExGachaType::BOX);
      // Two groups of buttons exclude each other. While a redo is pending, the player sees OK and
      // retry; otherwise scout again, release and quit.
      const bool retry = IsRetryPending();
      ShowPictureButton(set.buttonScout, !retry);
      SetShown(set.buttonOK, retry);
      SetShown(set.buttonRelease, !retry);
      ShowPictureButton(set.buttonRetry, retry);
      SetShown(set.buttonQuit, !retry);
      SetShown(eNoticeRetry, retry);
      if (retry) {
        // The line tells the redos left, not those made: retry_num 3 with one redo used gives 2.
        SetText(eTextRetry, Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK30"),
                                                  m_schedule->retry_num - messanger.mRetryNum()));
        SetText(eTextLimit, Text("MSG_GACHARESULT_T_RETRY_TIME"));
        if (!messanger.mRetryEndTime().empty()) SetLimit(messanger.mRetryEndTime());
        release = false;
      } else if (m_schedule->step_num > 1 && gacha->step > 1) {
        // Reached when no redo is pending, for a lottery of several steps that has moved past its
        // first. With step_num 5 and step 2 the step's time limit is told; at step 1 the branch
        // below hides the notice instead.
        SetText(eTextLimit, Text("MSG_GACHARESULT_T_STEP_TIME"));
        if (!gacha->step_end_time.empty()) SetLimit(gacha->step_end_time);
      } else {
        SetShown(eNoticeLimit, false);
      }
    }
  }
  if (m_resultButton) {
    ResultButton& set = *m_resultButton;
    SetShown(set.buttonList, false);
    SetBadge();
    // The list depends on the step named by the messenger's mScheduleId and mStepId. m_step is
    // looked up separately, from the step in the user's own entry, so one shouldn't be put in
    // place of the other.
    const auto drawn = GachaStepsDataManager::GetGachaStepsDataWithGroupId(messanger.mScheduleId, messanger.mStepId);
    const bool list =
        drawn && drawn->IsElevenGacha() && !ScoutScene::IsGachaResultAllItem(messanger.mOriginalGachaResults());
    // This overrides what the block above set for the release button. In the end it is shown when
    // there is no list, no pending redo, and the last result is not an item, which the separate
    // test below takes care of.
    SetShown(set.buttonRelease, !list && release);
    // A multi-draw with at least one result that isn't an item opens its list straight away;
    // otherwise this closes it. The list button follows the same flag, so the player can come back
    // to the list after closing it.
    if (eScoutResultEleven) eScoutResultEleven->SetActive(list);
    SetShown(set.buttonList, list);
    if (last && ScoutScene::IsCategoryItem(last->target_type)) SetShown(set.buttonRelease, false);
    SetText(eTitleText, Text("MSG_GACHARESULT_T_CHECK_31"));
    SetText(set.textButtonOK, Text("MSG_GACHARESULT_B_FIX"));
    SetText(set.textButtonRelease, Text("MSG_GACHARESULT_B_RELEASE"));
    SetText(set.textButtonList, Text("MSG_GACHA_LIST_03"));
    SetText(set.textButtonQuit, Text("MSG_GACHARESULT_B_RETURN"));
  }
  SetDayFreeLine();
}

// How often the same lottery can be drawn again.
void ScoutResult::SetBadge() {
  if (!m_resultButton || !eScoutScene) return;
  bool stepup = false;
  // stepup is filled by the call and picks the wording of the badge. The text is written even for
  // a count of 0, when the badge itself is hidden.
  const int count = eScoutScene->GetCount(eScoutScene->mGachaId, m_isDayFree, true, stepup);
  SetShown(m_resultButton->badgeNumScout, count > 0);
  SetText(m_resultButton->textNumScout,
          Utility::StringFormat(Text(stepup ? "MSG_GACHA_T_STEPUP_ENABLE" : "MSG_GACHA_T_MAIN_15"), count));
}

void ScoutResult::SetDayFreeLine() {
  if (!eObjectDayFree || !eTextDayFree) return;
  // The line needs both a free-draw index other than 0 and a time text. If either is missing, the
  // text is emptied and its object hidden.
  const bool shown = m_dayFreeIndex != 0 && !m_dayFreeTimeTex.empty();
  SetText(eTextDayFree, shown ? m_dayFreeTimeTex : std::string());
  SetShown(eObjectDayFree, shown);
}

// The lottery's free draw as the page shows it, also handed to the scene for the next draw; false when the page
// showed it so already.
bool ScoutResult::TakeDayFree(const std::shared_ptr<UserGacha>& gacha) {
  const int index = ScoutScene::GetDayFreeIndex(gacha);
  const bool free = ScoutScene::IsDayFree(gacha, index);
  std::string time = ScoutScene::GetDayFreeGachaTime(gacha, free, index);
  // The scene gets its values before the comparison below, so it is up to date even when the page
  // has nothing to redraw and the method returns false.
  eScoutScene->m_SelectGachaDayFreeIndex = index;
  eScoutScene->m_IsSelectGachaDayFree = free;
  // The time text counts as a change too: with the same index and the same free state, a new text
  // alone makes the caller write the line again.
  if (index == m_dayFreeIndex && free == m_isDayFree && time == m_dayFreeTimeTex) return false;
  m_dayFreeIndex = index;
  m_isDayFree = free;
  m_dayFreeTimeTex = std::move(time);
  return true;
}

// Brings the free draw up to date without running generate(), which would drop the figure and have
// it rendered again. When TakeDayFree() reports no change, nothing is redrawn.
void ScoutResult::UpdateDayFree() {
  if (!eScoutScene) return;
  if (!TakeDayFree(eScoutScene->GetMessanger()->At(eScoutScene->mGachaId))) return;
  SetBadge();
  SetDayFreeLine();
  // Of the two cost panels, the one whose node is off is passed over.
  for (const Ref<ScoutResultInfo>& panel : {eScoutResultPlayerInfo, eScoutResultItemInfo})
    if (panel && panel->node()->active()) panel->Refresh();
}

// Repeats the choice of notices made in generate(), in the same order: pending redo first, then a
// later step, then none. It leaves buttons, texts of the limit and the figure alone, so it can run
// while the page is open. Before generate() has found a schedule and a step it does nothing.
void ScoutResult::BadgeUpdate() {
  if (!eScoutScene || !m_schedule || !m_step) return;
  const auto& messanger = *eScoutScene->GetMessanger();
  if (IsRetryPending()) {
    SetShown(eNoticeRetry, true);
    SetText(eTextRetry,
            Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK30"), m_schedule->retry_num - messanger.mRetryNum()));
    // The limit is shown while the messenger has a timer. Without one, this branch leaves the
    // notice as it was rather than hiding it.
    if (messanger.mTimer()) SetShown(eNoticeLimit, true);
    return;
  }
  const auto gacha = messanger.At(eScoutScene->mGachaId);
  if (m_schedule->step_num > 1 && gacha && gacha->step > 1) {
    SetShown(eNoticeRetry, false);
    if (messanger.mTimer()) SetShown(eNoticeLimit, true);
    return;
  }
  SetShown(eNoticeRetry, false);
  SetShown(eNoticeLimit, false);
}

bool ScoutResult::IsOpenList() const { return eScoutResultEleven && eScoutResultEleven->node()->active(); }

// ---- The footballer's picture: a figure in the club's kit, rendered once and kept for his face.

void ScoutResult::createTexture() {
  if (!m_resultPlayer || !m_resultPlayer->commonData) return;
  const CommonFootballerData& master = *m_resultPlayer->commonData;
  const auto look = std::make_shared<PlayerAvatar::AvatarInfomation>();
  look->SetInfomation(master.GetPersonAvatarInfomation());
  const auto user = GameStateManager::mUserData.mValue();
  const auto position = static_cast<FootballerPositionType>(master.position_id);
  // The range test relies on the position types lying in a row from FW to GK. A position_id
  // outside them, or a missing user, skips the kit, and the figure keeps the look taken from the
  // master data.
  if (user && position >= FootballerPositionType::FW && position <= FootballerPositionType::GK) {
    const bool keeper = position == FootballerPositionType::GK;
    // The kit is a new object that the user's own is copied into, so the items and the type set
    // below are written to the copy. A user without a kit of this kind gets the plain one made
    // here.
    auto uniform = std::make_shared<UniformAvatarInfomation>(keeper ? PlayerAvatarType::GoalKeeper
                                                                    : PlayerAvatarType::FieldPlayer);
    if (const auto& own = keeper ? user->keeper_uniform : user->field_uniform) uniform->CopyFrom(own);
    if (const auto& items = keeper ? user->keeper_uniform_items : user->field_uniform_items) uniform->SetItem(*items);
    // Set after the copy, so the type follows the footballer's position whatever CopyFrom()
    // brought along.
    uniform->player_type = keeper ? PlayerAvatarType::GoalKeeper : PlayerAvatarType::FieldPlayer;
    const Ref<GameStateManager> session = GameStateManager::GetInstance();
    look->SetInfomation(uniform,
                        keeper ? session->GetGoalKeeperBodyTexture(false) : session->GetFeildPlayerBodyTexture(false));
    look->uniformNumber = keeper ? UNIFORM_NUMBER_KEEPER : UNIFORM_NUMBER_FIELD;
  }
  m_avatar = PlayerAvatar::AvatarController::Create(look, true, false);
  if (!m_avatar) return;
  m_avatar->node()->SetParent(node());
  m_avatar->PlayAnimation(PlayerAvatar::AnimationId::F_Halfspeed);
  m_avatar->node()->name = master.name;
  // The figure itself stays out of sight: invisible and 1000 units below the page. What the player
  // sees is the texture that setTexture() puts on eImageFootballer. It is still a child of the
  // page's node, so clearAvatar() has to remove it.
  m_avatar->SetVisible(false);
  m_avatar->node()->SetLocalPosition(Vec3(0, -1000, 0));
  // A redo may still be chosen: the face waits for the choice.
  const auto& messanger = *eScoutScene->GetMessanger();
  const bool retry_left =
      m_schedule && !messanger.mTransactionKey().empty() && messanger.mRetryNum() < m_schedule->retry_num;
  // With no redo left the result is settled, and the smile goes on at once. The return matters:
  // setFaceLookScoutResultPlayer() makes the render request itself, and falling through would drop
  // that one and make another.
  if (m_schedule && !retry_left)
    return setFaceLookScoutResultPlayer(static_cast<int>(PlayerAvatar::AvatarDefine::FaceLookType::SMILE));
  // With a redo left, or no schedule, he is rendered with the face he was created with. The
  // buttons choose the smile or the sad face later and have him rendered again.
  RequestRender();
}

// Asks for a still of the figure at the start of the motion. It does nothing without a figure or a
// render player, so callers needn't test for either.
void ScoutResult::RequestRender() {
  if (!m_avatar || !RenderPlayer::GetInstance()) return;
  const RenderPlayer::RenderSetting setting{.mMotion = RENDER_MOTION,
                                            .mMotionNormalizedTime = 0,
                                            .mCameraType = RenderPlayer::CameraType::SCOUT_RESULT,
                                            .mSize = RenderPlayer::ResolutionSize::SIZE_512};
  // One request at a time: the earlier one is withdrawn before its number is overwritten.
  // Otherwise a picture with the old face could still arrive, and clearAvatar() would no longer
  // have the number to withdraw it.
  if (m_renderRequest) RenderPlayer::GetInstance()->RemoveRequest(m_renderRequest);
  m_renderRequest = RenderPlayer::GetInstance()->RenderRequest(
      m_avatar, std::make_shared<RenderPlayer::RenderSetting>(setting),
      Bind([this](std::shared_ptr<platform::Texture> texture) { setTexture(std::move(texture)); }), false,
      RenderPlayer::Priority::LAST);
}

void ScoutResult::setTexture(std::shared_ptr<platform::Texture> texture) {
  // 0 means that no request is open. The request is finished here, so its number is forgotten and
  // won't be withdrawn later by RequestRender() or clearAvatar().
  m_renderRequest = 0;
  if (eImageFootballer) eImageFootballer->texture = std::move(texture);
  // The page's node is switched on when the picture arrives, even if it was off until then.
  node()->SetActive(true);
}

void ScoutResult::setFaceLookScoutResultPlayer(int look) {
  if (!m_resultPlayer || !m_avatar) return;
  // The face needs a data row, taken from the first source that has one: the common data, then the
  // data already attached to the footballer, then a lookup by footballer_id. If all three fail,
  // the current picture stays.
  const std::shared_ptr<CommonFootballerData> row = m_resultPlayer->commonData ? m_resultPlayer->commonData
                                                    : m_resultPlayer->pcData
                                                        ? m_resultPlayer->pcData
                                                        : PcFootballerDataManager::Get(m_resultPlayer->footballer_id);
  if (!row) return;
  m_avatar->SetFaceLook(static_cast<PlayerAvatar::AvatarDefine::FaceLookType>(look), row);
  // A new face shows only in a new picture, so the figure is rendered again. Until it arrives, the
  // old picture stays on the page.
  RequestRender();
}

// Removes the figure made for the profile window. It is called from the window's close callback
// and from clear(), and a second call finds nothing to do, because the field is emptied before the
// node is destroyed.
void ScoutResult::clearProfileWindowResource() {
  if (!m_resultAvatar) return;
  m_resultAvatar->CleanAvatar(PlayerAvatar::AvatarController::AccessFlag::Normal);
  std::exchange(m_resultAvatar, nullptr)->node()->Destroy();
}

void ScoutResult::clearAvatar() {
  // The request goes before the figure it would render is destroyed. A picture arriving afterwards
  // would put the removed footballer on a page that may already show another.
  if (m_renderRequest && RenderPlayer::GetInstance()) RenderPlayer::GetInstance()->RemoveRequest(m_renderRequest);
  m_renderRequest = 0;
  if (!m_avatar) return;
  m_avatar->CleanAvatar(PlayerAvatar::AvatarController::AccessFlag::Normal);
  std::exchange(m_avatar, nullptr)->node()->Destroy();
}

// Resets what belongs to one result. The free-draw fields are kept, since TakeDayFree() compares
// against them, and the button pictures are left to SetActive().
void ScoutResult::clear() {
  if (eImageFootballer) eImageFootballer->texture = nullptr;
  SetText(eTitleText, {});
  SetText(eTextRetry, {});
  m_schedule = nullptr;
  m_step = nullptr;
  m_resultPlayer = nullptr;
  clearProfileWindowResource();
  clearAvatar();
}

// ---- The overlays

void ScoutResult::ShowEleven(bool shown) {
  if (!eScoutResultEleven) return;
  // Shown again, it is filled again.
  if (shown && eScoutResultEleven->node()->active()) eScoutResultEleven->Refresh();
  eScoutResultEleven->SetActive(shown);
}

Ref<platform::Button> ScoutResult::ElevenOkButton() const {
  return eScoutResultEleven ? eScoutResultEleven->eButtonOK : nullptr;
}

void ScoutResult::ClickElevenBackOkButton() {
  if (eScoutResultEleven) eScoutResultEleven->ClickBackOkButton();
}

void ScoutResult::ShowAddition(bool shown) {
  if (!eScoutResultAddition) return;
  if (shown) {
    // Opening switches the panel's node directly, while closing goes through the panel's own
    // SetActive(), as it does in generate() and in the page's SetActive().
    eScoutResultAddition->node()->SetActive(true);
  } else {
    eScoutResultAddition->SetActive(false);
  }
}

bool ScoutResult::IsAdditionShown() const { return eScoutResultAddition && eScoutResultAddition->node()->active(); }

void ScoutResult::ClickAdditionBackOkButton() {
  if (eScoutResultAddition) eScoutResultAddition->ClickBackOkButton();
}

// ---- Buttons: each waits for the scene's results state.

void ScoutResult::ClickScoutButton() {
  if (!eScoutScene || !eScoutScene->IsScoutResult()) return;
  eScoutScene->GachaStart(true);
  Sound::PlayDecideSE();
}

void ScoutResult::ClickOkButton() {
  if (!eScoutScene || !eScoutScene->IsScoutResult()) return;
  // The smile goes with keeping the footballer, here and in ClickQuitButton(); release and retry
  // use the sad face. The call comes before the scene is told, while the figure still exists, and
  // does nothing after an item draw, which has no figure.
  setFaceLookScoutResultPlayer(static_cast<int>(PlayerAvatar::AvatarDefine::FaceLookType::SMILE));
  eScoutScene->ClickOkButton(true);
}

void ScoutResult::ClickReleaseButton() {
  if (!eScoutScene || !eScoutScene->IsScoutResult()) return;
  setFaceLookScoutResultPlayer(static_cast<int>(PlayerAvatar::AvatarDefine::FaceLookType::SAD));
  eScoutScene->ClickReleaseButton();
}

void ScoutResult::ClickRetryButton() {
  if (!eScoutScene || !eScoutScene->IsScoutResult()) return;
  setFaceLookScoutResultPlayer(static_cast<int>(PlayerAvatar::AvatarDefine::FaceLookType::SAD));
  eScoutScene->ClickRetryButton();
}

void ScoutResult::ClickQuitButton() {
  if (!eScoutScene || !eScoutScene->IsScoutResult()) return;
  setFaceLookScoutResultPlayer(static_cast<int>(PlayerAvatar::AvatarDefine::FaceLookType::SMILE));
  eScoutScene->ClickQuitButton();
}

// The shown footballer's profile, on a figure of his own that goes with the window.
void ScoutResult::ClickDataButton() {
  if (!eScoutScene || !eScoutScene->IsScoutResult()) return;
  // This figure is separate from m_avatar, which is hidden and serves the picture alone. It is
  // made on demand and kept in m_resultAvatar until the window closes or the page is cleared.
  // After an item draw m_resultPlayer is null, so no window opens and just the sound is played.
  if (m_resultPlayer && !m_resultAvatar)
    m_resultAvatar = m_resultPlayer->CreateAvatar(node(), nullptr, true, PROFILE_POSITION_NUMBER);
  const Ref<Player> player = m_resultAvatar ? m_resultAvatar->node()->Get<Player>() : nullptr;
  if (player) {
    if (const Ref<ProfileWindow> window = ProfileWindow::InstantiateProfileWindow()) {
      window->node()->SetActive(true);
      // On closing, the window goes first and the figure after it, because the window was set up
      // with the Player on that figure.
      window->Init(player, Bind([this, window](const Ref<Player>&) {
                     ProfileWindow::DeleteProfileWindow(window);
                     clearProfileWindowResource();
                   }),
                   static_cast<ProfileWindow::Type>(m_profileType));
    }
  }
  Sound::PlayDecideSE();
}

void ScoutResult::ClickBoxButton() {
  if (!eScoutScene || !eScoutScene->IsScoutResult()) return;
  if (eScoutResultBox) {
    // The callback is set before the panel is shown, so a reset made in it finds the callback in
    // place. Refresh() runs generate(), which also closes the box panel.
    eScoutResultBox->SetResetCallback(Bind([this] { Refresh(); }));
    eScoutResultBox->node()->SetActive(true);
  }
  Sound::PlayDecideSE();
}

void ScoutResult::ClickListButton() {
  if (!eScoutScene || !eScoutScene->IsScoutResult()) return;
  ShowEleven(true);
  Sound::PlayDecideSE();
}
// ---- The drawn footballer's status

void ScoutResultStatus::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

// Must come after generate(), which takes the lock off each time it runs; a later refill of the
// panel unlocks the button again.
void ScoutResultStatus::LockTutorialSecondScoutEnd() {
  if (eLockButtonData) eLockButtonData->mLocked(true);
}

void ScoutResultStatus::clear() {
  for (const auto& image : {eImageNationality, eImagePosition, eImageRarity, eImageSpeciality})
    if (image) image->texture = nullptr;
  for (const auto& text :
       {eTextLevelTitle, eTextLevel, eTextName, eTextTotal, eTextPayee, eTextStatusTitle, eTextSkillTitle,
        eTextSetPlaySkillLabel, eTextSetPlaySkill, eTextPassiveSkillLabel, eTextPassiveSkill})
    SetText(text, {});
  for (const auto& text : eTextSkillLabel) SetText(text, {});
  for (const auto& text : eTextSkill) SetText(text, {});
}

// Shows one skill, named by either of the two ids; callers pass 0 for the one that doesn't apply.
// An empty name hides both the line and its label, so a footballer with fewer skills leaves no
// bare headline. Without a line the label is left as it is.
void ScoutResultStatus::setSkill(int skill_id, int passive_skill_id, const Ref<platform::Text>& label,
                                 const Ref<platform::Text>& line) {
  if (!line) return;
  const std::string name = ScoutDetailStatus::SkillName(skill_id, passive_skill_id);
  line->node()->SetActive(!name.empty());
  if (label) label->node()->SetActive(!name.empty());
  if (!name.empty()) line->SetText(Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK41"), name));
}

std::string ScoutResultStatus::PayeeLine(int gacha_result) {
  const std::string payee = ScoutScene::GetPayeeText(gacha_result).value_or("");
  // No payee gives an empty line rather than the sentence with a gap in it. The result equal to
  // AddFootballerToBox2() has a wording of its own.
  if (payee.empty()) return {};
  if (gacha_result == ScoutScene::AddFootballerToBox2())
    return Utility::StringFormat(Text("MSG_GACHARESULT_T_PAYEE_COPY"), payee);
  return Utility::StringFormat(Text("MSG_GACHARESULT_T_PAYEE"), payee);
}

// The footballer that the page shows: the last of the draw, in the server's order.
void ScoutResultStatus::generate() {
  clear();
  if (eLockButtonData) eLockButtonData->mLocked(false);
  if (!eScoutScene) return;
  const auto& messanger = *eScoutScene->GetMessanger();
  const auto result = LastResult(messanger);
  const auto footballer =
      ScoutScene::GetOwnedFootballerData(result, eScoutScene->m_UsedMyTicket, messanger.mIsDayFree());
  // Without a footballer or his master data the panel stays as clear() left it, with empty
  // pictures and blank texts.
  if (!footballer || !footballer->commonData) return;
  const CommonFootballerData& master = *footballer->commonData;
  if (eImageNationality) GameCommonManager::SetNationalityImage(eImageNationality->node(), master.nationality_id, true);
  if (eImagePosition) GameCommonManager::SetPositionImage(eImagePosition->node(), master.position_id);
  if (eImageRarity) GameCommonManager::SetRareStarImage(eImageRarity->node(), master.rarity_id);
  SetText(eTextLevelTitle, Text("MSG_GACHARESULT_T_CHECK32"));
  SetText(eTextLevel, Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK33"), footballer->level));
  // The call that sets the picture also tells whether there is one to show, and its node is
  // switched on or off by that answer.
  if (eImageSpeciality)
    eImageSpeciality->node()->SetActive(
        GameCommonManager::SetRarityShortImage(eImageSpeciality->node(), master.other_pc_footballers_specialty_id));
  SetText(eTextName, Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME"), master.name, master.playing_year));
  SetText(eTextTotal, Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK35"), footballer->GetTotal()));
  SetText(eTextPayee, PayeeLine(result->gacha_result));
  SetText(eTextStatusTitle, Text("MSG_GACHARESULT_T_CHECK31"));
  SetText(eTextSkillTitle, Text("MSG_GACHARESULT_T_CHECK36"));
  const std::array skills = {master.skill_id1, master.skill_id2, master.skill_id3};
  const std::array headlines = {"MSG_PLAYERSTATUS_T_SKILL_HEADLINE_01", "MSG_PLAYERSTATUS_T_SKILL_HEADLINE_02",
                                "MSG_PLAYERSTATUS_T_SKILL_HEADLINE_03"};
  // The page may have fewer than three labels or lines. A missing one is passed on as null, and
  // setSkill() returns at once without a line. The headline is written first, because setSkill()
  // may then hide the label.
  for (size_t i = 0; i < skills.size(); ++i) {
    const Ref<platform::Text> label = i < eTextSkillLabel.size() ? eTextSkillLabel[i] : nullptr;
    SetText(label, Text(headlines[i]));
    setSkill(skills[i], 0, label, i < eTextSkill.size() ? eTextSkill[i] : nullptr);
  }
  SetText(eTextSetPlaySkillLabel, Text("MSG_PLAYERSTATUS_T_SKILL_HEADLINE_04"));
  setSkill(master.setplay_skill_id, 0, eTextSetPlaySkillLabel, eTextSetPlaySkill);
  SetText(eTextPassiveSkillLabel, Text("MSG_PLAYERSTATUS_T_SKILL_HEADLINE_05"));
  setSkill(0, master.passive_skill_id, eTextPassiveSkillLabel, eTextPassiveSkill);
}

// ---- The drawn items

void ScoutResultItem::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

void ScoutResultItem::clear() {
  SetText(eTitleText, {});
  // The list is emptied before its cards are destroyed, so m_itemPanels holds no card that is
  // already gone.
  for (const Ref<ScoutBase>& card : std::exchange(m_itemPanels, {})) {
    if (!card) continue;
    card->SetActive(false);
    card->node()->Destroy();
  }
}

void ScoutResultItem::generate() {
  clear();
  if (!eScoutScene) return;
  // Reads mGachaResults(), while the page and the status panel take their footballer from
  // mOriginalGachaResults(). Null entries, results that aren't items and items without data get no
  // card.
  for (const auto& result : eScoutScene->GetMessanger()->mGachaResults()) {
    if (!result || result->target_type != ScoutScene::TargetTypeItem()) continue;
    const auto item = ScoutScene::GetItemData(result);
    if (!item) continue;
    const Ref<Node> object = eItemPanelObject->Clone(eLayout);
    // The copy is switched on and its scale set back to 1 explicitly, so neither depends on the
    // state of the template or on the layout it is put in.
    object->SetActive(true);
    object->SetLocalScale(Vec3(1));
    if (const auto card = object->Get<AdditionItem>()) {
      card->Init(item, result->cnt);
      m_itemPanels.push_back(card);
    } else {
      // A copy without an AdditionItem is removed at once. It would otherwise take a place in the
      // layout without being counted in the grid's size or removed by clear().
      object->Destroy();
    }
  }
  // Sized after the loop, from the cards really made rather than from the number of results.
  SizeCardGrid(eLayout, eScrollArea, eScrollbar, static_cast<int>(m_itemPanels.size()), false);
  SetText(eTitleText, Text("MSG_GACHARESULT_T_CHECK_32"));
}

// ---- The next draw's cost

void ScoutResultInfo::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

void ScoutResultInfo::clear() {
  if (eIconImage) eIconImage->texture = nullptr;
  SetText(eNoticeText, {});
  SetText(eCostTextTicket, {});
  SetText(eNoticeTextTicket, {});
}

namespace {

// Turns a cost type into the item category that holds its name and icon. 0 means that the lottery
// isn't paid in one of these currencies, and both callers and useTicket() test for it.
int CostCategory(int cost_type) {
  if (cost_type == ScoutScene::CostTypeGamePoint()) return ScoutScene::ItemCategoryGamePoint();
  if (cost_type == ScoutScene::CostTypeMoney()) return ScoutScene::ItemCategoryTollMoney();
  if (cost_type == ScoutScene::CostTypeMedal()) return ScoutScene::ItemCategoryMedal();
  return 0;
}

}  // namespace

// Gives the ticket line, or an empty string when tickets don't apply, which tells WriteCostLine()
// to try the next option. With is_cost_check set, it also declines when the player can't pay.
std::string ScoutResultInfo::useTicket(bool is_cost_check) {
  const auto schedule = eScoutScene->SelectedSchedule();
  const auto step = eScoutScene->SelectedStep();
  if (!schedule || !step || schedule->ticket_item_category == 0) return {};
  const int category = schedule->ticket_item_category;
  const int tickets = eScoutScene->GetTicketNum(category), own = eScoutScene->GetMyTicketNum(category);
  const int each = step->ticket_value;
  // A ticket_value of 0 counts as no draws instead of dividing by zero. The division rounds down:
  // 25 tickets at 10 each give 2 draws.
  const int draws = each > 0 ? tickets / each : 0;
  const int own_draws = each > 0 ? own / each + (own % each >= 1 && own % each < tickets - own ? 1 : 0) : 0;
  // The check gives way just when there is a currency to fall back on. A lottery whose cost type
  // has no currency category gets its ticket line even with no draw affordable.
  if (is_cost_check && draws < 1 && own_draws < 1 && CostCategory(schedule->cost_type) != 0) return {};
  const auto item = ScoutScene::GetCostItemData(category);
  if (!item) return {};
  // The icon is a side effect, so it is set after the last test that can decline; an option passed
  // over leaves no icon behind.
  if (eIconImage) eIconImage->texture = item->LoadIcon();
  if (category == 200) return Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK26"), each, draws, own_draws);
  return Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK27"), item->name, each, draws);
}

// The counterpart of useTicket() for game points, money and medals, with the same rule that an
// empty string means "try the next". A cost type without a currency category has no item and
// always ends that way.
std::string ScoutResultInfo::useCurrency(bool is_cost_check) {
  const auto schedule = eScoutScene->SelectedSchedule();
  const auto step = eScoutScene->SelectedStep();
  if (!schedule || !step) return {};
  const int category = CostCategory(schedule->cost_type);
  const auto item = category ? ScoutScene::GetCostItemData(category) : nullptr;
  if (!item) return {};
  const int held = eScoutScene->GetCostNum(schedule->cost_type);
  if (is_cost_check && held < step->cost_value) return {};
  // The scouts made so far are those of the lottery's last entry: the list may hold the lottery more than once.
  std::shared_ptr<UserGacha> made;
  if (const auto messanger = eScoutScene->GetMessanger()) {
    for (const auto& entry : messanger->mUserGachas())
      if (entry && entry->gacha_schedule_id == schedule->id) made = entry;
  }
  // A free step with no cap on its scouts has no count worth telling: "Scouts left: 9999" would be a made-up figure.
  const bool capped = schedule->HasPlayLimit() && made;
  if (step->cost_value == 0 && !capped) return {};
  // With 250 held at a cost of 100 the count is 2, and with a cap that has 1 play left it becomes
  // 1. A free step starts from BADGE_MAX_NUMBER, which also avoids dividing by zero; it gets here
  // only with a cap, and the cap then brings the figure down.
  int draws = step->cost_value == 0 ? ScoutScene::BADGE_MAX_NUMBER : held / step->cost_value;
  if (capped) draws = std::min(draws, schedule->PlaysLeft(made->play_total));
  // A step-up's later steps cost more: its count is the badge's, which walks the steps.
  if (bool stepup = false; schedule->step_num > GachaStepsData::PLANE_STEP && step->cost_value > 0)
    draws = eScoutScene->GetCount(eScoutScene->mGachaId, false, false, stepup);
  if (eIconImage && (!is_cost_check || held >= step->cost_value)) eIconImage->texture = item->LoadIcon();
  if (schedule->cost_type == ScoutScene::CostTypeGamePoint())
    return Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK24"), step->cost_value, draws);
  if (schedule->cost_type == ScoutScene::CostTypeMoney())
    return Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK25"), step->cost_value, draws);
  return Utility::StringFormat(Text("MSG_GACHARESULT_T_CHECK27"), ScoutScene::GetCostName(category), step->cost_value,
                               draws);
}

// Writes the one line that tells what the next draw costs. It needs eScoutScene, which generate()
// tests before calling it, and it can be run alone when the ticket choice changes.
void ScoutResultInfo::WriteCostLine() {
  const auto schedule = eScoutScene->SelectedSchedule();
  if (!schedule) return;
  std::string line;
  if (eScoutScene->m_IsSelectGachaDayFree) {
    const int category = CostCategory(schedule->cost_type);
    // A lottery paid in tickets has currency category 0, so the icon of its ticket is used
    // instead.
    if (const auto item = ScoutScene::GetCostItemData(category ? category : schedule->ticket_item_category);
        item && eIconImage)
      eIconImage->texture = item->LoadIcon();
    line = Text("MSG_GACHARESULT_T_CHECK28");
  } else {
    // Even options are tickets and odd ones currency; options 0 and 1 check whether the player can
    // pay, 2 and 3 don't. Tickets first thus tries 0, 1, 2, 3, and currency first 1, 0, 3, 2. The
    // first line that isn't empty wins: a way the player can afford comes first, and if there is
    // none the preferred way is still shown with its price. Without save data, currency goes
    // first.
    const bool tickets_first = SaveDataManager::Data() && SaveDataManager::Data()->m_ScoutUseTicket;
    for (const int option : tickets_first ? std::array{0, 1, 2, 3} : std::array{1, 0, 3, 2}) {
      line = option % 2 == 0 ? useTicket(option < 2) : useCurrency(option < 2);
      if (!line.empty()) break;
    }
  }
  // The daily free scout is paid with nothing: no choice of tickets first is offered for it.
  const bool both = !eScoutScene->m_IsSelectGachaDayFree && schedule->ticket_item_category != 0 &&
                    schedule->cost_type != ScoutScene::CostTypeTicket();
  if (eToggleTicket) eToggleTicket->node()->SetActive(both);
  SetShown(eNoticeTextTicket ? eNoticeTextTicket->node() : nullptr, both);
  SetShown(eNoticeText ? eNoticeText->node() : nullptr, !both);
  // The two texts take turns, so the line has to go to the one just switched on. The other is
  // hidden and may still hold an older line.
  SetText(both ? eNoticeTextTicket : eNoticeText, line);
}

void ScoutResultInfo::generate() {
  clear();
  if (!eScoutScene) return;
  const auto& messanger = *eScoutScene->GetMessanger();
  const auto schedule = eScoutScene->SelectedSchedule();
  if (!schedule || !eScoutScene->SelectedStep()) return;
  // While a redo is open the next draw has no cost to tell, so the redos left are told instead.
  // This test is wider than IsRetryPending(): mRetryGachaStatus() alone is enough, even when
  // mRetryNum() has reached retry_num.
  if (!messanger.mTransactionKey().empty() &&
      (messanger.mRetryGachaStatus() || messanger.mRetryNum() < schedule->retry_num)) {
    if (eToggleTicket) eToggleTicket->node()->SetActive(false);
    SetShown(eNoticeTextTicket ? eNoticeTextTicket->node() : nullptr, false);
    SetShown(eNoticeText ? eNoticeText->node() : nullptr, true);
    SetText(eNoticeText,
            Utility::StringFormat(Text("MSG_GACHARESULT_D_CHECK28"), schedule->retry_num - messanger.mRetryNum()));
    SetShown(eIconImage ? eIconImage->node() : nullptr, false);
    return;
  }
  // Undoes the hiding done in the redo branch above, which would otherwise last into the next
  // ordinary result.
  SetShown(eIconImage ? eIconImage->node() : nullptr, true);
  if (eToggleTicket && schedule->ticket_item_category != 0 && schedule->cost_type != ScoutScene::CostTypeTicket()) {
    // Holds ClickUseTicket() off while the toggle is set from the save data, so that filling the
    // panel isn't taken for a tap and doesn't open the dialog.
    m_isInitialize = true;
    eToggleTicket->SetOnSilently(SaveDataManager::Data() && SaveDataManager::Data()->m_ScoutUseTicket);
    m_isInitialize = false;
    SetText(eCostTextTicket, Text("MSG_GACHA_COST_PRIORITY_01"));
  }
  WriteCostLine();
}

void ScoutResultInfo::ClickUseTicket() {
  if (m_isInitialize || !eScoutScene || !eScoutScene->KeepUseTicket(eToggleTicket, false)) return;
  // The cost line is written again from the dialog's callback, not at the tap. WriteCostLine()
  // then reads m_ScoutUseTicket afresh, so the order of tickets and currency follows the new
  // choice without refilling the whole panel.
  ScoutScene::SayUseTicket(eToggleTicket->is_on(), Bind([this](Ref<::Dialog>, int) { WriteCostLine(); }));
}

}  // namespace Scout

REGISTER_COMPONENT(Scout::ScoutResultStatus);
REGISTER_COMPONENT(Scout::ScoutResultItem);
REGISTER_COMPONENT(Scout::ScoutResultInfo);
REGISTER_COMPONENT(Scout::ScoutResult);
