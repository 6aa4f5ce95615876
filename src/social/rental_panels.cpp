/*
 * Draws the footballer cards of the helper setting screen and the list rows that contain them. A
 * row's Init fills its own labels, then MakeInnerCard clones a card, hands it a helper and has
 * UpdateParam draw it. UpdateParam builds a figure for the helper's footballer, writes his values
 * into the player component on that figure and takes the card's texts from there.
 * ExchangeViewPlayer moves helpers between cards and tells RentalPlayer which list index was taken
 * or given up. Nearly everything on a card follows from m_Helper, so that field has to be set
 * before a redraw.
 */
#include "social/rental_panels.h"

#include "avatar/avatar_controller.h"
#include "avatar/uniform_item_set.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/text_data.h"
#include "model/cup_helper.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/team_manager.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"
#include "platform/ui/if_present.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "social/rental_player.h"

REGISTER_COMPONENT(RentalPlayerSetting::PlayerPanel);
REGISTER_COMPONENT(RentalPlayerSetting::ListEntry);
REGISTER_COMPONENT(RentalPlayerSetting::HelperPanel);
REGISTER_COMPONENT(RentalPlayerSetting::RentalPanel);
REGISTER_COMPONENT(RentalPlayerSetting::PanelEffectManage);
REGISTER_COMPONENT(RentalPlayerSetting::InnerPanelEnable);

namespace RentalPlayerSetting {

namespace {

// Outside the deck, so that no position bonus counts.
constexpr int kOutsideDeck = 17;
constexpr int kTotalWithoutBonus = 10;

std::string T(const char* key) { return TextDataManager::Change(key); }

// The pointer inside can be null when no user is loaded, so callers test it before reading.
const std::shared_ptr<UserData>& User() { return GameStateManager::mUserData.mValue(); }

}  // namespace

// Copies the session's user into the form that other clubs have, so that own footballers pass
// through the same card code as borrowed ones. Without a user the result is an empty club, not
// null, and absent optional ids become 0.
std::shared_ptr<OtherUser> OwnClub() {
  const auto& u = User();
  auto club = std::make_shared<OtherUser>();
  if (!u) return club;
  club->user_id = u->user_id;
  club->division_id = u->division_id;
  club->emblem_item_id = u->emblem_item_id.value_or(0);
  club->club_name = u->club_name;
  club->short_club_name = u->short_club_name;
  club->level = u->level;
  club->nationality_id = u->nationality_id.value_or(0);
  club->hometown_id = u->hometown_id;
  club->club_phrase_id = u->club_phrase_id.value_or(0);
  club->nickname_id = u->nickname_id.value_or(0);
  club->field_uniform_items = std::make_shared<FieldUniformItems>();
  club->keeper_uniform_items = std::make_shared<KeeperUniformItems>();
  // Copies the items through the common base into the club's own set instead of sharing the
  // session's object. If the session has no set, the freshly made one stays as it is.
  if (u->field_uniform_items) static_cast<UniformItems&>(*club->field_uniform_items) = *u->field_uniform_items;
  if (u->keeper_uniform_items) static_cast<UniformItems&>(*club->keeper_uniform_items) = *u->keeper_uniform_items;
  club->friend_count = u->friend_count;
  club->friend_inviting_count = u->friend_inviting_count;
  club->friend_invited_count = u->friend_invited_count;
  club->tutorial_status = u->tutorial_status();
  club->language_id = u->language_id;
  return club;
}

// The helper shares the footballer object with the caller, so a skill written through the card
// also changes the owned footballer. A null footballer gives a helper with footballer id 0, which
// the card draws as empty.
std::shared_ptr<CupHelper> OwnHelper(const std::shared_ptr<OwnedFootballerData>& footballer) {
  auto helper = std::make_shared<CupHelper>();
  helper->other_user = OwnClub();
  helper->user_footballer = footballer;
  helper->footballer_type = OwnedFootballerType::Pc;
  helper->footballer_id = footballer ? footballer->footballer_id : 0;
  return helper;
}

// The card

std::shared_ptr<platform::Texture> PlayerPanel::LoadTexture(const char* path) {
  return path && *path ? platform::Texture::Load(path) : nullptr;
}

// Only stores the two values. It has to run before UpdateParam, which picks the kit by m_is_union
// and the kind of mark by the screen's window.
void PlayerPanel::SetRentalPlayer(const Ref<RentalPlayer>& rental, bool is_union) {
  m_rental_player = rental;
  m_is_union = is_union;
}

// The panel needs its target so that enabling it can restart the friend effect. For a card from
// MakeInnerCard the redraw is a second one, and it reuses the figure because name and kind still
// match.
void PlayerPanel::OnStart() {
  if (ePanel) ePanel->eTarget = this;
  if (m_rental_player) UpdateParam();
}

void PlayerPanel::GetFieldPlayerParameter(const Ref<FieldPlayer>& player,
                                          const std::shared_ptr<OwnedFootballerData>& f) {
  if (player && f) player->SetParameter(f);
}

void PlayerPanel::GetGoalKeeperParameter(const Ref<GoalKeeper>& player, const std::shared_ptr<OwnedFootballerData>& f) {
  if (player && f) player->SetParameter(f);
}

// Redraws the whole card from m_Helper. A missing helper, footballer or master record leads to the
// empty look; the old figure then stays until the next footballer reuses or replaces it, or the
// card is destroyed.
void PlayerPanel::UpdateParam() {
  const auto f = m_Helper ? m_Helper->user_footballer : nullptr;
  if (!f || !f->commonData) {
    Clear();
    SetEffect();
    if (ePanel) ePanel->node()->SetActive(true);
    return;
  }
  const auto& u = User();
  const CommonFootballerData& master = *f->commonData;
  const bool keeper = master.position_id == FootballerPositionType::GK;

  // The figure that the face is rendered from.
  const bool same = m_figure && m_figure->name == master.name &&
                    (keeper ? static_cast<bool>(m_goal_keeper) : static_cast<bool>(m_field_player));
  // A new avatar is made only when the master name changes or the component of the needed kind is
  // missing. A redraw after a skill change therefore keeps the figure and only rewrites its
  // values.
  if (!same) {
    if (m_figure) m_figure->Destroy();
    m_figure = nullptr;
    // Both components sat on the destroyed figure. They are cleared at once because avatar
    // creation can fail, and GetPlayer must then find nothing.
    m_field_player = nullptr;
    m_goal_keeper = nullptr;
    // A friend's helper wears his own club's kit and emblem; the user's own footballers, and a union's helpers in the
    // union's colours, are drawn over the user's kit.
    const auto& lender = m_Helper->other_user;
    // With session user 5, a friend's helper from club 7 gives true and is dressed by his lender.
    // A helper from club 5, one without a lender, or one on a union card gives false.
    const bool others = !m_is_union && lender && (!u || lender->user_id != u->user_id);
    TeamManager::ClubKit kit = TeamManager::KitOf(others ? lender : nullptr, master.position_id, others);
    // For these footballers KitOf was given no lender; its uniform is kept, but the body texture
    // is replaced by the session's, where m_is_union selects between the user's and the union's.
    if (!others) {
      const auto& session = *GameStateManager::GetInstance();
      kit.body = keeper ? session.GetGoalKeeperBodyTexture(m_is_union) : session.GetFeildPlayerBodyTexture(m_is_union);
    }
    const auto& uniform = kit.uniform;
    const auto& pixels = kit.body;
    const auto avatar =
        TeamManager::CreateAvatarCommon(1, master.GetPersonAvatarInfomation(), uniform, pixels, node(), true, false);
    // Without an avatar both components stay null, so GetPlayer returns null below and the card
    // shows rarity 0, total 0 and the empty base.
    if (avatar) {
      m_figure = avatar->node();
      m_figure->name = master.name;
      m_figure->tag = keeper ? "Goal Keeper" : "Field Player";
      m_figure->SetLocalPosition({0, -1000, 0});
      if (keeper) {
        m_goal_keeper = m_figure->GetOrAdd<GoalKeeper>();
      } else {
        m_field_player = m_figure->GetOrAdd<FieldPlayer>();
      }
    }
  }
  // This is more than a lookup: GetPlayer writes the footballer's parameters into the component
  // before returning it. It must come before the fields set below and before the rarity, position
  // and total are read.
  const Ref<Player> player = GetPlayer();
  if (player) {
    player->mPositionID = kOutsideDeck;
    player->m_OwnedFootballerID = f->id;
    player->mHisTeam = nullptr;
    player->mFootballerType = f->footballer_type;
    player->mHelperData = m_Helper;
    if (m_figure) player->AvatarCtrl(m_figure->Get<PlayerAvatar::AvatarController>());
    // Runs after mPositionID is set and before mTotal is read for the text. Keepers skip it, as
    // their total comes from Total().
    if (m_field_player) m_field_player->Positioning(kTotalWithoutBonus);
  }

  platform::SetShown(eImageRarity, true);
  platform::SetText(eRarityText, Utility::StringFormat(T("MSG_COMMON_T_REALITY"), player ? player->mRarityCount : 0));
  if (eImageSpeciality)
    eImageSpeciality->node()->SetActive(
        GameCommonManager::SetRarityShortImage(eImageSpeciality->node(), player ? player->mRarityType : 0));

  // A name that another club gave him counts only for a reader of that club's language.
  const auto& lender = m_Helper->other_user;
  // With a reader of language 2 and a lender of language 1, the master name is shown; with equal
  // languages, the given name, if there is one. If no user is loaded, a helper with a lender falls
  // back to the master name.
  const bool own_name = !lender || (u && lender->user_id == u->user_id) || (u && lender->language_id == u->language_id);
  const std::string name =
      own_name && !f->other_user_footballer_name.empty() ? f->other_user_footballer_name : master.name;
  platform::SetText(eNameText, Utility::StringFormat(T("MSG_COMMON_T_PLAYERNAME"), name, master.playing_year));
  const int category = player ? player->mPositionCategory : 0;
  if (ePositionText) {
    ePositionText->SetText(Player::GetPositionName(category));
    ePositionText->color = Player::GetPositionColor(category);
  }
  const int total = m_goal_keeper ? m_goal_keeper->Total() : (m_field_player ? m_field_player->mTotal : 0);
  platform::SetText(eParamText, Utility::StringFormat(T("MSG_HELPER_T_PLAYERPOWER"), total));

  // Has to precede SetEffect, which chooses the frame and the visible parts from mPlayer.
  PlayerPanelBase::mPlayer = player;
  if (m_figure) m_figure->tag = keeper ? "Goal Keeper" : "Field Player";
  ShowMark();
  SetEffect();
  if (ePanel) ePanel->node()->SetActive(true);
}

// Shows one of two marks: a text in the helper window, a numbered badge elsewhere. m_rental
// indexes FRIEND_NUM directly, so 2 takes entry 2, while 0 means not chosen and hides both frames.
// A number past the table keeps the former picture.
void PlayerPanel::ShowMark() {
  const bool helper_window = m_rental_player && m_rental_player->IsHelperWindow();
  if (!helper_window) {
    if (m_rental > 0 && m_rental < std::ssize(FRIEND_NUM) && eFriendNum) {
      if (const auto texture = LoadTexture(FRIEND_NUM[m_rental])) eFriendNum->texture = texture;
    }
    platform::SetShown(eFriendFrame, m_rental > 0);
    platform::SetShown(e_HelperTextFrame, false);
  } else {
    platform::SetText(e_HelperText, T("MSG_HELPER_T_HELPERSETTING"));
    platform::SetShown(e_HelperTextFrame, m_rental > 0);
    platform::SetShown(eFriendFrame, false);
  }
}

void PlayerPanel::SetEffect() {
  const bool has_player = static_cast<bool>(mPlayer);
  const int category = has_player ? mPlayer->mPositionCategory : 0;
  // Only categories 1 to 4 have a frame to swap in. With another category, or without the effect
  // manager, a present footballer keeps the current frame.
  if (eFrameImage && has_player && category >= 1 && category <= 4 && mEffectManage) {
    // The frame of the footballer's position takes the old frame's place under the same parent.
    const Ref<Node> old_frame = eFrameImage->node();
    const Ref<Node> parent = old_frame->parent();
    const Ref<Node> pattern = mEffectManage->GetPositionFrame(category);
    if (parent && pattern) {
      // Index and name are read before the old frame is destroyed and then given to the clone, so
      // that it takes the same place in the drawing order.
      const int index = old_frame->SiblingIndex();
      const std::string name = old_frame->name;
      old_frame->Destroy();
      // Cleared before cloning: if the clone fails or carries no image, later calls see null and
      // skip the frame instead of using a destroyed one.
      eFrameImage = nullptr;
      if (const Ref<Node> frame = pattern->Clone(parent)) {
        if (const auto image = frame->Get<platform::Image>()) {
          frame->name = name;
          frame->SetLocalPosition({0, 0, 0});
          frame->SetSiblingIndex(index);
          frame->SetActive(true);
          eFrameImage = image;
        } else {
          frame->Destroy();
        }
      }
    }
  } else if (eFrameImage && !has_player) {
    eFrameImage->node()->SetActive(false);
  }
  platform::SetShown(eBase, !has_player);
  platform::SetShown(eFrame, has_player);
  platform::SetShown(eFooter, has_player);
  platform::SetShown(eParam, has_player);
  if (eBaseRawImage) {
    // Hidden first and shown again only when this place has a picture. An m_ReserveIndex outside
    // MEMBER, such as -1, leaves it hidden.
    eBaseRawImage->texture = nullptr;
    eBaseRawImage->node()->SetActive(false);
    if (m_ReserveIndex >= 0 && m_ReserveIndex < std::ssize(MEMBER)) {
      if (const auto texture = LoadTexture(MEMBER[m_ReserveIndex])) {
        eBaseRawImage->texture = texture;
        eBaseRawImage->node()->SetActive(true);
      }
    }
  }
}

// Empties the visible parts but leaves m_Helper, m_rental and the figure alone. Both callers run
// SetEffect afterwards, since only that brings back the empty base once mPlayer is null.
void PlayerPanel::Clear() {
  platform::SetShown(eImageRarity, false);
  platform::SetShown(eImageSpeciality, false);
  platform::SetShown(eFriendFrame, false);
  platform::SetShown(eFriendEffect, false);
  platform::SetShown(eGrayPanel, false);
  platform::SetShown(e_HelperTextFrame, false);
  for (const auto* text : {&eRarityText, &eNameText, &ePositionText, &eParamText}) platform::SetText(*text, "");
  PlayerPanelBase::mPlayer = nullptr;
  ResetImage();
}

// The text mark's counterpart to the overload below. Neither changes m_rental, so it must be set
// before the call.
void PlayerPanel::UpdateRental(const std::string& text) {
  if (m_rental >= 1) platform::SetText(e_HelperText, text);
  platform::SetShown(e_HelperTextFrame, m_rental >= 1);
}

void PlayerPanel::UpdateRental() {
  if (m_rental >= 1 && m_rental < std::ssize(FRIEND_NUM) && eFriendNum) {
    if (const auto texture = LoadTexture(FRIEND_NUM[m_rental])) eFriendNum->texture = texture;
  }
  platform::SetShown(eFriendFrame, m_rental >= 1);
}

// A card without a helper is left as it was. SwitchEnable comes last because the animation can
// start only once its node is active.
void PlayerPanel::SetFriendEffect(bool is_rental) {
  if (!m_Helper) return;
  platform::SetShown(eFriendEffect, is_rental);
  platform::SetShown(eGrayPanel, !is_rental);
  SwitchEnable();
}

// Starts the animation at the time of the shared effect, not at 0, so that cards enabled at
// different moments run in step. If the shared effect stands at 0.4, this one begins at 0.4. An
// inactive card is skipped and catches up through InnerPanelEnable.
void PlayerPanel::SwitchEnable() {
  if (!mEffectManage || !eFriendEffectAnim || !eFriendEffectAnim->node()->IsActiveInTree()) return;
  eFriendEffectAnim->Play(ANIM_TAG_FRIEND, mEffectManage->mFriendEffFrame());
}

// The master record's position decides which component is wanted, and its values are refreshed on
// every call. The result is null when the figure is missing or has the other kind of component.
Ref<Player> PlayerPanel::GetPlayer() {
  const auto f = m_Helper ? m_Helper->user_footballer : nullptr;
  const bool keeper = f && f->commonData && f->commonData->position_id == FootballerPositionType::GK;
  if (keeper && m_goal_keeper) {
    GetGoalKeeperParameter(m_goal_keeper, f);
    return m_goal_keeper;
  }
  if (!keeper && m_field_player) {
    GetFieldPlayerParameter(m_field_player, f);
    return m_field_player;
  }
  return nullptr;
}

// The index -1 stands for no list entry. RentalPlayer is not told, so a caller that frees a chosen
// helper has to handle that itself.
void PlayerPanel::ResetHelper() {
  m_Helper = nullptr;
  m_Index = -1;
  Clear();
  SetEffect();
}

// Releases the references to the screen, the players and the textures while the card's nodes still
// exist. The figure itself is destroyed in OnDestroy.
void PlayerPanel::finalize() {
  for (const auto* text : {&eRarityText, &eNameText, &ePositionText, &eParamText}) platform::SetText(*text, "");
  for (const auto* image : {&eImageSpeciality, &eFriendNum, &eBaseRawImage})
    if (*image) (*image)->texture = nullptr;
  m_rental_player = nullptr;
  m_field_player = nullptr;
  m_goal_keeper = nullptr;
}

void PlayerPanel::OnDestroy() {
  if (m_figure) m_figure->Destroy();
  m_figure = nullptr;
  PlayerFacePanel::OnDestroy();
}

// Two cards of the same category swap contents. Between a reserve place and a list card, the place
// takes over the list card's helper, whichever of the two received the call. Other pairs do
// nothing.
void PlayerPanel::ExchangeViewPlayer(const Ref<PlayerPanelBase>& other) {
  const auto b = other ? other.As<PlayerPanel>() : nullptr;
  if (!b) return;
  const auto place = Category::Reserve;
  const auto list = Category::ScrollList;
  const Ref<RentalPlayer>& scene = m_rental_player;
  if (ePanelCategory == b->ePanelCategory) {
    PlayerFacePanel::ExchangeViewPlayer(b);
    // The base class exchanges the faces; helper and list index have to follow, or the redraw
    // below would show the old footballers. m_ReserveIndex is not swapped, as it belongs to the
    // place.
    std::swap(m_Helper, b->m_Helper);
    std::swap(m_Index, b->m_Index);
    for (PlayerPanel* card : {this, b.get()}) {
      card->UpdateParam();
      // An absent result and a null face both count as having no face, so either leads to a new
      // request.
      if (card->m_Helper && !card->ShownFace().value_or(nullptr)) card->RequestFaceImage();
    }
    Sound::PlayDecideSE();
    return;
  }
  PlayerPanel* a_place = nullptr;
  PlayerPanel* a_list = nullptr;
  if (ePanelCategory == place && b->ePanelCategory == list) {
    a_place = this;
    a_list = b.get();
  } else if (ePanelCategory == list && b->ePanelCategory == place) {
    a_place = b.get();
    a_list = this;
  } else {
    return;
  }
  const bool helper_window = scene && scene->IsHelperWindow();
  // Outside the helper window, giving a place the footballer it already holds takes him out. If
  // both cards have index 3, RentalOff(3) runs and the place loses its helper. The stale m_Index
  // does no harm, because the tests here look at m_Helper first.
  if (a_place->m_Helper && a_list->m_Helper && a_list->m_Index == a_place->m_Index && !helper_window) {
    if (scene) scene->RentalOff(a_place->m_Index, false);
    a_place->m_Helper = nullptr;
    Sound::PlayDecideSE();
    return;
  }
  // The old helper is released while the place still knows his index. If reserve place 2 holds
  // index 5 and receives index 8, the calls are RentalOff(5) and then RentalOn(8, 2), and m_Index
  // becomes 8 last.
  if (a_place->m_Helper && scene) scene->RentalOff(a_place->m_Index, false);
  a_place->m_Helper = a_list->m_Helper;
  a_place->CopyFaceImage(a_list->GetBase());
  // The place receives the list card's own player, a component of the list card's figure; no
  // figure is built for the place here.
  a_place->PlayerPanelBase::SetPlayer(a_list->mPlayer, Category::Invalid, true);
  if (scene) scene->RentalOn(a_list->m_Index, a_place->m_ReserveIndex);
  a_place->m_Index = a_list->m_Index;
  Sound::PlayDecideSE();
}

// List entries

std::shared_ptr<OwnedFootballerData> ListEntry::GetFootballer() const {
  return m_player_panel && m_player_panel->m_Helper ? m_player_panel->m_Helper->user_footballer : nullptr;
}

std::shared_ptr<CupHelper> ListEntry::GetHelper() const { return m_player_panel ? m_player_panel->m_Helper : nullptr; }

void ListEntry::ImageRefresh() {
  if (m_player_panel) m_player_panel->ImageRefresh();
}

void ListEntry::SetDisable(bool shown) { platform::SetShown(eDisable, shown); }

void ListEntry::MakeInnerCard(int index, const std::shared_ptr<CupHelper>& helper, bool is_union,
                              const std::string& name) {
  // If the clone or its card is missing, the row goes on without one, and the row's other methods
  // test m_player_panel for that.
  m_panel = eRentalPlayerPanel->Clone(ePlayer);
  if (!m_panel) return;
  m_panel->name = name;
  m_panel->SetActive(true);
  m_player_panel = m_panel->GetInChildren<PlayerPanel>(platform::Include::Inactive);
  if (!m_player_panel) return;
  // The order matters: screen, union flag and helper must be in place before UpdateParam, and
  // SetPlayer needs the mPlayer that UpdateParam produces.
  m_player_panel->SetRentalPlayer(eRentalPlayer, is_union);
  m_player_panel->m_Index = index;
  m_player_panel->m_Helper = helper;
  m_player_panel->UpdateParam();
  m_player_panel->SetPlayer(m_player_panel->mPlayer, PlayerPanelBase::Category::ScrollList, true);
}

void ListEntry::ClickPlayerPanel() {
  if (!eRentalPlayer || !m_player_panel) return;
  const bool own = IsOwnFootballer();
  // The callback tests self before touching the row, and takes nothing back for a footballer who
  // is not the user's own.
  eRentalPlayer->OpenProfile(
      m_player_panel->GetPlayer(), own, [self = Ref<ListEntry>(this), own](const Ref<Player>& changed) {
        const auto mine = self ? self->GetFootballer() : nullptr;
        const auto back = own && changed && mine ? changed->GetOwnedFootballer() : nullptr;
        if (!back) return;
        bool copied = false;
        const std::pair<int OwnedFootballerData::*, int OwnedFootballerData::*> skills[] = {
            {&OwnedFootballerData::skill_id1, &OwnedFootballerData::skill_ball_item_id1},
            {&OwnedFootballerData::skill_id2, &OwnedFootballerData::skill_ball_item_id2},
            {&OwnedFootballerData::skill_id3, &OwnedFootballerData::skill_ball_item_id3},
            {&OwnedFootballerData::setplay_skill_id, &OwnedFootballerData::setplay_skill_ball_item_id},
            {&OwnedFootballerData::passive_skill_id, &OwnedFootballerData::passive_skill_ball_item_id}};
        for (const auto& [skill, ball] : skills) {
          // A pair is compared by skill id alone, and skill and ball are copied together. If only
          // skill_id2 went from 12 to 30, that skill and its ball are taken over and the other
          // four pairs stay untouched.
          if ((*back).*skill == (*mine).*skill) continue;
          (*mine).*skill = (*back).*skill;
          (*mine).*ball = (*back).*ball;
          copied = true;
        }
        // With no skill changed, the card, the team's parameters and the helper window need no
        // refresh.
        if (!copied) return;
        self->m_player_panel->UpdateParam();
        if (TeamManager::IsExistInstance()) TeamManager::GetInstance()->ReloadPlayerTeamParameter();
        if (self->eRentalPlayer && self->eRentalPlayer->IsHelperWindow()) self->eRentalPlayer->init_helper(false);
      });
}

void ListEntry::OnDestroy() {
  // Must run before the panel is destroyed, since it still clears texts and textures on it.
  if (m_player_panel) m_player_panel->finalize();
  if (m_panel) m_panel->Destroy();
  m_panel = nullptr;
  m_player_panel = nullptr;
}

// Fills a row for one of the user's own footballers. Without a master record, level and awakening
// are still written, but the row gets no name and its card is drawn empty.
void HelperPanel::Init(int index, const std::shared_ptr<OwnedFootballerData>& footballer) {
  if (!footballer) return;
  std::string name;
  if (const auto& master = footballer->commonData) {
    name = master->name;
    node()->name = name;
    if (ePosition) GameCommonManager::SetPositionImage(ePosition->node(), master->position_id);
    const auto pc = PcFootballerDataManager::GetPcFootBaller(footballer->footballer_id);
    if (eRarity && pc) GameCommonManager::SetRareStarImage(eRarity->node(), pc->rarity_id);
    if (eSpeciality && pc)
      eSpeciality->node()->SetActive(
          GameCommonManager::SetRarityShortImage(eSpeciality->node(), pc->other_pc_footballers_specialty_id));
    // A given name needs no language check here, because the footballer belongs to the user.
    const std::string shown =
        footballer->other_user_footballer_name.empty() ? master->name : footballer->other_user_footballer_name;
    platform::SetText(eName, Utility::StringFormat(T("MSG_COMMON_T_PLAYERNAME"), shown, master->playing_year));
  }
  platform::SetText(eLevel, Utility::StringFormat(T("MSG_COMMON_T_LEVELNUM"), footballer->level));
  if (eAwake) {
    eAwake->SetText(Utility::StringFormat(T("MSG_COMMON_T_PLAYER_AWAKE"), footballer->awake_level));
    eAwake->node()->SetActive(footballer->awake_level > 0);
  }
  MakeInnerCard(index, OwnHelper(footballer), false, name);
}

// The part that friends' and union members' rows have in common. Without a club the labels keep
// their former content.
void RentalPanel::ShowClub(const CupHelper& helper) {
  const auto& club = helper.other_user;
  if (!club) return;
  node()->name = club->club_name;
  platform::SetText(eName, Utility::StringFormat(T("MSG_HELPER_T_CLUBNAME"), club->club_name));
  if (eNationality) GameCommonManager::SetNationalityImage(eNationality->node(), club->nationality_id);
  platform::SetText(eLevel, Utility::StringFormat(T("MSG_COMMON_T_LEVELNUM"), club->level));
  if (e_Division) {
    if (GameStateManager::DISABLE_DIVISION_FLG) {
      e_Division->SetActive(false);
    } else {
      GameCommonManager::SetDivisionImage(e_Division, club->division_id);
      e_Division->SetActive(true);
    }
  }
}

void RentalPanel::Init(int index, const std::shared_ptr<CupHelper>& helper) {
  if (!helper) return;
  ShowClub(*helper);
  // Finds the lowest non-zero type among the entered cups: types 3, 0 and 2 give 2. It stays 0
  // when there is none.
  int entered = 0;
  for (const auto& cup : GameStateManager::GetEntryCupData())
    if (cup && cup->cup_type != 0 && (entered == 0 || cup->cup_type < entered)) entered = cup->cup_type;
  const auto& result = helper->cup_result;
  if (result && result->cup_type && *result->cup_type == entered) {
    platform::SetText(eHome, result->GetCupName());
    const int phase = result->GetCurrentPhase();
    const std::optional<int>* rankings[] = {&result->phase_1_ranking, &result->phase_2_ranking,
                                            &result->phase_3_ranking, &result->phase_4_ranking};
    // Phase 3 reads rankings[2]. A phase outside 1 to 4 or an absent ranking gives 0, which hides
    // the rank.
    const int rank = phase >= 1 && phase <= 4 ? rankings[phase - 1]->value_or(0) : 0;
    if (eRank) {
      eRank->SetText(std::to_string(rank) + GameCommonManager::GetRankEndString(rank));
      eRank->node()->SetActive(rank != 0);
    }
  } else {
    platform::SetText(eHome, "");
    platform::SetShown(eRank, false);
  }
  platform::SetShown(eImageKo, static_cast<bool>(result));
  if (result) {
    // The standing is shown for any result, even from a cup other than the one entered. Unlike the
    // rank, the phase is clamped: 0 shows phase 1 and 6 shows phase 4. The arrays below are
    // parallel, so one index serves them all.
    const int phase = std::clamp(result->GetCurrentPhase(), 1, 4);
    const auto& r = *result;
    const std::optional<int> wins[] = {r.phase_1_win, r.phase_2_win, r.phase_3_win, r.phase_4_win};
    const std::optional<int> draws[] = {r.phase_1_draw, r.phase_2_draw, r.phase_3_draw, r.phase_4_draw};
    const std::optional<int> losses[] = {r.phase_1_lose, r.phase_2_lose, r.phase_3_lose, r.phase_4_lose};
    const std::optional<int> diffs[] = {r.phase_1_goal_diff, r.phase_2_goal_diff, r.phase_3_goal_diff,
                                        r.phase_4_goal_diff};
    const std::optional<int> points[] = {r.phase_1_point, r.phase_2_point, r.phase_3_point, r.phase_4_point};
    const int i = phase - 1;
    platform::SetText(eStanding, Utility::StringFormat(T("MSG_COMMON_T_RESULT02"), wins[i].value_or(0),
                                                       draws[i].value_or(0), losses[i].value_or(0)));
    platform::SetText(
        eScore, Utility::StringFormat(T("MSG_COMMON_T_RESULT05_GD_PTS"), diffs[i].value_or(0), points[i].value_or(0)));
  }
  MakeInnerCard(index, helper, false, helper->other_user ? helper->other_user->club_name : "");
}

void RentalPanel::Init(int index, const std::shared_ptr<GuildHelper>& helper) {
  if (!helper) return;
  // The union helper is turned into a cup helper so that the club labels and the card need only
  // one type. The cup lines stay hidden, and the true passed to MakeInnerCard selects the union's
  // colours.
  const auto as_cup = helper->GetCupHelper();
  ShowClub(*as_cup);
  platform::SetShown(eHome, false);
  platform::SetShown(eRank, false);
  platform::SetShown(eImageKo, false);
  MakeInnerCard(index, as_cup, true, helper->other_user ? helper->other_user->club_name : "");
}

// Effects

Ref<Node> PanelEffectManage::GetPositionFrame(int category) const {
  // The category is the index itself, without an offset. For null, SetEffect keeps the frame it
  // has.
  if (category < 0 || category >= std::ssize(ePositionFrames)) return nullptr;
  return ePositionFrames[category];
}

// The common clock for the friend animations; without the effect, cards start from the beginning.
float PanelEffectManage::mFriendEffFrame() const { return mFriendEffect ? mFriendEffect->NormalizedTime() : 0; }

void InnerPanelEnable::OnEnable() {
  if (eTarget) eTarget->SwitchEnable();
}

// PlayerPanel::OnStart sets eTarget, so an enable that comes earlier finds no target and does
// nothing. Trying again here gives the effect another chance to start.
void InnerPanelEnable::OnStart() {
  if (eTarget) eTarget->SwitchEnable();
}

}  // namespace RentalPlayerSetting
