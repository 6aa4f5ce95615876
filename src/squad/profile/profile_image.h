// The profile's figure with the decks he plays in, and his aptitude map.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "avatar/render_player.h"
#include "squad/profile/profile_window.h"
#include "ui/controls/player_panel_base.h"

class LockRawImage;

// A row of icons, one per deck; those of the decks he plays in are drawn locked.
class DeckIcon : public platform::Component {
 public:
  MEMBER_ENUM(DeckType, Basic, Arena);
  // Id of the first arena deck; the basic row counts from 1.
  static constexpr int ARENA_DECK_OFFSET = 101;

  void Disp(bool show);
  void Disp(bool show, bool lock);
  // Here id is the icon's place in the row from 0, not a deck id. A place outside the row or an
  // empty slot is ignored.
  void SetLock(bool lock, int id);
  // False when the row has no icons or the footballer is not in the squad; in the second case the
  // icons are hidden.
  bool SetupIcon(int64_t owned_id);
  int GetIconListCount() const { return static_cast<int>(eIconList.size()); }

  DeckType eDeckType = DeckType::Basic;
  std::vector<Ref<LockRawImage>> eIconList;

  COMPONENT(DeckIcon, OPTIONAL(eDeckType, eIconList))
};

// His rendered figure, rarity-type picture, cannot-trade mark and deck rows.
class ProfileImageViewer : public PlayerPanelBase {
 public:
  void SetPlayerParams(const Ref<Player>& player, ProfileWindow::DispType type);
  void SetTradeNgIcon(ProfileWindow::DispType type);
  void SetDeckIcon(ProfileWindow::DispType type);
  void RequestFaceImage();
  void SetFaceImage(std::shared_ptr<platform::Texture> texture);

  void OnEnable() override;
  void OnDestroy() override;

  Ref<Node> eTradeIcon;
  Ref<platform::RawImage> eSpeciality;
  Ref<platform::RawImage> eFigureImage;
  Ref<DeckIcon> eIcon, eArenaIcon;
  // This and the four fields below are read once, at the first render request, so later changes do
  // not reach the picture.
  std::string eMotion = "StatusStandA";
  float eMotionTime = 0.5f;
  bool eUseBodySize = true;
  RenderPlayer::CameraType eCameraType = RenderPlayer::CameraType::PROFILE_PANEL;
  RenderPlayer::ResolutionSize eResolution = RenderPlayer::ResolutionSize::SIZE_512;

 private:
  std::shared_ptr<RenderPlayer::RenderSetting> mRenderSetting;
  std::shared_ptr<platform::Texture> m_face;
  // REQUEST_HANDLE_NULL while no request is open.
  uint32_t m_requestHandle = RenderPlayer::REQUEST_HANDLE_NULL;
  // Set by a request and cleared once the picture is in place; OnEnable reads it.
  bool m_faceRequest = false;
  bool mExchangeFace = false;

  COMPONENT(ProfileImageViewer, OPTIONAL(eTradeIcon, eSpeciality, eFigureImage, eIcon, eArenaIcon, eMotion, eMotionTime,
                                         eUseBodySize, eCameraType, eResolution))
};

// The aptitude for each of the 18 pitch positions in five bands of ten, or one keeper cell.
class HeatMapViewer : public platform::Component {
 public:
  static constexpr int BOADER_LINE = 10;
  static constexpr int CELL_NUM = 18;
  static constexpr int BAND_NUM = 5;

  void SetPlayer(const Ref<Player>& player);
  // Aptitudes 1 to 10 give band 0 and 11 gives (11 - 1) / 10 = 1. Zero and below stay in band 0,
  // and 41 and above in band 4.
  static int Band(int aptitude);

  std::vector<Ref<platform::Image>> ePosImg, eFlashImg;
  Ref<platform::Image> eKeeperImg, eKeeperFlashImg;
  std::vector<Ref<platform::Image>> eColorScale;
  // Colours run from the lowest band to the highest.
  std::vector<Color> eFwColorSetting, eMfColorSetting, eDfColorSetting, eGkColorSetting;
  Ref<Node> ePosObj, eAptitudeObj;
  std::vector<Ref<platform::Text>> eAptitudeText;

 private:
  // The first forward colour also serves as the neutral colour for cells not in use, with black
  // when that list is empty.
  Color DefaultColor() const { return eFwColorSetting.empty() ? Color::Black() : eFwColorSetting[0]; }
  // Categories 1 to 4 are forward, midfielder, defender and keeper; others give null.
  const std::vector<Color>* ColorSet(int category) const;

  COMPONENT(HeatMapViewer,
            OPTIONAL(ePosImg, eFlashImg, eKeeperImg, eKeeperFlashImg, eColorScale, eFwColorSetting, eMfColorSetting,
                     eDfColorSetting, eGkColorSetting, ePosObj, eAptitudeObj, eAptitudeText))
};
