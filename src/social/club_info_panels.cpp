#include "social/club_info_panels.h"

#include "core/utility.h"
#include "home/assistant_image.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(ClubBasicInfoPanel);
REGISTER_COMPONENT(ClubMyInfoPanel);

namespace {

std::shared_ptr<platform::Texture> IconOf(int item_id) {
  const auto item = ItemDataManager::Get(item_id);
  return item ? item->LoadIcon() : nullptr;
}

}  // namespace

void ClubBasicInfoPanel::SetClubName(const std::string& name) { eClubName->SetText(name); }

void ClubBasicInfoPanel::SetEmblem(int item_id) { eEmblem->texture = IconOf(item_id); }

void ClubBasicInfoPanel::SetEmblemButtonEnabled(bool enabled) { eEmblemButton->SetEnabled(enabled); }

void ClubBasicInfoPanel::Write(const Ref<platform::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void ClubBasicInfoPanel::Show(const Ref<Node>& node, bool visible) {
  if (node) node->SetActive(visible);
}

void ClubBasicInfoPanel::SetChatName(const std::string& name) { Write(eChatName, name); }

void ClubBasicInfoPanel::SetClubLevel(int level, int supporters, int supporter_max) {
  Write(eLevel, Utility::StringFormat(TextDataManager::Change("MSG_CLUBINFO_T_ITEM_CLUBLEVEL"), level, supporters,
                                      supporter_max));
}

void ClubBasicInfoPanel::SetNationality(int nationality_id) {
  const auto nationality = NationalityDataManager::Get(nationality_id);
  Write(eNationality, nationality ? nationality->name : "");
}

void ClubBasicInfoPanel::SetHometown(int hometown_id) {
  const auto hometown = HometownDataManager::Get(hometown_id);
  Write(eHometown, hometown ? hometown->name : "");
}

void ClubBasicInfoPanel::SetDivision(int division_id) {
  const auto division = DivisionDataManager::Get(division_id);
  Write(eDivision, division && !division->name.empty()
                       ? division->name
                       : Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_DIVISION"), division_id));
}

void ClubBasicInfoPanel::SetTotalLogin(int days) {
  Write(eTotalLogin, Utility::StringFormat(TextDataManager::Change("MSG_CLUBINFO_T_TOTALLOGINNUM"), days));
}

void ClubBasicInfoPanel::SetLastLogin(const std::string& played_at) { Write(eLastLogin, played_at); }

void ClubBasicInfoPanel::SetFriendNum(int friends, int friend_max) {
  Write(eFriends, Utility::StringFormat(TextDataManager::Change("MSG_CLUBINFO_T_FRIENDNOWNUM"), friends, friend_max));
}

void ClubBasicInfoPanel::SetGuildName(const std::string& name, int guild_id) {
  Write(eGuildName, guild_id != 0 ? name : TextDataManager::Change("MSG_CLUBINFO_T_NOTBELONG"));
}

void ClubBasicInfoPanel::SetNickname(int nickname_id) {
  const auto title = NickNameDataManager::Get(nickname_id);
  Write(eNickname, title ? title->text : TextDataManager::Change("MSG_CLUBINFO_T_NO_TITLE"));
}

void ClubBasicInfoPanel::SetGreeting(int club_phrase_id) {
  const auto phrase = ClubPhraseDataManager::Get(club_phrase_id);
  Write(eGreeting, phrase ? phrase->phrase : "");
}

void ClubMyInfoPanel::SetInvitationId(int64_t id) {
  if (eInvitationId) eInvitationId->SetText(std::to_string(id));
}

void ClubMyInfoPanel::SetTotalMoney(int toll_money, int free_money) {
  if (eTotalMoney) eTotalMoney->SetText(Utility::StringFormat("{0:N0}", int64_t{toll_money} + free_money));
}

void ClubMyInfoPanel::SetGamePoint(int points) {
  if (eGamePoint) eGamePoint->SetText(Utility::StringFormat("{0:N0}", points));
}

void ClubMyInfoPanel::SetMedal(int medals) {
  if (eMedal) eMedal->SetText(Utility::StringFormat("{0:N0}", medals));
}

void ClubMyInfoPanel::SetRaidLog(int win, int lose, int draw) {
  if (eRaidLog)
    eRaidLog->SetText(Utility::StringFormat(TextDataManager::Change("MSG_CLUBINFO_T_RAIDLOG"), win, lose, draw));
}

void ClubMyInfoPanel::SetSecretary(int item_id) { eSecretary->texture = AssistantImage::GetAssistantTexture(item_id); }

void ClubMyInfoPanel::ShowIcon(const Ref<platform::RawImage>& image, int item_id) { image->texture = IconOf(item_id); }
