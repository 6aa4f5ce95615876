/*
 * Fills a footballer's profile parts from one stored player and decides which of his two names the
 * viewer gets to see. SetPlayerParams stores the player and then runs the setters, each of which
 * skips its work when its part or the player is missing. ShownName needs no instance, so other
 * screens can apply the same name rule.
 */
#include "ui/controls/profile_info.h"

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "model/cup_helper.h"
#include "model/opponent_data.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(ProfileInfo);

namespace {

int ViewerLanguage() {
  const auto& user = GameStateManager::mUserData.mValue();
  return user ? user->language_id : -1;
}

int ViewerId() {
  const auto& user = GameStateManager::mUserData.mValue();
  return user ? user->user_id : 0;
}

// A name given by another user is shown only to viewers of the same language.
bool MayShowGivenName(const Player& player) {
  // With neither a helper record nor a team, nothing marks the name as another user's, so it may
  // show.
  if (!player.mHelperData && !player.mHisTeam) return true;
  if (player.mHelperData) {
    const auto& lender = player.mHelperData->other_user;
    if (!lender || lender->user_id == ViewerId()) return true;
    const auto& record = lender->helper_user_footballer;
    // Failing this test does not settle the matter: the team is asked next, and a helper without a
    // team is refused there.
    if (record && !record->other_user_footballer_name.empty() && lender->language_id == ViewerLanguage()) return true;
  }
  const Ref<Team>& team = player.mHisTeam;
  if (!team) return false;
  switch (team->mTeamType) {
    case TeamDefine::TEAM::PLAYER:
      return true;
    case TeamDefine::TEAM::OPPOSE:
    case TeamDefine::TEAM::OTHER:
      return team->mTeamSource && team->mTeamSource->user && team->mTeamSource->user->language_id == ViewerLanguage();
    default:
      return false;
  }
}

}  // namespace

std::string ProfileInfo::ShownName(const Player& player) {
  const bool given = !player.mUserFootballerName.empty() && MayShowGivenName(player);
  return NameText(given ? player.mUserFootballerName : player.mName, player.mPlayingYear);
}

std::string ProfileInfo::NameText(const std::string& name, const std::string& playing_year) {
  if (playing_year.empty()) return name;
  return Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PLAYERNAME"), name, playing_year);
}

void ProfileInfo::SetPlayerParams(const Ref<Player>& player) {
  // Stored first, because the setters read m_player and not the argument. A null player leaves the
  // parts showing what they showed before.
  m_player = player;
  SetRare();
  SetPosition();
  SetName();
  SetRarityType();
  SetNationality();
}

void ProfileInfo::SetRare() {
  if (eRareIcon && m_player) GameCommonManager::SetRareStarImage(eRareIcon, m_player->mRarityCount);
}

void ProfileInfo::SetPosition() {
  if (ePosition && m_player) GameCommonManager::SetPositionImage(ePosition, m_player->mPositionCategory);
}

void ProfileInfo::SetName() {
  if (eNameText && m_player) eNameText->SetText(ShownName(*m_player));
}

void ProfileInfo::SetRarityType() {
  if (!eSpeciality || !m_player) return;
  // The call both sets the image and answers whether the icon is to be shown, so a false result
  // hides it.
  eSpeciality->SetActive(GameCommonManager::SetRarityShortImage(eSpeciality, m_player->mRarityType));
}

void ProfileInfo::SetNationality() {
  if (eNationalityFlag && m_player)
    GameCommonManager::SetNationalityImage(eNationalityFlag, m_player->mNationalityID, true);
}

void ProfileInfo::OnDestroy() {
  ePosition = eSpeciality = eRareIcon = eNationalityFlag = nullptr;
  eNameText = nullptr;
}
