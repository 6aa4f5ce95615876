/*
 * Fills and animates one footballer card, made of a footer, three headers, a face picture, a mask
 * and effects. SetPlayer binds the footballer, asks the renderer for his face and settles the
 * mask; UpdateParam then writes his values into the parts. Two things finish later in OnStep: a
 * change of view asked for through NextView, and the type header, which waits until a field player
 * has been positioned. Effects and the flag's fade take their timing from the shared
 * PanelEffectManage, so cards run in step. A face arrives through a callback, and the request's
 * handle must be withdrawn when the card changes or goes.
 */
#include "formation/player_panel.h"

#include <cmath>

#include "avatar/avatar_controller.h"
#include "core/game_common_manager.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/text_data.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/scene/animator.h"
#include "platform/scene/layout.h"
#include "platform/ui/if_present.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "squad/panel_effect_manage.h"
#include "ui/controls/count_badge.h"
#include "ui/controls/player_face_panel.h"
#include "ui/controls/profile_info.h"

REGISTER_COMPONENT(PlayerPanel);
REGISTER_COMPONENT(FormationPanel::Footer);
REGISTER_COMPONENT(FormationPanel::HeaderParam);
REGISTER_COMPONENT(FormationPanel::HeaderStamina);
REGISTER_COMPONENT(FormationPanel::HeaderType);

namespace {

constexpr const char* kMaskTemplate = "Scene/Formation/PanelMask";

std::string Text(std::string_view key) { return TextDataManager::Change(key); }

// "#": rounded, and empty for zero.
std::string Whole(float value) {
  // Rounding comes before the zero test: 0.4 gives an empty string and 62.5 gives "63".
  const long rounded = std::lround(value);
  return rounded == 0 ? std::string() : std::to_string(rounded);
}

}  // namespace

// Parts

void FormationPanel::Footer::SetParam(const Ref<Player>& player) {
  if (!player) return;
  SetText(eRare, Utility::StringFormat(Text("MSG_FORMATION_T_HUMBNAIL_RARE"), player->mRarityCount));
  SetText(eName, ProfileInfo::ShownName(*player));
  // Remembered because SetShowType may be called later without a player at hand, and must not show
  // an icon that has no image.
  m_isExistSpeciality = eSpeciality && GameCommonManager::SetRarityShortImage(eSpeciality, player->mRarityType);
  // Run again with the same type, since the speciality icon's visibility depends on the flag just
  // set.
  SetShowType(m_showType);
}

void FormationPanel::Footer::SetShowType(Type type) {
  m_showType = type;
  SetShown(eStar, type == Type::Rare);
  SetShown(eRare, type == Type::Rare);
  SetShown(eSpeciality, type == Type::Rare && m_isExistSpeciality);
  // The name stays in both views: on the pitch the cards are told apart by it.
  SetShown(eName, true);
}

void FormationPanel::Footer::CopySetting(const Ref<Footer>& origin) {
  if (!origin) return;
  // Both values come from the origin, so a copy shows the same view without having SetParam run on
  // it.
  m_isExistSpeciality = origin->m_isExistSpeciality;
  SetShowType(origin->m_showType);
}

void FormationPanel::HeaderParam::SetParam(const Ref<Player>& player) {
  if (!player) return;
  if (ePosition) {
    ePosition->SetText(Player::GetPositionName(player->mPositionCategory));
    // The colour belongs to the image on the text's parent node, so a text without such a parent
    // changes only its words.
    if (const Ref<Node> chip = ePosition->node()->parent()) {
      if (const auto box = chip->Get<platform::Image>())
        box->color = Player::GetPositionColor(player->mPositionCategory);
    }
  }
  SetTotalParam(player);
  SetBonusParam(player);
  SetText(eAdditional, player->mAllocatablePt >= 1
                           ? Utility::StringFormat(Text("MSG_FORMATION_T_HUMBNAIL_POINT"), player->mAllocatablePt)
                           : std::string());
  if (eAdditional) eAdditional->color = TeamDefine::COLOR_ADD_POINT;
  SetText(eWeight, Utility::StringFormat(Text("MSG_COMMON_T_PLAYER_WEIGHT_NUM"), player->mWeight));
  SetShowType(m_showType);
}

// Field players and keepers keep their totals in different places; a player of neither kind gets
// 0.
void FormationPanel::HeaderParam::SetTotalParam(const Ref<Player>& player) {
  if (!player) return;
  int total = 0;
  if (const auto field = player.As<FieldPlayer>()) total = field->PlayerPower();
  if (const auto keeper = player.As<GoalKeeper>()) total = keeper->Total();
  SetText(eTotal, Utility::StringFormat(Text("MSG_FORMATION_T_HUMBNAIL_PARAM_01"), total));
}

void FormationPanel::HeaderParam::SetBonusParam(const Ref<Player>& player) {
  if (!player || !eBonus) return;
  int bonus = 0;
  if (const auto field = player.As<FieldPlayer>()) bonus = field->mBonusTotal;
  if (const auto keeper = player.As<GoalKeeper>()) bonus = keeper->mBonusTotal();
  const Ref<Team> team = player->mHisTeam;
  // The bonus is left blank for a footballer without a team, for one in the opposing team, and
  // when it is zero or less.
  const bool shown = team && team->mTeamType != TeamDefine::TEAM::OPPOSE && bonus > 0;
  eBonus->SetText(shown ? Utility::StringFormat(Text("MSG_FORMATION_T_HUMBNAIL_PARAM_02"), bonus) : std::string());
  eBonus->color = TeamDefine::BONUS_COLOR;
}

// The header follows the footer's type: with Name it shows the weight, with Rare the total and the
// bonus. If one of the three texts is missing, only the type is stored and nothing is switched.
void FormationPanel::HeaderParam::SetShowType(FooterType type) {
  m_showType = type;
  if (!eTotal || !eBonus || !eWeight) return;
  if (type == FooterType::Name) {
    SetShown(eTotal, false);
    SetShown(eBonus, false);
    SetShown(eWeight, true);
  } else if (type == FooterType::Rare) {
    SetShown(eTotal, true);
    SetShown(eBonus, true);
    SetShown(eWeight, false);
  }
}

void FormationPanel::HeaderStamina::SetParam(const Ref<Player>& player, bool is_field) {
  SetShown(eGauge, is_field);
  // Off the pitch and bench the gauge is just hidden. A maximum of zero or less stops here too, as
  // the formula below divides by it.
  if (!is_field || !player || player->mMaxEnergy <= 0) return;
  m_stamina_max = player->mMaxEnergy;
  const float offset = MatchConstantDataManager::GetFloatValue("STAMINA_DISPLAY_OFFSET");
  // Squeezes the energy into the range from the offset to the maximum, so an exhausted footballer
  // still shows some. With a maximum of 100 and an offset of 20, energy 50 shows as 20 + 50 * 80 /
  // 100 = 60, and energy 0 as 20.
  m_disp_stamina = offset + player->mEnergy * (m_stamina_max - offset) / m_stamina_max;
  // Full is judged by the real energy, not by the displayed value.
  SetGaugeParam(player->mEnergy == player->mMaxEnergy);
}

void FormationPanel::HeaderStamina::SetGaugeParam(bool max) {
  SetShown(eGaugeFull, max);
  SetShown(eGaugeNotFull, !max);
  // The full bar is a separate node, so the fill is set only on the other one. The maximum is
  // tested because no SetParam may have stored one yet.
  if (!max && eGaugeNotFull && m_stamina_max > 0) {
    if (const auto fill = eGaugeNotFull->Get<platform::Image>()) fill->fill_amount = m_disp_stamina / m_stamina_max;
  }
  SetText(eTiredText, Whole(m_disp_stamina));
}

// Shows a given fraction in place of the footballer's own energy: 0.35 fills 35 percent and writes
// "35". The stored stamina is not changed, so a later SetParam can put the real value back.
void FormationPanel::HeaderStamina::SetForceGaugeParam(float value, bool visible) {
  SetShown(eGaugeFull, false);
  SetShown(eGaugeNotFull, true);
  // From 1 upwards the full bar takes over from the partial one.
  if (value >= 1) {
    SetShown(eGaugeFull, true);
    SetShown(eGaugeNotFull, false);
  }
  value = std::max(value, 0.f);
  if (eGaugeNotFull) {
    if (const auto fill = eGaugeNotFull->Get<platform::Image>()) fill->fill_amount = value;
  }
  SetText(eTiredText, Whole(value * 100));
  SetShown(eGauge, visible);
}

void FormationPanel::HeaderType::SetParam(const Ref<Player>& player) {
  if (!player) return;
  SetShown(eFriendIcon, player->IsHelper());
  SetShown(eBarcodeIcon, false);
  if (eBoostGain) SetShown(eBoostGain->node(), player->IsBoosted());
  // Sprite, colour and text below are touched only for a boosted footballer; for another the icon
  // has just been hidden.
  if (!player->IsBoosted()) return;
  const int extra = player->ExtraBoostGain();
  // An extra gain of 0 goes with the down colour and sprite. The sign is told by these alone,
  // since the text takes the absolute value: -2 gives the down look with 2, and 3 the up look with
  // 3.
  const Color ink = extra < 1 ? eBoostDownColor : eBoostUpColor;
  if (eBoostGain) {
    if (const auto& sprite = extra < 1 ? eBoostGainDownSprite : eBoostGainUpSprite) eBoostGain->sprite = sprite;
    eBoostGain->color = ink;
  }
  if (eBoostGainText) {
    eBoostGainText->SetText(Utility::StringFormat(Text("MSG_COMMON_T_BOOST_GAIN_FORMAT"), std::abs(extra)));
    eBoostGainText->color = ink;
  }
}

// The panel

PlayerPanel::View PlayerPanel::NextView() {
  // Only the wish is recorded, wrapping between the two views; OnStep makes the change, so two
  // calls before the next step cancel out.
  mNextView = static_cast<View>((static_cast<int>(mNextView) + 1) % 2);
  return mNextView;
}

template <class F>
void PlayerPanel::WhileShown(const Ref<Node>& part, F&& fill) {
  // Fills a part while its node is active, then puts a hidden one back. Without the node the fill
  // does not run at all.
  if (!part) return;
  const bool hidden = !part->active();
  if (hidden) part->SetActive(true);
  fill();
  if (hidden) part->SetActive(false);
}

void PlayerPanel::SetPlayer(const Ref<Player>& player, Category category, bool isDisp) {
  PlayerPanelBase::SetPlayer(player, category, isDisp);
  // A dragged card asks for no picture; it is given one by Clone or CopyFaceImage.
  if (ePanelCategory != Category::Drag) RequestFaceImage();
  // Clearing m_isSetupTypeInfo makes setPlayerStatus fill the type header again for the new
  // footballer.
  m_isSetupTypeInfo = m_isStudyingAbroad = m_isTrading = false;
  setBadge();
  setNationality();
  // Helpers and footballers with an NPC number are not looked up for study or trade, and a mask
  // left from the previous footballer is hidden.
  if (!player || player->IsHelper() || player->m_NpcFootballerID != 0) {
    SetShown(m_mask, false);
    return;
  }
  m_isStudyingAbroad = TeamManager::IsStudyingAbroad(player);
  m_isTrading = TeamManager::IsTrading(player, true);
  if (!m_isStudyingAbroad && !m_isTrading) {
    SetShown(m_mask, false);
    return;
  }
  makeMask();
  SetShown(m_mask, true);
  if (m_maskText) {
    // Study abroad comes before trade: someone who is both gets the study text, and his mask stays
    // hidden here.
    if (m_isStudyingAbroad) {
      // Shown only in club-house mode, through UpdateMask.
      m_maskText->SetText(Text("MSG_FORMATION_T_HUMBNAIL_STUDYING_ABROAD"));
      SetShown(m_mask, false);
    } else {
      m_maskText->SetText(Text("MSG_FORMATION_T_HUMBNAIL_TRADE"));
    }
  }
}

void PlayerPanel::makeMask() {
  // Made on first need and then kept, so cards that never need a mask carry none. If the "Panel"
  // child or the template is missing, m_mask stays null and the next call tries again.
  if (m_mask) return;
  const Ref<Node> frame = node()->Find("Panel");
  if (!frame) return;
  m_mask = platform::Instantiate(kMaskTemplate, frame);
  if (!m_mask) return;
  m_mask->SetLocalPosition({0, 0, 0});
  m_maskText = m_mask->GetInChildren<platform::Text>();
}

bool PlayerPanel::IsMasked() const { return m_mask && m_mask->active(); }

// Writes the study-abroad label whatever stood there, so it is meant for cards of those
// footballers only.
void PlayerPanel::UpdateMask(bool isClubhouse) {
  makeMask();
  if (m_maskText) m_maskText->SetText(Text("MSG_FORMATION_T_HUMBNAIL_STUDYING_ABROAD"));
  SetShown(m_mask, isClubhouse);
}

void PlayerPanel::SetParam() {
  // Only pitch and bench cards have a stamina gauge; the others get theirs hidden.
  const bool is_field = ePanelCategory == Category::Field || ePanelCategory == Category::Bench;
  if (const auto footer = mFooter()) WhileShown(eFooter, [&] { footer->SetParam(mPlayer); });
  if (const auto header = mHeaderParam()) WhileShown(eHeaderParam, [&] { header->SetParam(mPlayer); });
  if (const auto stamina = mHeaderStamina()) WhileShown(eHeaderStamina, [&] { stamina->SetParam(mPlayer, is_field); });
  setBadge();
  setPlayerStatus();
  setEffect();
}

void PlayerPanel::UpdateParam() {
  Ref<PlayerPanelBase> panel = this;
  // Follows mCopyBase from card to card, so refreshing a copy also refreshes the card behind it.
  // The chain has to end in a card with no base, or the loop would not stop.
  while (const auto player_panel = panel.As<PlayerPanel>()) {
    player_panel->SetParam();
    if (!player_panel->mCopyBase) break;
    panel = player_panel->mCopyBase;
  }
}

// Writes to the header without switching its node on, and leaves the total as it is.
void PlayerPanel::UpdateBonusParam() {
  if (const auto header = mHeaderParam()) header->SetBonusParam(mPlayer);
}

void PlayerPanel::setBadge() {
  if (!mPlayer || !eBadge) return;
  const auto manager = TeamManager::GetInstance();
  // The badge is for points the user can hand out himself: his own team must be the one showing,
  // and helpers and NPC footballers are left out.
  const bool shown = manager->mNowShowing && manager->mNowShowing == manager->mPlayerTeam && !mPlayer->IsHelper() &&
                     mPlayer->m_NpcFootballerID == 0 && mPlayer->mAllocatablePt > 0;
  eBadge->node()->SetActive(shown);
  if (shown) eBadge->SetCount(mPlayer->mAllocatablePt, TeamDefine::COLOR_ADD_POINT, false);
}

void PlayerPanel::setPlayerStatus() {
  // Runs once for each SetPlayer; the flag is set only after the wait below is over.
  if (!mPlayer || m_isSetupTypeInfo) return;
  const auto field = mPlayer.As<FieldPlayer>();
  // A keeper is ready at once, a field player only when his positioning has ended. Until then
  // nothing is written and OnStep keeps trying.
  if (!mPlayer.As<GoalKeeper>() && !(field && field->IsPositioningEnd())) return;
  if (const auto header = mHeaderType()) WhileShown(eHeaderType, [&] { header->SetParam(mPlayer); });
  m_isSetupTypeInfo = true;
}

void PlayerPanel::setEffect() {
  const Ref<PanelEffectManage>& manage = PanelEffectManage::Current();
  bool foot = false;
  if (ePanelCategory == Category::Field && mPlayer && manage) {
    const auto field = mPlayer.As<FieldPlayer>();
    // On the pitch a keeper has the effect whatever his aptitude; a field player needs more than
    // 10, so 10 shows nothing and 11 does.
    foot = mPlayer.As<GoalKeeper>() || (field && field->Aptitude() > 10);
  }
  SetShown(eFootEffect, foot);
  SetShown(eFriendEffect, mPlayer && mPlayer->IsHelper());
  // Frames are asked for categories 1 to 4 only; another value leaves the present frame.
  if (mPlayer && mPlayer->mPositionCategory >= 1 && mPlayer->mPositionCategory <= 4)
    setPositionFrame(mPlayer->mPositionCategory);
  // Last, because animators on inactive nodes are skipped and the effects have only now been
  // switched on.
  SwitchEnable();
}

// The frame of a position category comes from the shared effects' templates and takes the old frame's place.
void PlayerPanel::setPositionFrame(int category) {
  const Ref<PanelEffectManage>& manage = PanelEffectManage::Current();
  // With the same category the work is skipped, so repeated refreshes do not rebuild the frame.
  if (!manage || !e_PlayerFrame || category == m_frameCategory) return;
  const Ref<Node> pattern = manage->GetPositionFrame(category);
  const Ref<Node> parent = e_PlayerFrame->parent();
  if (!pattern || !parent) return;
  // Place, visibility and name are read before the old frame is destroyed, as the new one has to
  // take them over.
  const int index = e_PlayerFrame->SiblingIndex();
  const bool shown = e_PlayerFrame->active();
  const std::string name = e_PlayerFrame->name;
  e_PlayerFrame->Destroy();
  e_PlayerFrame = nullptr;
  const Ref<Node> frame = pattern->Clone(parent);
  if (!frame) return;
  if (!frame->Get<platform::Graphic>()) {
    frame->Destroy();
    return;
  }
  frame->name = name;
  frame->SetLocalPosition({0, 0, 0});
  frame->SetSiblingIndex(index);
  frame->SetActive(shown);
  e_PlayerFrame = frame;
  // Recorded only once the new frame is in place.
  m_frameCategory = category;
}

void PlayerPanel::SwitchEnable() {
  const Ref<PanelEffectManage>& manage = PanelEffectManage::Current();
  if (!manage) return;
  // Starts an effect at the shared clock's position within its loop, so that cards switched on at
  // different moments stay together. Whole loops are dropped: a time of 2.75 starts the state at
  // 0.75.
  const auto restart = [](const Ref<platform::Animator>& animator, std::string_view state, float time) {
    if (animator && animator->node()->IsActiveInTree() && animator->HasState(state))
      animator->Play(state, time - std::floor(time));
  };
  restart(mFriendEffect, ANIM_TAG_FRIEND, manage->mFriendEffFrame());
  restart(mFootEffect, ANIM_TAG_BONUS, manage->mFootEffFrame());
}

void PlayerPanel::setNationality() {
  if (!e_NationalityFlag || !mPlayer) return;
  GameCommonManager::SetNationalityImage(e_NationalityFlag->node(), mPlayer->mNationalityID, true);
  // The flag belongs to the Type view. It starts fully transparent and OnStep then copies the
  // shared alpha to it.
  const bool shown = mCurrentView == View::Type;
  e_NationalityFlag->node()->SetActive(shown);
  e_NationalityFlag->color.a = 0;
  if (const Ref<PanelEffectManage>& manage = PanelEffectManage::Current()) {
    if (shown)
      manage->StartNationalityFlagEffect();
    else
      manage->StopNationalityFlagEffect();
  }
}

void PlayerPanel::SetPanelObjectActive(bool active, bool dispgauge) {
  for (const Ref<Node>& part : {eFooter, eHeaderParam, eHeaderType, eFriendEffect, eFootEffect, e_PlayerFrame})
    SetShown(part, active);
  // Can hide the badge but not reveal it: one that setBadge switched off stays off when the card
  // becomes active.
  SetShown(eBadge, active && eBadge && eBadge->node()->active());
  SetShown(eFaceImage, active);
  // The gauge has its own switch and may stay on while the rest is hidden.
  SetShown(eHeaderStamina, dispgauge);
  if (e_FrameBaseImage) e_FrameBaseImage->color = active ? e_PlayerFrameColor : e_EmptyFrameColor;
  // Switching off also empties the card: the player is dropped and a pending face request
  // withdrawn, so no late picture lands on it. SetPlayer is needed before it is used again.
  if (!active) {
    mPlayer = nullptr;
    ResetImage();
  }
}

void PlayerPanel::SetForceGauge(float value) {
  const bool is_field = ePanelCategory == Category::Field || ePanelCategory == Category::Bench;
  if (const auto stamina = mHeaderStamina())
    WhileShown(eHeaderStamina, [&] { stamina->SetForceGaugeParam(value, is_field); });
}

Ref<PlayerPanelBase> PlayerPanel::Clone() {
  const Ref<PlayerPanelBase> copy = PlayerPanelBase::Clone();
  if (const auto panel = copy.As<PlayerPanel>()) {
    // The copy shares the texture already drawn instead of asking the renderer for another.
    panel->m_faceImage = m_faceImage;
    if (panel->eFaceImage) panel->eFaceImage->texture = m_faceImage;
    if (const auto footer = panel->mFooter()) footer->CopySetting(mFooter());
  }
  return copy;
}

void PlayerPanel::ExchangeViewPlayer(const Ref<PlayerPanelBase>& other) {
  if (!other) return;
  // The exchange is made between the base cards, so it works the same when one side is a dragged
  // copy.
  const auto mine = GetBase().As<PlayerPanel>(), theirs = other->GetBase().As<PlayerPanel>();
  if (!mine || !theirs) return PlayerPanelBase::ExchangeViewPlayer(other);
  // Both are saved first, because the SetPlayer call on this side overwrites them.
  const Ref<Player> player = mine->mPlayer;
  const auto face = mine->m_faceImage;
  const bool same_kind = mine->ePanelCategory == theirs->ePanelCategory;
  // Between cards of one category the faces are only swapped, and this flag makes each card skip
  // its next face request. Cards of different categories each ask for a new picture.
  if (same_kind) mine->m_exchange = theirs->m_exchange = true;
  mine->SetPlayer(theirs->mPlayer, Category::Invalid, true);
  theirs->SetPlayer(player, Category::Invalid, true);
  if (same_kind) {
    mine->m_faceImage = theirs->m_faceImage;
    theirs->m_faceImage = face;
    // With A here and B there, the cards now hold B and A with their own pictures; the default
    // face shows where there was none.
    for (const auto& panel : {mine, theirs}) {
      if (panel->eFaceImage) panel->eFaceImage->texture = panel->m_faceImage;
      SetShown(panel->eDefaultFace, !panel->m_faceImage);
    }
  }
}

void PlayerPanel::CopyFaceImage(const Ref<PlayerPanel>& other) {
  if (!other) return;
  m_faceImage = other->m_faceImage;
  if (eFaceImage) eFaceImage->texture = m_faceImage;
  SetShown(eDefaultFace, !m_faceImage);
}

// Withdraws a running request along with the picture, so a face asked for an earlier footballer
// cannot arrive on the card afterwards.
void PlayerPanel::ResetImage() {
  if (m_requestHandle != RenderPlayer::REQUEST_HANDLE_NULL && RenderPlayer::IsExistInstance())
    RenderPlayer::mInstance()->RemoveRequest(m_requestHandle);
  m_requestHandle = RenderPlayer::REQUEST_HANDLE_NULL;
  // Cleared so that OnEnable does not ask again for a face that is no longer wanted.
  m_faceRequest = false;
  m_faceImage = nullptr;
  if (eFaceImage) eFaceImage->texture = nullptr;
  SetShown(eDefaultFace, true);
}

void PlayerPanel::RequestFaceImage() {
  // Spends the mark left by ExchangeViewPlayer: this one request is skipped and the following one
  // goes ahead.
  if (std::exchange(m_exchange, false)) return;
  ResetImage();
  // Without a player or an avatar the default face from ResetImage stays, and no request is left
  // pending.
  if (!mPlayer || !mPlayer->AvatarCtrl()) return;
  // The face panels' own setting, which poses him: the avatar is often the one that a match or a 3D view plays, and
  // without a pose of its own the picture would catch him in whatever motion it was, his head out of the frame.
  m_faceRequest = true;
  m_requestHandle =
      RenderPlayer::mInstance()->RenderRequest(mPlayer->AvatarCtrl(), PlayerFacePanel::GetRenderSetting(),
                                               Bind([this](const std::shared_ptr<platform::Texture>& texture) {
                                                 // The request is over, so the handle is cleared and
                                                 // a later ResetImage has nothing to withdraw.
                                                 m_requestHandle = RenderPlayer::REQUEST_HANDLE_NULL;
                                                 m_faceRequest = false;
                                                 m_faceImage = texture;
                                                 if (eFaceImage) eFaceImage->texture = texture;
                                                 // An empty result brings the default face back.
                                                 SetShown(eDefaultFace, !texture);
                                               }),
                                               true, RenderPlayer::Priority::LAST);
}

// No value means that the card has no face image at all; a null texture means that it has one
// without a picture.
std::optional<std::shared_ptr<platform::Texture>> PlayerPanel::ShownFace() const {
  if (!eFaceImage) return std::nullopt;
  return eFaceImage->texture;
}

void PlayerPanel::OnEnable() {
  // A pending face is asked for again unless the renderer still holds the request: a match clears every request as
  // it starts, and a card that kept the handle of a dropped one would wait for it for ever.
  const bool held = m_requestHandle != RenderPlayer::REQUEST_HANDLE_NULL && RenderPlayer::IsExistInstance() &&
                    RenderPlayer::mInstance()->IsPending(m_requestHandle);
  if (m_faceRequest && !held) RequestFaceImage();
  setNationality();
  // Effects skipped while the card was inactive are started here.
  SwitchEnable();
}

void PlayerPanel::OnStep() {
  // Applies the view chosen by NextView once. Status pairs with the Rare layout, Type with Name.
  if (mCurrentView != mNextView) {
    mCurrentView = mNextView;
    const auto type =
        mCurrentView == View::Status ? FormationPanel::FooterType::Rare : FormationPanel::FooterType::Name;
    if (const auto footer = mFooter()) footer->SetShowType(type);
    if (const auto header = mHeaderParam()) header->SetShowType(type);
    // Reads mCurrentView, so it must follow the assignment above.
    setNationality();
  }
  // Retries the type header for a field player who was still being positioned.
  if (!m_isSetupTypeInfo) setPlayerStatus();
  const Ref<PanelEffectManage>& manage = PanelEffectManage::Current();
  // The alpha is copied each step from the shared value, so visible flags fade together.
  if (manage && e_NationalityFlag && e_NationalityFlag->node()->active())
    e_NationalityFlag->color.a = manage->mNationalityFlagAlphaColor;
}

void PlayerPanel::OnDestroy() {
  // A card that goes away takes its request with it, so the renderer does not draw a face for
  // nobody.
  if (m_requestHandle != RenderPlayer::REQUEST_HANDLE_NULL && RenderPlayer::IsExistInstance())
    RenderPlayer::mInstance()->RemoveRequest(m_requestHandle);
  e_NationalityFlag = nullptr;
}
