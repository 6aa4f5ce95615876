/*
 * Fills the two panels of the club page, turning ids into names, icons and formatted texts from
 * the master tables. The helper's picture takes longer than the rest: SetHelper builds a model of
 * him, hands it to RenderPlayer and keeps the request's handle, and setHelperImage later receives
 * the texture and destroys the model. Until then GetIsHelperImageSetting reports the picture as
 * pending, and HelperCancel can withdraw it. The model, the handle and the pending flag belong
 * together, so whatever ends a request has to settle all three.
 */
#include "social/club_info_panels.h"

#include "avatar/assistant_image.h"
#include "avatar/avatar_controller.h"
#include "avatar/render_player.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/local_time_zone.h"
#include "core/other_user.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/team_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "ui/controls/nick_name_panel.h"

REGISTER_COMPONENT(ClubBasicInfoPanel);
REGISTER_COMPONENT(ClubMyInfoPanel);

// A null `other_user` means the user's own club. That choice decides the kit, the source of the
// helper's name and what an empty place shows.
void ClubBasicInfoPanel::SetHelper(int helper_pc_footballer_id, const std::shared_ptr<OtherUser>& other_user) {
  // The club's own place is empty once its helper has left it, as with a trade: it shows no one, where another
  // club's empty place stands in the first footballer of the table.
  if (!other_user && helper_pc_footballer_id == 0) return ShowNoHelper();
  auto master = PcFootballerDataManager::GetPcFootBaller(helper_pc_footballer_id);
  // An unknown id falls back to footballer 1 as well, for the own club too. If he is missing from
  // the table, the panel keeps what it showed.
  if (!master) master = PcFootballerDataManager::GetPcFootBaller(1);
  if (!master) return;
  // The old model goes before m_avatar is overwritten; otherwise its node would stay in the scene
  // with nothing left here to destroy it.
  DestroyAvatar();
  // Brings back what ShowNoHelper hides. The frames and the speciality badge are not in this list
  // because they are switched further down for each helper.
  for (const Ref<Node>& shown : {eHelperPicture ? eHelperPicture->node() : nullptr,
                                 eHelperPosition ? eHelperPosition->node()->parent() : nullptr})
    if (shown) shown->SetActive(true);
  if (other_user) {
    // Another club's helper is drawn in that club's kit and emblem.
    const TeamManager::ClubKit kit = TeamManager::KitOf(other_user, master->position_id);
    m_avatar = TeamManager::CreateAvatarCommon(1, master->GetPersonAvatarInfomation(), kit.uniform, kit.body, node(),
                                               true, false);
  } else {
    // No kit is looked up for the own club: the person's looks go in first, then a newly made
    // uniform record together with his position.
    const auto info = std::make_shared<PlayerAvatar::AvatarInfomation>();
    info->SetInfomation(master->GetPersonAvatarInfomation());
    info->SetInfomation(std::make_shared<UniformAvatarInfomation>(), master->position_id);
    info->uniformNumber = 1;
    m_avatar = PlayerAvatar::AvatarController::Create(info, true, false);
  }
  // Without a model there is no photograph, but the name, position and rarity below are still
  // filled in.
  if (m_avatar) {
    m_avatar->node()->SetParent(node());
    m_avatar->node()->name = master->name;
    m_avatar->PlayAnimation(PlayerAvatar::AnimationId::F_Halfspeed);
    // Puts the model far below the panel, its parent, while it waits to be photographed.
    m_avatar->node()->SetLocalPosition({0, -1000, 0});
    const auto setting = std::make_shared<RenderPlayer::RenderSetting>();
    setting->mMotion = RenderPlayer::ANIMATOR_STAND_B;
    // Normalized time runs from 0 to 1 over the motion, so 0.5 takes the pose from its middle.
    setting->mMotionNormalizedTime = 0.5f;
    setting->mCameraType = RenderPlayer::CameraType::FORMATION_PANEL;
    setting->mSize = RenderPlayer::ResolutionSize::SIZE_256;
    m_RenderRequestHandle =
        RenderPlayer::GetInstance()->RenderRequest(m_avatar, setting, Bind(&ClubBasicInfoPanel::setHelperImage));
    // A null handle means that no request was taken. No texture would then arrive to have
    // setHelperImage clean up, so the model is destroyed at once.
    m_IsHelperImageSetting = m_RenderRequestHandle != RenderPlayer::REQUEST_HANDLE_NULL;
    if (!m_IsHelperImageSetting) DestroyAvatar();
  }

  // Another club's name for him counts only where the user reads the same language.
  std::string name = master->name;
  const auto& user = GameStateManager::mUserData.mValue();
  if (other_user) {
    const auto& lent = other_user->helper_user_footballer;
    if (lent && !lent->other_user_footballer_name.empty() && user && other_user->language_id == user->language_id)
      name = lent->other_user_footballer_name;
  } else if (const auto own = GameStateManager::SearchOwnedFootballerData(OwnedFootballerType::Pc, master->id);
             own && !own->other_user_footballer_name.empty()) {
    // The user's own name for the footballer needs no language test; it only has to be non-empty.
    name = own->other_user_footballer_name;
  }
  if (eHelperName)
    eHelperName->SetText(
        Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PLAYERNAME"), name, master->playing_year));
  const int position = static_cast<int>(master->position_id);
  // Indexed by position id, with an empty slot for 0. Position 2 turns the Mf frame on and the
  // other three off, and an id outside 1 to 4 turns all four off.
  const Ref<Node> frames[] = {nullptr, eHelperFrameFw, eHelperFrameMf, eHelperFrameDf, eHelperFrameGk};
  for (int each = 1; each < std::ssize(frames); ++each) {
    if (frames[each]) frames[each]->SetActive(each == position);
  }
  if (eHelperPosition) {
    eHelperPosition->SetText(Player::GetPositionName(position));
    // The colour table is read only for an index within it; for any other position the label keeps
    // its former colour.
    if (position >= 0 && position < std::ssize(Player::POSITION_COLOR))
      eHelperPosition->color = Player::POSITION_COLOR[position];
  }
  if (eHelperRarity) {
    // A rarity that the table lacks is shown as 1.
    const auto rarity = RarityDataManager::Get(master->rarity_id);
    eHelperRarity->SetText(
        Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_REALITY"), rarity ? rarity->id : 1));
  }
  // The badge is on only if an image could be set for the speciality, so a helper without one does
  // not keep his predecessor's badge.
  if (eHelperSpeciality)
    eHelperSpeciality->SetActive(
        GameCommonManager::SetRarityShortImage(eHelperSpeciality, master->other_pc_footballers_specialty_id));
}

void ClubBasicInfoPanel::ShowNoHelper() {
  // Cancelling comes first, so that a photograph still under way does not hold up the window that
  // waits for it.
  HelperCancel();
  if (eHelperPicture) eHelperPicture->node()->SetActive(false);
  if (eHelperName) eHelperName->SetText(TextDataManager::Change("MSG_CLUBINFO_T_NOHELPER"));
  // The position is a chip's label: the chip goes with it.
  if (eHelperPosition) eHelperPosition->node()->parent()->SetActive(false);
  // Only emptied, not hidden, so SetHelper needs no more than a new text to bring it back.
  if (eHelperRarity) eHelperRarity->SetText("");
  for (const Ref<Node>& frame : {eHelperFrameFw, eHelperFrameMf, eHelperFrameDf, eHelperFrameGk, eHelperSpeciality})
    if (frame) frame->SetActive(false);
}

bool ClubBasicInfoPanel::GetIsHelperImageSetting() const {
  // The flag alone is not enough: if the render player has gone or no longer holds the request, no
  // texture will come. Answering false then lets ClubCustomization leave INIT instead of waiting
  // for good.
  return m_IsHelperImageSetting && RenderPlayer::IsExistInstance() &&
         RenderPlayer::GetInstance()->IsPending(m_RenderRequestHandle);
}

void ClubBasicInfoPanel::setHelperImage(std::shared_ptr<platform::Texture> texture) {
  if (eHelperPicture) eHelperPicture->texture = std::move(texture);
  // The model served only for the photograph, so it goes as soon as the texture is in.
  DestroyAvatar();
  m_IsHelperImageSetting = false;
  m_RenderRequestHandle = 0;
}

// The window waits for the photograph, so a cancelled one no longer counts as on its way.
void ClubBasicInfoPanel::HelperCancel() {
  // The instance is tested because this may run after the render player has gone; the flag and the
  // model below are cleared in either case.
  if (m_RenderRequestHandle != RenderPlayer::REQUEST_HANDLE_NULL && RenderPlayer::IsExistInstance()) {
    RenderPlayer::GetInstance()->RemoveRequest(m_RenderRequestHandle);
    RenderPlayer::GetInstance()->ClearRequest();
  }
  m_RenderRequestHandle = 0;
  m_IsHelperImageSetting = false;
  DestroyAvatar();
}

// May be called at any time and repeatedly: with no model it returns, and clearing m_avatar at the
// end makes a second call do nothing.
void ClubBasicInfoPanel::DestroyAvatar() {
  if (!m_avatar) return;
  m_avatar->CleanAvatar();
  m_avatar->node()->Destroy();
  m_avatar = nullptr;
}

// The two arguments are independent: a button can be disabled without showing the lock.
void ClubBasicInfoPanel::SetEnablePlayerButton(bool enable, bool is_lock) {
  if (eHelperButton) eHelperButton->SetInteractable(enable);
  platform::SetShown(eHelperLock, is_lock);
}

namespace {

// Gives null for an unknown item, so a caller that assigns the result clears the old icon instead
// of leaving it.
std::shared_ptr<platform::Texture> IconOf(int item_id) {
  const auto item = ItemDataManager::Get(item_id);
  return item ? item->LoadIcon() : nullptr;
}

}  // namespace

// The club name, the emblem and its button are used without a null test, unlike the helper's
// parts, so every layout with this panel must have them.
void ClubBasicInfoPanel::SetClubName(const std::string& name) { eClubName->SetText(name); }

void ClubBasicInfoPanel::SetEmblem(int item_id) { eEmblem->texture = IconOf(item_id); }

// Another club's emblem is only shown: its tile has no edit mark.
void ClubBasicInfoPanel::SetEmblemButtonEnabled(bool enabled) {
  eEmblemButton->SetEnabled(enabled);
  // The mark is found by its node name, so renaming that child in the layout has to be matched
  // here.
  platform::SetShown(eEmblemButton->node()->Find("Edit"), enabled);
}

void ClubBasicInfoPanel::SetChatName(const std::string& name) { platform::SetText(eChatName, name); }

void ClubBasicInfoPanel::SetClubLevel(int level, int supporters, int supporter_max) {
  platform::SetText(eLevel, Utility::StringFormat(TextDataManager::Change("MSG_CLUBINFO_T_ITEM_CLUBLEVEL"), level,
                                                  supporters, supporter_max));
}

// An unknown id blanks the label, so that a value from the club shown before does not stay.
// Hometown and greeting work the same way.
void ClubBasicInfoPanel::SetNationality(int nationality_id) {
  const auto nationality = NationalityDataManager::Get(nationality_id);
  platform::SetText(eNationality, nationality ? nationality->name : "");
}

void ClubBasicInfoPanel::SetHometown(int hometown_id) {
  const auto hometown = HometownDataManager::Get(hometown_id);
  platform::SetText(eHometown, hometown ? hometown->name : "");
}

// A division that is missing from the table or has an empty name is shown by number: id 7 gives
// the general division text with 7 in it.
void ClubBasicInfoPanel::SetDivision(int division_id) {
  const auto division = DivisionDataManager::Get(division_id);
  platform::SetText(eDivision,
                    division && !division->name.empty()
                        ? division->name
                        : Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_DIVISION"), division_id));
}

void ClubBasicInfoPanel::SetTotalLogin(int days) {
  platform::SetText(eTotalLogin, Utility::StringFormat(TextDataManager::Change("MSG_CLUBINFO_T_TOTALLOGINNUM"), days));
}

// Sent in UTC, shown in the device's time; an unreadable time shows nothing.
void ClubBasicInfoPanel::SetLastLogin(const std::string& played_at) {
  platform::DateTime time;
  if (!platform::DateTime::TryParse(played_at, time)) return platform::SetText(eLastLogin, "");
  // Converted once, before the date and the time are split, so that both move together: 23:30 UTC
  // is 08:30 on the next day in a zone nine hours ahead.
  const platform::DateTime local = LocalTimeZone::ConvertToLocalTime(time);
  platform::SetText(eLastLogin, Utility::StringFormat(TextDataManager::Change("MSG_CLUBINFO_T_FINALPLAY_NUM"),
                                                      local.ToString(GameCommonManager::GetYMD()),
                                                      local.ToString(GameCommonManager::GetHMS())));
}

void ClubBasicInfoPanel::SetFriendNum(int friends, int friend_max) {
  platform::SetText(eFriends,
                    Utility::StringFormat(TextDataManager::Change("MSG_CLUBINFO_T_FRIENDNOWNUM"), friends, friend_max));
}

// The id decides, not the name: with id 0 the text for no membership appears even if a name was
// passed.
void ClubBasicInfoPanel::SetGuildName(const std::string& name, int guild_id) {
  platform::SetText(eGuildName, guild_id != 0 ? name : TextDataManager::Change("MSG_CLUBINFO_T_NOTBELONG"));
}

void ClubBasicInfoPanel::SetNickname(int nickname_id) {
  const auto title = NickNameDataManager::Get(nickname_id);
  // A layout with a plate gets the title there, null included, and its plain label is left alone.
  // The text for no title is used only by layouts without a plate.
  if (eNicknamePlate) return eNicknamePlate->Init(title);
  platform::SetText(eNickname, title ? title->text : TextDataManager::Change("MSG_CLUBINFO_T_NO_TITLE"));
}

void ClubBasicInfoPanel::SetGreeting(int club_phrase_id) {
  const auto phrase = ClubPhraseDataManager::Get(club_phrase_id);
  platform::SetText(eGreeting, phrase ? phrase->phrase : "");
}

void ClubMyInfoPanel::OnEnable() {
  // The table holds pointers to the members, so each label is read through its Ref at the time of
  // the call. The seven change hints share one key.
  const std::pair<const Ref<platform::Text>*, const char*> labels[] = {
      {&e_TextSecretaryBtn, "MSG_CLUBINFO_B_CLUBSETTING1"}, {&e_TextShirtBtn, "MSG_CLUBINFO_B_CLUBSETTING2"},
      {&e_TextPantsBtn, "MSG_CLUBINFO_B_CLUBSETTING3"},     {&e_TextSocksBtn, "MSG_CLUBINFO_B_CLUBSETTING4"},
      {&e_TextGkShirtBtn, "MSG_CLUBINFO_B_CLUBSETTING5"},   {&e_TextGkPantsBtn, "MSG_CLUBINFO_B_CLUBSETTING6"},
      {&e_TextGkSocksBtn, "MSG_CLUBINFO_B_CLUBSETTING7"},   {&e_TextBattleDetailBtn, "MSG_CLUBINFO_B_BATTLEDETAIL"},
      {&e_TextInvitationId, "MSG_COMMON_T_USERID"},         {&e_TextTollMoney, "MSG_CLUBINFO_T_SPOINTS1"},
      {&e_TextFreeMoney, "MSG_CLUBINFO_T_SPOINTS2"},        {&e_TextTotalMoney, "MSG_CLUBINFO_T_SPOINTS3"},
      {&e_TextGamePoint, "MSG_CLUBINFO_T_CLUBMONEY"},       {&e_TextMedal, "MSG_CLUBINFO_T_MEDAL"},
      {&e_TextGuildPoint, "MSG_CLUBINFO_T_UNIONPENNANT"},   {&e_TextRaid, "MSG_CLUBINFO_T_RAIDBATTLEINFO"},
      {&e_TextSecretaryChange, "MSG_CLUBINFO_T_TAPCHANGE"}, {&e_TextShirtChange, "MSG_CLUBINFO_T_TAPCHANGE"},
      {&e_TextPantsChange, "MSG_CLUBINFO_T_TAPCHANGE"},     {&e_TextSocksChange, "MSG_CLUBINFO_T_TAPCHANGE"},
      {&e_TextGkShirtChange, "MSG_CLUBINFO_T_TAPCHANGE"},   {&e_TextGkPantsChange, "MSG_CLUBINFO_T_TAPCHANGE"},
      {&e_TextGkSocksChange, "MSG_CLUBINFO_T_TAPCHANGE"}};
  for (const auto& [label, key] : labels) platform::SetText(*label, TextDataManager::Change(key));
}

// The secretary's image gives up its texture but keeps its Ref, while the six kit images give up
// their Refs. ShowIcon skips a null image, so a later call with one of those does nothing.
void ClubMyInfoPanel::OnDestroy() {
  if (e_RawImageSecretaryBtn) e_RawImageSecretaryBtn->texture = nullptr;
  e_RawImageShirtBtn = e_RawImagePantsBtn = e_RawImageSocksBtn = nullptr;
  e_RawImageGkShirtBtn = e_RawImageGkPantsBtn = e_RawImageGkSocksBtn = nullptr;
}

namespace {

using CounterType = GameCommonManager::CounterType;

// `format` is a text key, not a format string. The count is turned into a string first, so the
// text behind the key must have a placeholder that takes a string.
void ShowCount(const Ref<platform::Text>& value, const char* format, CounterType type, int64_t count) {
  platform::SetText(
      value, Utility::StringFormat(TextDataManager::Change(format), GameCommonManager::GetCounterString(type, count)));
}

}  // namespace

// The id goes into the text as a plain number, without the counter formatting that the amounts
// below get.
void ClubMyInfoPanel::SetInvitationId(int64_t id) {
  platform::SetText(e_TextInvitationIdValue,
                    Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_USERNUMBER"), id));
}

void ClubMyInfoPanel::SetTollMoney(int64_t toll_money) {
  ShowCount(e_TextTollMoneyValue, "MSG_CLUBINFO_T_SPOINTS1NUM", CounterType::MONEY, toll_money);
}

void ClubMyInfoPanel::SetFreeMoney(int64_t free_money) {
  ShowCount(e_TextFreeMoneyValue, "MSG_CLUBINFO_T_SPOINTS2NUM", CounterType::MONEY, free_money);
}

// Takes both parts and adds them itself in 64 bits: 120 paid and 30 free show as 150. Callers must
// not pass a finished total.
void ClubMyInfoPanel::SetTotalMoney(int64_t toll_money, int64_t free_money) {
  ShowCount(e_TextTotalMoneyValue, "MSG_CLUBINFO_T_SPOINTS3NUM", CounterType::MONEY, toll_money + free_money);
}

void ClubMyInfoPanel::SetGamePoint(int64_t points) {
  ShowCount(e_TextGamePointValue, "MSG_CLUBINFO_T_CLUBMONEYNUM", CounterType::GAME_POINT, points);
}

void ClubMyInfoPanel::SetMedal(int64_t medals) {
  ShowCount(e_TextMedalValue, "MSG_CLUBINFO_T_MEDALNUM", CounterType::MEDAL, medals);
}

// The value is written even when the union is off; only the caption and the base are hidden, so
// they can be switched on again with the number in place.
void ClubMyInfoPanel::SetGuildPoint(int64_t points, bool union_on) {
  ShowCount(e_TextGuildPointValue, "MSG_CLUBINFO_T_UNIONPENNANTNUM", CounterType::GUILD_POINT, points);
  if (e_TextGuildPoint) e_TextGuildPoint->node()->SetActive(union_on);
  platform::SetShown(e_ObjGuildPointBase, union_on);
}

// The order is win, lose, draw, with draws last, in the arguments and in the text alike. Swapping
// two ints would compile without complaint.
void ClubMyInfoPanel::SetRaidLog(int win, int lose, int draw) {
  platform::SetText(e_TextRaidValue,
                    Utility::StringFormat(TextDataManager::Change("MSG_CLUBINFO_T_RAIDBATTLE_RESULTS"),
                                          GameCommonManager::GetCounterString(CounterType::RAID, win),
                                          GameCommonManager::GetCounterString(CounterType::RAID, lose),
                                          GameCommonManager::GetCounterString(CounterType::RAID, draw)));
}

// The picture comes from AssistantImage, not from the item's icon as for the emblem and the kit,
// so ShowIcon does not serve here.
void ClubMyInfoPanel::SetSecretary(int item_id) {
  if (e_RawImageSecretaryBtn) e_RawImageSecretaryBtn->texture = AssistantImage::GetAssistantTexture(item_id);
}

// An image that the layout lacks, or that OnDestroy has let go, is skipped; an unknown item clears
// the picture.
void ClubMyInfoPanel::ShowIcon(const Ref<platform::RawImage>& image, int item_id) {
  if (image) image->texture = IconOf(item_id);
}
