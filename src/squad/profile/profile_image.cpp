/*
 * Draws three parts of a footballer's profile: rows of deck icons, his rendered figure with its
 * marks, and a colour map of his aptitude for each pitch position. SetPlayerParams fills the
 * figure side and asks RenderPlayer for a picture, which comes back later through SetFaceImage. A
 * request handle and a pending flag link the two, so that a request can be withdrawn or made
 * again. The colour map stands apart from this and is worked out afresh from the player given to
 * SetPlayer.
 */
#include "squad/profile/profile_image.h"

#include <algorithm>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "model/field_player.h"
#include "model/player.h"
#include "model/team_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "ui/controls/lock_base.h"

REGISTER_COMPONENT(DeckIcon);
REGISTER_COMPONENT(ProfileImageViewer);
REGISTER_COMPONENT(HeatMapViewer);

namespace {

using DispType = ProfileWindow::DispType;

bool IsHeld(int64_t owned_id) { return GameStateManager::mOwnedFootballerData.mValue().contains(owned_id); }

// IsInstance is tested first, so the scene is asked for only where a scene changer exists.
bool InFormationScene() {
  return SceneChanger::IsInstance() && SceneChanger::Instance()->GetNowScene() == SceneChanger::SceneName::FORMATION;
}

}  // namespace

// Deck rows

void DeckIcon::Disp(bool show) {
  for (const auto& icon : eIconList) {
    if (icon) icon->node()->SetActive(show);
  }
}

void DeckIcon::Disp(bool show, bool lock) {
  for (const auto& icon : eIconList) {
    if (!icon) continue;
    icon->node()->SetActive(show);
    icon->mLocked(lock);
  }
}

void DeckIcon::SetLock(bool lock, int id) {
  if (id >= 0 && id < GetIconListCount() && eIconList[static_cast<size_t>(id)]) {
    eIconList[static_cast<size_t>(id)]->mLocked(lock);
  }
}

bool DeckIcon::SetupIcon(int64_t owned_id) {
  if (eIconList.empty()) return false;
  if (!IsHeld(owned_id)) {
    Disp(false);
    return false;
  }
  // Icons start shown and unlocked, which wipes the state left by the footballer shown before.
  Disp(true, false);
  const std::vector<int> decks = TeamManager::CheckStartingMemberPlayer(owned_id);
  const int first = eDeckType == DeckType::Arena ? ARENA_DECK_OFFSET : 1;
  // Icon i stands for deck first + i. For decks 1 and 103, the basic row locks icon 0 and the
  // arena row locks icon 2; the other row's ids match nothing.
  for (int i = 0; i < GetIconListCount(); ++i) SetLock(std::ranges::count(decks, first + i) > 0, i);
  return true;
}

// Figure

void ProfileImageViewer::SetPlayerParams(const Ref<Player>& player, DispType type) {
  // Must come first: the three calls below work on mPlayer, not on the argument.
  SetPlayer(player, Category::Invalid, true);
  RequestFaceImage();
  SetTradeNgIcon(type);
  SetDeckIcon(type);
  if (eSpeciality && player) {
    eSpeciality->node()->SetActive(GameCommonManager::SetRarityFullImage(eSpeciality->node(), player->mRarityType));
  }
}

void ProfileImageViewer::SetTradeNgIcon(DispType type) {
  if (!eTradeIcon || !mPlayer) return;
  // The mark is for footballers whose mCanTrade is 0. It is left out for a helper in the Friend
  // view, and for everyone in the ParameterMask view.
  const bool exempt = (mPlayer->IsHelper() && type == DispType::Friend) || type == DispType::ParameterMask;
  eTradeIcon->SetActive(mPlayer->mCanTrade == 0 && !exempt);
}

void ProfileImageViewer::SetDeckIcon(DispType type) {
  if (!eIcon || !eArenaIcon || !mPlayer) return;
  // Deck rows belong to the user's own footballers, so other views and ids outside the squad hide
  // both rows.
  const bool held = (type == DispType::Default || type == DispType::SellScene) && IsHeld(mPlayer->m_OwnedFootballerID);
  for (const auto& row : {eIcon, eArenaIcon}) {
    row->node()->SetActive(held);
    if (held) row->SetupIcon(mPlayer->m_OwnedFootballerID);
  }
}

void ProfileImageViewer::RequestFaceImage() {
  if (!mExchangeFace && mPlayer && mPlayer->AvatarCtrl()) {
    if (!mRenderSetting) {
      mRenderSetting = std::make_shared<RenderPlayer::RenderSetting>(
          RenderPlayer::RenderSetting{.mMotion = eMotion,
                                      .mMotionNormalizedTime = eMotionTime,
                                      .mUseBodySize = eUseBodySize,
                                      .mCameraType = eCameraType,
                                      .mSize = eResolution});
    }
    // An unanswered request is withdrawn first, so that the picture of an earlier footballer
    // cannot arrive late and replace the new one.
    if (m_requestHandle != RenderPlayer::REQUEST_HANDLE_NULL && RenderPlayer::IsExistInstance()) {
      RenderPlayer::mInstance()->RemoveRequest(m_requestHandle);
    }
    m_requestHandle = RenderPlayer::mInstance()->RenderRequest(mPlayer->AvatarCtrl(), mRenderSetting,
                                                               Bind(&ProfileImageViewer::SetFaceImage), false,
                                                               RenderPlayer::Priority::LAST);
    m_faceRequest = true;
  }
  mExchangeFace = false;
}

void ProfileImageViewer::SetFaceImage(std::shared_ptr<platform::Texture> texture) {
  // The request has been answered, so its handle must not be passed to RemoveRequest later.
  m_requestHandle = RenderPlayer::REQUEST_HANDLE_NULL;
  if (!eFigureImage) return;
  // Copied before the next line moves the argument away.
  m_face = texture;
  eFigureImage->texture = std::move(texture);
  eFigureImage->node()->SetActive(true);
  m_faceRequest = false;
}

// A window hidden and shown again before the picture came asks again.
void ProfileImageViewer::OnEnable() {
  if (m_faceRequest) RequestFaceImage();
}

void ProfileImageViewer::OnDestroy() {
  // An open request is withdrawn because its callback is bound to this viewer. The renderer may
  // already be gone at this point, hence the test for its instance.
  if (m_requestHandle != RenderPlayer::REQUEST_HANDLE_NULL && RenderPlayer::IsExistInstance()) {
    RenderPlayer::mInstance()->RemoveRequest(m_requestHandle);
  }
}

// Aptitude map

int HeatMapViewer::Band(int aptitude) { return std::min(std::max(aptitude - 1, 0) / BOADER_LINE, BAND_NUM - 1); }

const std::vector<Color>* HeatMapViewer::ColorSet(int category) const {
  const std::vector<Color>* set = nullptr;
  switch (category) {
    case 1:
      set = &eFwColorSetting;
      break;
    case 2:
      set = &eMfColorSetting;
      break;
    case 3:
      set = &eDfColorSetting;
      break;
    case 4:
      set = &eGkColorSetting;
      break;
    default:
      return nullptr;
  }
  // An empty list counts as no set, so callers may use entry 0 and size() - 1 without a test of
  // their own.
  return set->empty() ? nullptr : set;
}

void HeatMapViewer::SetPlayer(const Ref<Player>& player) {
  if (!player) return;
  const auto field = player->Get<FieldPlayer>();
  const std::vector<Color>* set = nullptr;
  if (field) {
    // The same viewer may have shown a keeper before, so his cell goes back to the neutral colour
    // and its flash goes off.
    if (eKeeperImg) eKeeperImg->color = DefaultColor();
    if (eKeeperFlashImg) eKeeperFlashImg->node()->SetActive(false);
    set = ColorSet(player->mPositionCategory);
    if (set) {
      const bool on_pitch = InFormationScene() && player->mPositionID <= 9;
      // Outside the formation scene, or with a position id above 9, flash is -1. That matches no
      // cell, so the loop turns the flashes off.
      const int flash = on_pitch ? field->GetPositionBonusID(player->mPositionID) : -1;
      for (int i = 0; i < CELL_NUM; ++i) {
        const auto index = static_cast<size_t>(i);
        const int aptitude = field->mAptitude[index];
        // A colour set may have fewer than five entries. Aptitude 45 is band 4, and with three
        // colours it takes entry 2, the last.
        const int band = std::min(Band(aptitude), static_cast<int>(set->size()) - 1);
        if (index < ePosImg.size() && ePosImg[index]) ePosImg[index]->color = (*set)[static_cast<size_t>(band)];
        if (index < eFlashImg.size() && eFlashImg[index]) eFlashImg[index]->node()->SetActive(i == flash);
        if (index < eAptitudeText.size() && eAptitudeText[index])
          eAptitudeText[index]->SetText(std::to_string(aptitude));
      }
      field->Positioning(player->mPositionID);
    }
  } else {
    set = ColorSet(4);
    // A footballer without a FieldPlayer part is drawn as a keeper. His cell takes the top band's
    // colour, or the last one in a shorter set, without reading an aptitude.
    if (eKeeperImg && set) eKeeperImg->color = (*set)[std::min<size_t>(BAND_NUM - 1, set->size() - 1)];
    if (eKeeperFlashImg) eKeeperFlashImg->node()->SetActive(InFormationScene() && player->mPositionID == 0);
    for (size_t i = 0; i < ePosImg.size(); ++i) {
      if (ePosImg[i]) ePosImg[i]->color = DefaultColor();
      if (i < eFlashImg.size() && eFlashImg[i]) eFlashImg[i]->node()->SetActive(false);
    }
  }
  if (set) {
    for (size_t j = 0; j < eColorScale.size(); ++j) {
      if (!eColorScale[j]) continue;
      // Scale images beyond the end of the set repeat its last colour. Alpha is raised to at least
      // 1, so that see-through map colours look solid on the scale.
      Color color = (*set)[std::min(j, set->size() - 1)];
      color.a = std::max(color.a, 1.f);
      eColorScale[j]->color = color;
    }
  }
  // One of the two objects is on at a time: ePosObj for a keeper, eAptitudeObj for an outfield
  // player.
  if (ePosObj) ePosObj->SetActive(!field);
  if (eAptitudeObj) eAptitudeObj->SetActive(static_cast<bool>(field));
}
