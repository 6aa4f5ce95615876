/*
 * Creates, fills, refreshes and deletes the profile window. An opener instantiates it inactive,
 * activates it and calls one Init; the reward version first builds a temporary footballer and then
 * goes through the player version. That version settles the display type and the ownership record,
 * and setPlayerParams prepares the shared parameter texts before the widgets read them. After a
 * change RefreshAfterChange recomputes the player and fills everything again. Closing runs the
 * stored callback, in which the opener deletes the window, so callbacks are copied before they are
 * called.
 */
#include "squad/profile/profile_window.h"

#include "avatar/animation_id.h"
#include "avatar/avatar_controller.h"
#include "avatar/avatar_infomation.h"
#include "core/game_common_manager.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/player_parameter.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "model/user_box.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "services/sns_post_trigger.h"
#include "social/club_information.h"
#include "squad/profile/growth/awake_dialog.h"
#include "squad/profile/growth/profile_spilit_button.h"
#include "squad/profile/growth/spilit_dialog.h"
#include "squad/profile/profile_image.h"
#include "squad/profile/profile_widgets.h"
#include "squad/profile/skill_dialog.h"
#include "training/position_advice.h"
#include "ui/back_button_manager.h"
#include "ui/controls/drag_base.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/player_panel_base.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_param.h"
#include "ui/dialogs/award_view.h"

REGISTER_COMPONENT(ProfileWindow);

namespace {

// The row is used without a null check, so the name must exist in the constants table.
int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

// Inactive games count as well, so a match that is merely hidden is still found.
bool MatchExists() { return static_cast<bool>(platform::World::Find<TheGame>(platform::Include::Inactive)); }

}  // namespace

ProfileWindow::DispType ProfileWindow::Convert(Type type) {
  // The type is an index into CONVERT_LIST: OPPOSING_TEAM is 7 and gives ParameterMask. INVALID at
  // -1 and ALL at 15, one past the last entry, both give Invalid.
  const int index = static_cast<int>(type);
  if (index < 0 || index >= static_cast<int>(CONVERT_LIST.size())) return DispType::Invalid;
  return CONVERT_LIST[static_cast<size_t>(index)];
}

// Making and deleting

Ref<ProfileWindow> ProfileWindow::InstantiateProfileWindow(const Ref<Node>& opener) {
  const Ref<Node> object = platform::Instantiate(PROFILE_WINDOW_RESOURCES_PATH);
  if (!object) return nullptr;
  const auto window = object->Get<ProfileWindow>();
  if (!window) {
    // Without the component nobody could delete this object through the window functions, so it is
    // removed at once.
    object->Destroy();
    return nullptr;
  }
  // The opener has to activate the window itself before its Init.
  object->SetActive(false);
  // A profile is often opened from a dialog, which would otherwise cover it; its own questions still open above it.
  DialogManager::mInstance()->StandOverDialogs(object->Get<platform::Canvas>(), opener);
  return window;
}

void ProfileWindow::DeleteProfileWindow(const Ref<ProfileWindow>& window) {
  if (!window) return;
  // References and callbacks are dropped before the node goes. OnDestroy calls Release again,
  // which does no harm as it only sets members to null.
  window->Release();
  window->node()->Destroy();
}

void ProfileWindow::DeleteProfileWindow() {
  // Inactive windows are included, because a profile can be hidden while another window works on
  // its player.
  for (const auto& window : platform::World::FindAll<ProfileWindow>(platform::Include::Inactive)) {
    DeleteProfileWindow(window);
  }
  SpilitDialog::Dismiss();
  AwakeDialog::Dismiss();
}

void ProfileWindow::StandWithProfile(const Ref<Node>& window) {
  const Ref<platform::Canvas> canvas = window ? window->Get<platform::Canvas>() : nullptr;
  const int lift = Lift();
  if (!canvas || lift == 0) return;
  // The lift is added to the present order, so this must run once per window: order 10 with a lift
  // of 5 becomes 15, and a second call would make it 20.
  canvas->order += lift;
  DialogManager::mInstance()->KeepDialogsOver(canvas);
}

int ProfileWindow::Lift() {
  // Without a dialog manager the lift is 0, and StandWithProfile then changes nothing.
  const Ref<DialogManager> manager = DialogManager::mInstance();
  return manager ? manager->RaisedLift() : 0;
}

void ProfileWindow::Release() {
  m_changeListener = nullptr;
  // The advice holds its own reference to the player, which must be cleared while eAdvice can
  // still be reached.
  if (eAdvice) eAdvice->m_player = nullptr;
  eAdvice = nullptr;
  m_player = nullptr;
  eHeader = nullptr;
  eFaceViwer = nullptr;
  eStatus = nullptr;
  eSkill = nullptr;
  eHeatMap = nullptr;
  e_PlayerEditButton = nullptr;
  eAllocate = nullptr;
  m_playerCallback = nullptr;
  m_playerSecoundCallback = nullptr;
}

std::shared_ptr<ItemData> ProfileWindow::GetSpilitItemData(const std::shared_ptr<CommonFootballerData>& record) {
  if (!record) return nullptr;
  // The item depends on the footballer's rarity and specialty together; a pair without a row has
  // no limit-break item and gives null.
  const auto row = LimitBreakItemDataManager::GetItem(record->rarity_id, record->other_pc_footballers_specialty_id);
  return row ? ItemDataManager::Get(row->limit_break_item_id) : nullptr;
}

int ProfileWindow::SkillBallTypeSetplay() { return Constant("SKILL_BALL_TYPE_SETPLAY"); }
int ProfileWindow::SkillBallTypePassive() { return Constant("SKILL_BALL_TYPE_PASSIVE"); }

// Opening

void ProfileWindow::Init(const Ref<Player>& player, PlayerCallback callback, Type type,
                         std::shared_ptr<UserBox> user_box, bool is_protect_invisible,
                         std::shared_ptr<AwardSubInfo> sub_info, std::shared_ptr<OwnedFootballerData> owned) {
  m_playerCallback = std::move(callback);
  m_type = type;
  m_dispType = Convert(type);
  // A record passed in wins over the one the player knows. For OPPOSING_TEAM the player is not
  // asked, so without a passed record the member keeps its value, which is null in a new window.
  if (owned) {
    m_ownedPlayerData = std::move(owned);
  } else if (type != Type::OPPOSING_TEAM) {
    m_ownedPlayerData = player ? player->GetOwnedFootballer() : nullptr;
  }
  // Says whether the limit break may be read from the player object instead of an ownership
  // record. FRIEND always allows it; other types do so only without a record, and then during a
  // match or with club information present, where the two trade types are excepted.
  m_useObjectLimitBreak = type == Type::FRIEND;
  if (!m_ownedPlayerData) {
    const bool club_information = platform::World::Find<ClubInformation>(platform::Include::Inactive) &&
                                  type != Type::TRADE && type != Type::TRADE_OPPONENT;
    if (club_information || MatchExists()) m_useObjectLimitBreak = true;
  }
  // A null box does not erase the stored one. The reward version relies on this: it stores its box
  // first and passes null here.
  if (user_box) m_uerBox = std::move(user_box);
  // Unlike the box, this is replaced even by null, so the reward version has to pass its value on.
  m_subInfo = std::move(sub_info);
  setSubInfo();

  if (eProfileSpilitButton) {
    // A record that is not in a trade comes first, then the player object if allowed. With neither
    // source the button is hidden, and ChangeTheButton does not bring it back.
    if (m_ownedPlayerData && !m_ownedPlayerData->IsTrade()) {
      eProfileSpilitButton->SetLimitBreakImage(m_ownedPlayerData->limit_break);
    } else if (m_useObjectLimitBreak && player) {
      eProfileSpilitButton->SetLimitBreakImage(player->mLimitBreak);
    } else {
      eProfileSpilitButton->node()->SetActive(false);
    }
  }
  if (eInvalidSpilitImage) {
    // One sign of a trade is enough: the record, the reason of the present box, or the player
    // object where that may be used.
    const bool on_trade = (m_ownedPlayerData && m_ownedPlayerData->is_trade != 0) ||
                          (m_uerBox && UserBox::IsReasonTrade(m_uerBox->present_reason_id)) ||
                          (m_useObjectLimitBreak && player && player->mIsTrade != 0);
    eInvalidSpilitImage->SetActive(on_trade);
  }
  m_player = player;
  // Needs m_player, set just above. ChangeTheButton repeats this once the allocation button's
  // state is known, but only if that button exists; without it this call hides and locks the
  // awakening button.
  setupAwakeButton();
  setPlayerParams(player);
  if (eAdvice) eAdvice->m_player = player;
  if (e_PlayerEditButton) {
    // Editing is locked while the formation is being edited for the second half.
    if (const auto lock = e_PlayerEditButton->Get<LockButton>())
      lock->mLocked(GameStateManager::mFormationEditIs2ndHalf);
  }
  if (eProtectButton) {
    // Protection belongs to the ownership record, so without one there is nothing to toggle and
    // the button is hidden whatever the caller asked.
    const bool hidden = !m_ownedPlayerData || is_protect_invisible;
    eProtectButton->SetActive(!hidden);
    if (!hidden) SetProtectImage();
  }
}

void ProfileWindow::SetProtectImage() {
  if (eProtectButton && m_ownedPlayerData) {
    GameCommonManager::SetProtectButtonImage(eProtectButton, m_ownedPlayerData->IsProtect());
  }
}

void ProfileWindow::setSubInfo() {
  if (m_subInfo) {
    // The two kinds of text have their own backgrounds and labels; exactly one background is
    // switched on.
    const bool checked = m_subInfo->m_Type == AwardSubInfo::Type::CHECKED;
    if (eSubInfoTextBg) eSubInfoTextBg->SetActive(!checked);
    if (eSubInfoCheckedTextBg) eSubInfoCheckedTextBg->SetActive(checked);
    if (const auto& text = checked ? eSubInfoCheckedText : eSubInfoText) text->SetText(m_subInfo->m_InfoText);
  }
  // Without sub information only the containers are hidden, and the texts inside keep their
  // content.
  for (const auto& part : {eSubInfoSliceImageObj, eSubInfoObj}) {
    if (part) part->SetActive(m_subInfo != nullptr);
  }
}

// Filling

void ProfileWindow::setPlayerParams(const Ref<Player>& player) {
  m_player = player;
  if (!player) return;
  // Positioning changes the player object, so a masked display leaves it alone. It runs before the
  // parameters are collected, so that they are read from the positioned player.
  if (m_dispType != DispType::ParameterMask) {
    if (const auto field = player->Get<FieldPlayer>(); field && player->node()->tag == FIELD_PLAYER_OBJECT_NAME) {
      field->Positioning(player->mPositionID);
    }
  }
  // This has to come before the widgets: LvViewer and ExGauge read the prepared texts through
  // PlayerParameter::Text without naming a player. The flag asks for masked values.
  PlayerParameter::GetPlayerParameters(player, m_dispType == DispType::ParameterMask);
  if (eFaceViwer) eFaceViwer->SetPlayerParams(player, m_dispType);
  if (eHeader) eHeader->SetPlayerParams(player, m_dispType);
  if (eStatus) eStatus->SetPlayerParams(player, m_dispType);
  if (eSkill) eSkill->SetPlayerParams(player);
  if (eHeatMap) eHeatMap->SetPlayer(player);
  // Decides which buttons are visible; the block after it only decides whether automatic
  // allocation can be pressed.
  ChangeTheButton();
  if (eAutoAllocButton) {
    // With 0 points left the button stays in place but cannot be pressed, and the mask covers it.
    const bool usable = player->mAllocatablePt > 0;
    eAutoAllocButton->SetInteractable(usable);
    if (eAutoAllocDisableMask) eAutoAllocDisableMask->SetActive(!usable);
  }
}

// Recomputes the player after a change, from the inside out: record values, passive skills,
// position, team total, and last the widgets, which would otherwise show old numbers. Pass true
// when the ownership record has changed and the player object must be loaded from it again.
void ProfileWindow::RefreshAfterChange(bool set_parameter) {
  if (!m_player) return;
  if (set_parameter && m_ownedPlayerData) m_player->SetParameter(m_ownedPlayerData);
  if (const auto manager = TeamManager::GetInstance()) {
    manager->ApplyPassiveSkill(platform::World::Find<TheGame>(platform::Include::Inactive), m_player->mHisTeam);
  }
  if (const auto field = m_player->Get<FieldPlayer>()) field->Positioning();
  if (m_player->mHisTeam) m_player->mHisTeam->UpdateTheTotal();
  setPlayerParams(m_player);
}

bool ProfileWindow::IsOwnedPlayer() const {
  if (!m_player) return false;
  const Ref<Node> object = m_player->node();
  // The tag is what marks a regular footballer object, so code that builds one must set it.
  const bool tagged = object->tag == FIELD_PLAYER_OBJECT_NAME || object->tag == GOAL_KEEPER_OBJECT_NAME;
  if (!tagged || m_player->IsHelper()) return false;
  const auto manager = TeamManager::GetInstance();
  const Ref<Team> opposing = manager ? manager->mOpposingTeam : nullptr;
  // When no opposing team is set, a player without a team is refused too, because both sides are
  // null.
  return m_player->mHisTeam != opposing;
}

void ProfileWindow::ChangeTheButton() {
  if (!m_player) return;
  const bool own_screen = m_dispType == DispType::Default || m_dispType == DispType::ClubHouse;
  // The edit button is only ever hidden here; on the user's own screens its state is left as it
  // was.
  if (e_PlayerEditButton && !own_screen) e_PlayerEditButton->SetActive(false);
  changeDisplayUseSkillBallButton();
  if (eAllocate) {
    // Growth needs one of the user's own screens, a footballer of his own and a record that is not
    // in a trade.
    bool shown = own_screen && IsOwnedPlayer() && !(m_ownedPlayerData && m_ownedPlayerData->IsTrade());
    eAllocate->SetActive(shown);
    if (eAutoAllocButton) eAutoAllocButton->node()->SetActive(shown);
    // Only a button that is still active is changed, so one that Init hid for lack of a limit
    // break stays hidden.
    if (eProfileSpilitButton && eProfileSpilitButton->node()->active()) eProfileSpilitButton->SetActive(shown);
    // Reads whether eAllocate is active, so it must follow the SetActive call above.
    setupAwakeButton();
  }
  if (eBaseFootballerName) {
    std::string line;
    // The original name appears only when both the edit and the allocation button exist and are
    // hidden, and then only if the shown name differs from it. In all other cases the line is
    // emptied, which also removes a text from an earlier fill.
    if (e_PlayerEditButton && eAllocate && !e_PlayerEditButton->active() && !eAllocate->active()) {
      const std::string master = ProfileInfo::NameText(m_player->mName, m_player->mPlayingYear);
      if (ProfileInfo::ShownName(*m_player) != master) {
        line = Utility::StringFormat(TextDataManager::Change("MSG_PLAYEREDIT_T_PLAYERNAME_ORIGINAL"),
                                     ProfileInfo::NameText(m_player->mName, m_player->mPlayingYear));
      }
    }
    eBaseFootballerName->SetText(line);
  }
  // Position advice is offered in the Default and Award displays only.
  if (eAdvice) eAdvice->node()->SetActive(m_dispType == DispType::Default || m_dispType == DispType::Award);
}

void ProfileWindow::setupAwakeButton() {
  if (!eAwakeButton) return;
  // The awakening button follows the allocation button, and disappears as well while the player is
  // being traded.
  const bool shown = eAllocate && eAllocate->active() && m_player && !m_player->IsTrading();
  eAwakeButton->node()->SetActive(shown);
  const bool has_records = m_ownedPlayerData && m_ownedPlayerData->commonData;
  // Visible does not mean usable: it stays locked until the limit break reaches the table's limit,
  // and also when the record or its master data is absent.
  eAwakeButton->mLocked(!has_records || !m_player || m_player->mLimitBreak < Constant("LIMIT_BREAK_LIMIT_NUMBER"));
}

// Lifecycle

// A share button goes where the layout puts an anchor for one.
void ProfileWindow::OnWake() { SNSPostTriggerAnchor::AttachPostTrigger(node()); }

// Registration is matched by DeleteList in both OnClickClose and OnDestroy.
void ProfileWindow::OnStart() { m_registered = BackButtonManager::Instance()->AddList(node()); }

void ProfileWindow::OnStep() {
  // The back button takes the same path as the close button, so the opener's callback runs either
  // way.
  BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { OnClickClose(); }));
}

void ProfileWindow::OnClickClose() {
  Sound::PlayCancelSE();
  // Done before the callback, since the window may be gone when that returns.
  BackButtonManager::Instance()->DeleteList(node());
  // The opener deletes the window from the callback, which clears the window's own copy.
  if (const PlayerCallback callback = m_playerCallback) callback(m_changed ? m_player : nullptr);
}

void ProfileWindow::MarkChanged() {
  // Stays true until the window closes, so OnClickClose can report the change even when nobody
  // listened in between.
  m_changed = true;
  if (const PlayerCallback listener = m_changeListener) listener(m_player);
}

void ProfileWindow::OnDestroy() {
  // The manager may already be gone when the scene is torn down. This also covers windows that are
  // deleted without OnClickClose.
  if (BackButtonManager::Instance()) BackButtonManager::Instance()->DeleteList(node());
  Release();
}

// Reward footballers

void ProfileWindow::Init(int target_type, int target_value, int cnt, PlayerCallback callback, Type type,
                         bool disable_trade, std::shared_ptr<UserBox> user_box,
                         std::shared_ptr<AwardSubInfo> sub_info) {
  m_type = type;
  // The opener's callback is kept apart, because m_playerCallback holds a wrapper that cleans up
  // before passing the result on.
  m_playerSecoundCallback = std::move(callback);
  m_dispType = Convert(type);
  m_uerBox = std::move(user_box);
  m_subInfo = std::move(sub_info);
  // A reward that cannot be shown still answers its opener when closed.
  m_playerCallback = Bind([this](const Ref<Player>& changed) { OnRewardClosed(changed, nullptr); });

  int footballer_id = 0;
  std::shared_ptr<MaxFootballerData> max;
  // Only these two target types name a footballer, the second through a row that also carries a
  // level. Other types return with the window empty but able to close.
  if (target_type == Constant("TARGET_TYPE_PC_FOOTBALLER")) {
    footballer_id = target_value;
  } else if (target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER")) {
    MaxFootballerDataManager::LoadIfEmpty();
    max = MaxFootballerDataManager::Get(target_value);
    footballer_id = max ? max->pc_footballer_id : 0;
  } else {
    return;
  }
  // 0 means that no footballer was found.
  if (footballer_id == 0) return;
  // The id may be swapped for a substitute, so this must come before the record is looked up;
  // everything below uses the new id.
  footballer_id = SubstituteFootballerDataManager::Substitute(footballer_id, true);
  Sound::PlayDecideSE();
  const auto record = PcFootballerDataManager::Get(footballer_id);
  if (!record) return;
  // The count of the reward is used as a level here: a count of 20 asks for the row of level 20 at
  // this rarity.
  const auto level_row = FootballerLevelDataManager::TryGet(record->rarity_id, cnt);
  if (!level_row) return;

  // Created after the last early return, so the node always reaches the callback that destroys it.
  const Ref<Node> object = Node::Create(record->name);
  const bool keeper = record->position_id == FootballerPositionType::GK;
  Ref<Player> player;
  // Sets what both kinds of footballer share. Experience and spendable points are 0, so the gauge
  // is empty and automatic allocation cannot be pressed.
  const auto common_values = [&](Player& shown) {
    shown.mMaxLevel = FootballerLevelDataManager::GetLevelMax(record->rarity_id, 0);
    shown.mCurrentLevel = max ? max->level : cnt;
    shown.mCurrentEXP = 0;
    shown.mNeededEXP = level_row->experience;
    shown.mAllocatablePt = 0;
    shown.m_PcFootballerID = footballer_id;
    shown.mName = record->name;
    shown.mPlayingYear = record->playing_year;
    shown.mWeight = record->weight;
    shown.mNationalityID = record->nationality_id;
  };
  // Abilities are computed for the current level only when a present box or sub information came
  // along; otherwise the values from the record stand.
  const bool levelled = m_uerBox || m_subInfo;
  if (keeper) {
    const auto goal_keeper = object->Add<GoalKeeper>();
    goal_keeper->SetParameter(std::static_pointer_cast<CommonFootballerData>(record));
    if (max) goal_keeper->AddAbility(max);
    goal_keeper->mPositionID = static_cast<int>(record->position_id);
    object->tag = GOAL_KEEPER_OBJECT_NAME;
    common_values(*goal_keeper);
    // Must follow common_values, which sets the current level that is passed here.
    if (levelled) goal_keeper->SetParameterByLevel(record, goal_keeper->mCurrentLevel, max, 0);
    player = goal_keeper;
  } else {
    const auto field = object->Add<FieldPlayer>();
    // The record's own position is in place while parameters and abilities are set; the bench
    // position replaces it afterwards.
    field->mPositionID = static_cast<int>(record->position_id);
    common_values(*field);
    field->mSkillIdByName = {record->skill_id1, record->skill_id2, record->skill_id3, record->setplay_skill_id};
    field->SetParameter(std::static_pointer_cast<CommonFootballerData>(record));
    if (max) field->AddAbility(max);
    field->mPositionID = BENCH_POSISION_ID;
    // mPositionID has to hold the bench value too, because setPlayerParams positions a player with
    // this tag again from that member.
    field->Positioning(BENCH_POSISION_ID);
    object->tag = FIELD_PLAYER_OBJECT_NAME;
    if (levelled) field->SetParameterByLevel(record, field->mCurrentLevel, max, 0);
    player = field;
  }
  if (disable_trade) player->mCanTrade = 0;

  const auto info = std::make_shared<PlayerAvatar::AvatarInfomation>();
  info->SetInfomation(record->GetPersonAvatarInfomation());
  info->SetInfomation(std::make_shared<UniformAvatarInfomation>(), record->position_id);
  // Set after the uniform information has been filled in, so the default number is the one that
  // remains.
  if (record->position_id != FootballerPositionType::Non) info->uniformNumber = DEFAULT_UNIFORM_NUMBER;
  if (const auto avatar = object->Add<PlayerAvatar::AvatarController>()) {
    avatar->mInfomation(info);
    avatar->Generate(false);
    avatar->PlayAnimation(PlayerAvatar::AnimationId::F_StandB);
    player->AvatarCtrl(avatar);
    object->name = record->name;
  }
  // Replaces the wrapper set at the start, now that there is a temporary object to destroy on
  // closing.
  m_playerCallback = Bind([this, object](const Ref<Player>& changed) { OnRewardClosed(changed, object); });
  node()->SetActive(true);
  const PlayerCallback wrapper = m_playerCallback;
  // The null box keeps the one stored above, while the sub information has to be handed over
  // again.
  Init(player, wrapper, m_type, nullptr, false, m_subInfo, nullptr);
}

void ProfileWindow::OnRewardClosed(const Ref<Player>& changed, Ref<Node> temporary) {
  // Taken by value, so the reference stays valid even if the callback below deletes the window and
  // with it the stored wrapper.
  if (temporary) temporary->Destroy();
  if (const PlayerCallback callback = m_playerSecoundCallback) callback(changed);
}

// Closing the session's windows removes every profile without running the openers' callbacks.
HOOK(GameHooks::OnCloseSessionWindows) { ProfileWindow::DeleteProfileWindow(); }

// Returns false only when the window itself cannot be made. A reward that names no footballer
// still opens an empty window and returns true, and closed runs once the user closes it.
bool ProfileWindow::OpenReward(int target_type, int target_value, int cnt, Type type, bool disable_trade,
                               std::shared_ptr<UserBox> user_box, std::shared_ptr<AwardSubInfo> sub_info,
                               std::function<void()> closed) {
  const Ref<ProfileWindow> window = InstantiateProfileWindow();
  if (!window) return false;
  // Active before Init, as for any opener.
  window->node()->SetActive(true);
  window->Init(
      target_type, target_value, cnt,
      [window, closed = std::move(closed)](const Ref<Player>&) {
        // Deleting the window ends this callback too: keep what it needs first.
        const std::function<void()> after = closed;
        DeleteProfileWindow(window);
        if (after) after();
      },
      type, disable_trade, std::move(user_box), std::move(sub_info));
  return true;
}

// The result is ignored, so if no window can be made the request simply has no effect.
ANSWER(OpenAwardProfile, void, const AwardItem& award, const std::shared_ptr<AwardSubInfo>& sub_info) {
  ProfileWindow::OpenReward(award.target_type, award.target_value, award.cnt, ProfileWindow::Type::AWARD, false,
                            nullptr, sub_info);
}

ANSWER(OpenPanelProfile, void, const Ref<PlayerPanelBase>& panel) {
  // A panel without a player is ignored silently, before the sound.
  if (!panel || !panel->mPlayer) return;
  const Ref<ProfileWindow> window = ProfileWindow::InstantiateProfileWindow();
  Sound::PlayDecideSE();
  if (!window) return;
  window->node()->SetActive(true);
  // The change passed to the callback is not used, so the panel is not refreshed from here.
  // DEFAULT counts as the user's own screen, so growth buttons can appear for a footballer of his
  // own.
  window->Init(
      panel->mPlayer, [window](const Ref<Player>&) { ProfileWindow::DeleteProfileWindow(window); },
      ProfileWindow::Type::DEFAULT);
}
