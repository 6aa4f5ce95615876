// The left of the career map, and the globe.
#include "modes/career/career_left_layout.h"

#include <algorithm>
#include <cmath>

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "formation/deck_limit.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/text_data.h"
#include "modes/career/career_area_select.h"
#include "modes/career/career_data_manager.h"
#include "modes/career/career_list_transition.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/if_present.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "ui/controls/remaining_time.h"
#include "ui/dialog_manager.h"

// Drives the left panel of the career map and the globe shown on it. CareerLeftLayout registers
// callbacks with the list switcher; tab changes, new lists and opened rows then lead to showArea,
// which stores the area on show and fills either the special area panel or the world tour name.
// The text of the special area's name label doubles as the selected state, so writing or clearing
// it changes how later calls behave. Calls to the globe go through static functions to one
// registered CareerEarthManager, which turns and zooms in tasks. A place's turn ends before its
// zoom begins.
REGISTER_COMPONENT(CareerLeftLayout);
REGISTER_COMPONENT(CareerEarthManager);

using platform::Task;
using Transition = CareerListTransition::TransitionType;
using Pivot = CareerListTransition::AccordionPivot;

namespace {

// With a null node nothing is played and the end callback is not run either, so clean-up placed in
// that callback depends on the node being there.
void Play(const Ref<Node>& node, Transition type, std::function<void()> end) {
  if (node)
    CareerListTransition::Attach(node)->StartTransition(type, Pivot::RIGHT, std::move(end),
                                                        CareerLeftLayout::TRANSITION_DURATION_TAB);
}

}  // namespace

void CareerLeftLayout::OnStart() {
  // The layout has to sit below a CareerAreaSelect in the node tree. Without one, or without its
  // switcher, no callbacks are registered and the panel stays as hidden below.
  m_areaSelect = node()->GetInParents<CareerAreaSelect>();
  m_switcher = m_areaSelect ? m_areaSelect->ListSwitcher() : nullptr;
  if (m_areaSelect && m_switcher) {
    m_switcher->SetOnClickTabCallback(Bind([this] { onWorldTourTab(); }), Bind([this] { onSpecialAreaTab(); }), nullptr,
                                      false);
    m_switcher->SetOnSwitchListCallback(
        Bind([this](const CareerListSwitcher::Rows& rows, const Ref<platform::ScrollView>&, TabMode tab,
                    ListType list_type) { onSwitchList(rows, tab, list_type); }));
    m_switcher->SetOnOpenCloseDetailPanel(Bind([this](const Ref<Node>& row, TabMode tab, ListType list_type, bool) {
                                            onOpenDetail(row, tab, list_type);
                                          }),
                                          Bind([this](const Ref<Node>&, TabMode tab, ListType list_type, bool,
                                                      bool retain) { onCloseDetail(tab, list_type, retain); }));
  }
  // Everything starts hidden because the tab is not settled yet. The first call of onSwitchList
  // decides which half to show.
  SetShown(eSpecialAreaPanel, false);
  setDispAreaAndDifficulty(false);
}

bool CareerLeftLayout::isSpecialAreaSelected() const {
  // There is no separate flag: an area counts as selected exactly while its name is in the label.
  // An area with an empty name therefore reads as not selected.
  return eSpecialAreaNameText && !eSpecialAreaNameText->text().empty();
}

void CareerLeftLayout::setSpecialAreaSelected(bool selected) {
  // Passing true changes nothing. Selection happens in showArea, when it writes the name.
  if (!selected) SetText(eSpecialAreaNameText, "");
}

void CareerLeftLayout::setDispAreaAndDifficulty(bool shown) {
  SetShown(eAreaName, shown);
  SetShown(eDifficulty, shown);
}

void CareerLeftLayout::onWorldTourTab() {
  setDispAreaAndDifficulty(true);
  // The name is cleared when the popup has finished closing, not when it starts, so
  // isSpecialAreaSelected stays true during the animation.
  if (isSpecialAreaSelected() && eSpecialAreaPanel) {
    const Ref<CareerLeftLayout> self = this;
    Play(eSpecialAreaPanel, Transition::EXIT_POPUP, [self] {
      if (!self) return;
      self->setSpecialAreaSelected(false);
      SetShown(self->eSpecialAreaPanel, false);
    });
  }
  const Ref<CareerLeftLayout> self = this;
  Play(eAreaName, Transition::ENTER_FADE, [self] {
    // Covers the case where this fade ends while the special area's name is still set: the panel
    // is hidden here as well, though its name is left alone.
    if (self && self->isSpecialAreaSelected()) SetShown(self->eSpecialAreaPanel, false);
  });
  Play(eDifficulty, Transition::ENTER_FADE, nullptr);
  CareerEarthManager::Show(true);
}

void CareerLeftLayout::onSpecialAreaTab() {
  // When the area select reports that it changed an invalid event area to a normal one, the rest
  // of the tab change is skipped, so the world tour name, difficulty and globe stay as they are.
  if (!m_areaSelect || m_areaSelect->ChangeInvalidEventAreaToNormalArea()) return;
  if (isSpecialAreaSelected() && eSpecialAreaPanel) {
    eSpecialAreaPanel->SetActive(true);
    Play(eSpecialAreaPanel, Transition::ENTER_POPUP, nullptr);
  }
  const Ref<CareerLeftLayout> self = this;
  // Shared by both fades. Whichever ends first hides the name and the difficulty together, and the
  // second call then finds them already hidden.
  const auto hide = [self] {
    if (self) self->setDispAreaAndDifficulty(false);
  };
  Play(eAreaName, Transition::EXIT_FADE, hide);
  Play(eDifficulty, Transition::EXIT_FADE, hide);
  CareerEarthManager::Hide(true);
}

void CareerLeftLayout::onSwitchList(const CareerListSwitcher::Rows& rows, TabMode tab, ListType list_type) {
  // One-time layout, done here because the tab is known only once a list arrives. The remaining
  // time loop is also started here, guarded so that it runs once.
  if (!m_is1stLayouted) {
    m_is1stLayouted = true;
    setDispAreaAndDifficulty(tab == TabMode::WORLDTOUR);
    SetShown(eSpecialAreaPanel, tab == TabMode::SPECIALAREA);
    if (!m_remainingTimeTask) m_remainingTimeTask = StartTask(updateRemainingTime());
    if (tab == TabMode::WORLDTOUR) CareerEarthManager::Show(true);
  }
  setSelectedAreaName(rows, tab, list_type);
  setDispDifficultyArrow(tab, list_type);
  // Mode ids count from 1 and the difficulty index from 0. Mode 1 becomes index 0, which
  // setDifficultyImageAndText turns back into id 1; mode 0 becomes -1, which leaves the display
  // alone.
  if (m_areaSelect) setDifficultyImageAndText(m_areaSelect->SelectedModeId() - 1);
}

void CareerLeftLayout::setSelectedAreaName(const CareerListSwitcher::Rows& rows, TabMode tab, ListType list_type) {
  // The first row stands for the whole list. An empty list, or a first row without content, leaves
  // the panel as it was.
  if (rows.empty() || !rows.front()) return;
  const auto panel = rows.front()->Get<CareerAreaItemPanel>();
  const AreaParam* content = panel ? panel->ContentArea() : nullptr;
  if (!content) return;
  if (list_type == ListType::LEAGUE) {
    // Rows of a league list hold league ids, so the area is found through the league's
    // career_area_id. If either record is missing, control falls to the last line of the function,
    // which fades out a selected special area.
    const auto league = CareerLeaguesDataManager::Get(content->mId);
    const auto area = league ? CareerAreasDataManager::Get(league->career_area_id) : nullptr;
    if (league && area) {
      m_listType = ListType::LEAGUE;
      showArea(area->id, area->name, area->text, tab);
      if (tab == TabMode::SPECIALAREA) setSpecialAreaImage(nullptr, area.get());
      return;
    }
  } else if (tab == TabMode::SPECIALAREA && !isSpecialAreaSelected()) {
    // With no row open the panel tells of the first area of the list, so that it is never an empty frame.
    if (content->mIsArea) setAreaName(*content, tab);
    return;
  } else if (tab == TabMode::SPECIALAREA) {
    // An area is already on show, so the new list is searched for it by name. A match keeps the
    // panel; if no row matches, the name is cleared and the panel hidden at once, without a fade.
    const std::string selected = eSpecialAreaNameText->text();
    for (const Ref<Node>& row : rows) {
      const auto item = row ? row->Get<CareerAreaItemPanel>() : nullptr;
      const AreaParam* shown = item ? item->ContentArea() : nullptr;
      const auto area = shown ? CareerAreasDataManager::Get(shown->mId) : nullptr;
      // A row that has no area record ends the search and keeps the panel unchanged.
      if (!area) return;
      if (area->name == selected) return;
    }
    setSpecialAreaSelected(false);
    SetShown(eSpecialAreaPanel, false);
  }
  if (tab == TabMode::SPECIALAREA && isSpecialAreaSelected()) transitSpecialAreaPanel(true);
}

// The area on show: its name, and on the special area its text, picture and time left; on the world tour the globe.
void CareerLeftLayout::showArea(int area_id, const std::string& name, const std::string& description, TabMode tab) {
  // These three fields outlive the call: OnClickDetailButton builds its dialog from the name and
  // description, and RegulationComplianceText lists leagues by the id.
  m_areaID = area_id;
  m_areaName = name;
  m_areaDescription = description;
  if (tab == TabMode::SPECIALAREA) {
    // Must come before the name is written, since writing it makes the area count as selected. The
    // panel thus fades in when it was empty, and going from one named area to another just swaps
    // the text.
    if (!isSpecialAreaSelected()) transitSpecialAreaPanel(false);
    SetText(eSpecialAreaNameText, name);
    SetText(eSpecialAreaDescText, description);
    if (name.empty()) {
      SetShown(eRemainingTimeUI, false);
    } else if (m_areaSelect) {
      // updateRemainingTime reads this id on each pass, so the countdown follows the area on show.
      // The direct call after it avoids waiting for the next pass.
      m_areaSelect->RemainingTimeAreeaId = area_id;
      setReminingTime(area_id);
    }
    return;
  }
  SetText(eAreaNameText, name);
  CareerEarthManager::LookAtAreaById(area_id);
}

void CareerLeftLayout::setAreaName(const AreaParam& content, TabMode tab) {
  if (!m_areaSelect) return;
  // A league row shows the area it belongs to. If the league or its area is unknown, the panel
  // keeps what it had.
  if (!content.mIsArea) {
    const auto league = CareerLeaguesDataManager::Get(content.mId);
    const auto area = league ? CareerAreasDataManager::Get(league->career_area_id) : nullptr;
    if (!area) return;
    m_listType = ListType::LEAGUE;
    showArea(area->id, area->name, area->text, tab);
    if (tab == TabMode::SPECIALAREA) setSpecialAreaImage(nullptr, area.get());
    return;
  }
  m_listType = ListType::AREA;
  showArea(content.mId, content.mName, content.mSpecialAreaDescText, tab);
  if (tab == TabMode::SPECIALAREA) setSpecialAreaImage(&content, nullptr);
}

void CareerLeftLayout::onOpenDetail(const Ref<Node>& row, TabMode tab, ListType) {
  const auto panel = row ? row->Get<CareerAreaItemPanel>() : nullptr;
  const AreaParam* content = panel ? panel->ContentArea() : nullptr;
  if (content) setAreaName(*content, tab);
}

void CareerLeftLayout::onCloseDetail(TabMode tab, ListType list_type, bool retain_left_panel) {
  // Closing a row fades the panel out just for the special tab's area list. A league list still
  // belongs to the area on show, and the world tour does not use this panel.
  if ((tab == TabMode::SPECIALAREA && list_type == ListType::LEAGUE) || tab == TabMode::WORLDTOUR || retain_left_panel)
    return;
  transitSpecialAreaPanel(true);
}

void CareerLeftLayout::transitSpecialAreaPanel(bool fade_out) {
  if (!eSpecialAreaPanel) return;
  // The node is activated and put back to full scale first, so the fade does not depend on the
  // state an earlier transition left.
  eSpecialAreaPanel->SetActive(true);
  eSpecialAreaPanel->SetLocalScale(Vec3(1));
  const Ref<CareerLeftLayout> self = this;
  Play(eSpecialAreaPanel, fade_out ? Transition::EXIT_FADE : Transition::ENTER_FADE, [self, fade_out] {
    // After a fade-in there is nothing to do. After a fade-out the name is cleared as well as the
    // panel hidden, so the next area is treated as a fresh selection and fades in again.
    if (!self || !fade_out) return;
    self->setSpecialAreaSelected(false);
    SetShown(self->eSpecialAreaPanel, false);
  });
}

void CareerLeftLayout::setSpecialAreaImage(const AreaParam* content, const CareerAreasData* area) {
  if (!m_areaSelect || !eSpecialAreaImage) return;
  if (m_switcher && m_switcher->CurrentTabMode() == TabMode::WORLDTOUR) return;
  const auto show_default = [this] {
    eSpecialAreaImage->texture = nullptr;
    eSpecialAreaImage->node()->SetActive(false);
    SetShown(eSpecialAreaDefImage, true);
  };
  if (!content && !area) {
    show_default();
    return;
  }
  // When both sources are given, the master data area wins over the row's content. The content is
  // read just when area is null, which the check above makes valid.
  const int number = area ? area->panel_image_assetbundle_no : content->mAssetbundleNo;
  const std::string texture = area ? area->panel_image : content->mPanelImage;
  const int type = area ? static_cast<int>(AreaParam::PanelType::AREA_EVENT) : static_cast<int>(content->mPanelType);
  const std::string file = Utility::StringFormat(AreaObject::GetAssetName(type), number);
  // Bundle file and texture name together identify the picture. Asking for the one requested last
  // returns here without loading it again.
  if (texture.empty() || (file == m_prevSpecialAreaAssetName && texture == m_prevSpecialAreaTextureName)) return;
  // Remembered before loading, so a picture that could not be loaded is not requested again until
  // another one has been asked for; the default image stays meanwhile.
  m_prevSpecialAreaAssetName = file;
  m_prevSpecialAreaTextureName = texture;
  const auto picture = DataBase::LoadPicture(file, texture);
  if (!picture) {
    show_default();
    return;
  }
  eSpecialAreaImage->texture = picture;
  eSpecialAreaImage->node()->SetActive(true);
  SetShown(eSpecialAreaDefImage, false);
}

void CareerLeftLayout::setReminingTime(int area_id) {
  if (!m_areaSelect || !eRemainingTime) return;
  const auto career = CareerDataManager::Instance();
  // An id of 0 stands for the current event area. If there is none it remains 0, which the display
  // test below takes as no area.
  if (area_id == 0) area_id = career->mCareerStatusResponse.mCurrentEventAreaId.value_or(0);
  platform::TimeSpan remain;
  const bool is_event = m_areaSelect->GetSpecialAreaRemainingTime(remain, area_id);
  if (is_event) {
    eRemainingTime->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, RemainingTime::WarningType::HOUR_1);
    eRemainingTime->SetTimer(remain, true);
  }
  bool shown = false;
  // With time left, the display needs an area and a selected name; with none left, it depends on
  // is_event alone. For example, 90 minutes left for area 12 is shown once its name is set, while
  // 0 seconds is shown only if is_event is true.
  if (eRemainingTime->IsDisplay(remain)) {
    shown =
        remain.TotalSeconds() <= 0
            ? is_event
            : (career->mCareerStatusResponse.mCurrentEventAreaId.has_value() || area_id > 0) && isSpecialAreaSelected();
  }
  if (eRemainingTimeUI && eRemainingTimeUI->active() != shown) eRemainingTimeUI->SetActive(shown);
}

Task CareerLeftLayout::updateRemainingTime() {
  for (;;) {
    // Runs once at once and then after each interval. The id is read afresh every time, so a
    // change of area needs no restart of the loop.
    if (m_areaSelect) setReminingTime(m_areaSelect->RemainingTimeAreeaId);
    co_await platform::Seconds(REMAINING_TIME_UPDATE_INTERVAL);
  }
}

void CareerLeftLayout::setDifficultyImageAndText(int difficulty) {
  // Takes an index from 0, so 0 shows mode 1. With -1 or an unknown mode, the last name and
  // picture stay.
  if (difficulty == -1) return;
  const auto mode = CareerModesDataManager::Get(difficulty + 1);
  if (!mode) return;
  SetText(eDifficultyText, mode->name);
  // The name is already updated here, so a mode without a picture, or one that fails to load,
  // changes the text and keeps the previous image.
  if (!eDifficultyImage || mode->panel_image.empty()) return;
  if (const auto picture =
          DataBase::LoadPicture(AreaObject::GetAssetName(static_cast<int>(AreaParam::PanelType::DIFFICULTY)),
                                mode->panel_image_assetbundle_no, mode->panel_image))
    eDifficultyImage->texture = picture;
}

void CareerLeftLayout::setDispDifficultyArrow(TabMode tab, ListType list_type) {
  if (tab == TabMode::SPECIALAREA || !m_areaSelect) return;
  const int count = m_areaSelect->DifficultyCount();
  // Arrows need at least two difficulties and are hidden in a league list. With exactly one, the
  // difficulty image shows without arrows; with none, both are hidden.
  SetShown(eDifficultyArrow, count >= 2 && list_type != ListType::LEAGUE);
  if (eDifficultyImage) eDifficultyImage->node()->SetActive(count >= 1);
}

void CareerLeftLayout::OnDifficultyArrawClick(int left_or_right) {
  if (!m_areaSelect || !m_switcher || m_areaSelect->DifficultyCount() < 2) return;
  Sound::PlayDecideSE();
  // The hold is set before the difficulty changes, so that the list is already held when
  // SwitchDifficultyList replaces it.
  m_switcher->ContentHoldMode();
  const int mode = m_areaSelect->SwitchDifficulty(left_or_right == 1);
  const auto difficulty = m_switcher->SwitchDifficultyList(mode);
  // An arrow tap that made no step must not leave the held list waiting.
  if (difficulty == CareerListSwitcher::Difficulty::INVALID) m_switcher->EndContentHoldMode();
  setDifficultyImageAndText(static_cast<int>(difficulty));
}

void CareerLeftLayout::OnHelpButtonClick() {
  if (m_areaSelect) m_areaSelect->OnButtonClickHelp();
}

void CareerLeftLayout::SetHelpButtonEnable(bool enable) {
  if (const auto button = eHelpButton ? eHelpButton->Get<platform::Button>() : nullptr) button->SetInteractable(enable);
}

void CareerLeftLayout::OnClickDetailButton() {
  Sound::PlayDecideSE();
  std::string description = m_areaDescription;
  // Descriptions may carry a line break as two characters, a backslash and an n; each pair becomes
  // one real line feed. The search resumes one character on, just past the inserted break. The
  // work is done on a copy, so m_areaDescription keeps its raw form.
  for (size_t at = description.find("\\n"); at != std::string::npos; at = description.find("\\n", at + 1))
    description.replace(at, 2, "\n");
  DialogManager::GetInstance()->CallAppliDialogBase(
      Utility::StringFormat("{0}\n\n{1}\n\n{2}\n", m_areaName, description, RegulationComplianceText()),
      BaseDialog::ButtonType::Ok, [](Ref<Dialog>, int) {}, true, {}, false, platform::TextAlign::TopLeft);
}

std::string CareerLeftLayout::RegulationComplianceText() const {
  std::vector<int> leagues;
  const int selected = CareerDataManager::Instance()->GetLeagueId();
  // With a league list on show and a league chosen, the text covers that league alone. Otherwise
  // it covers every league listed for m_areaID, in the reverse of MakeList's order.
  if (m_listType == ListType::LEAGUE && selected != 0) {
    leagues.push_back(selected);
  } else {
    const auto rows = CareerLeaguesDataManager::MakeList(m_areaID);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) leagues.push_back((*row)->id);
  }
  const auto type = GameStateManager::mIsCareerMatchType == GameStateManager::CareerMatchType::Raid
                        ? DeckLimit::MatchType::CareerRaidMatch
                        : DeckLimit::MatchType::CareerMatch;
  std::string text;
  bool first = true;
  for (const int id : leagues) {
    // Unknown leagues are skipped before first is cleared, so the first league that really adds
    // text is the one reported as first. If ids 5 and 6 are listed and 5 is unknown, 6 gets the
    // true flag.
    if (!CareerLeaguesDataManager::Get(id)) continue;
    DeckLimit limit;
    bool over = false;
    text += limit.GetRegulationResultLog(type, id, CUP_TYPE::INVALID, true, false, over, false, first, false);
    first = false;
  }
  return text;
}

// The globe.

void CareerEarthManager::LookAtAreaById(int career_area_id) {
  // The static entry points do nothing while no globe is registered, so callers such as the left
  // layout need not check whether one exists.
  if (s_instance) s_instance->lookAtAreaById(career_area_id);
}
void CareerEarthManager::SetRawImage(const Ref<Node>& image) {
  if (s_instance) s_instance->setRawImage(image);
}
void CareerEarthManager::Show(bool is_animation) {
  if (s_instance) s_instance->show(is_animation);
}
void CareerEarthManager::Hide(bool is_animation) {
  if (s_instance) s_instance->hide(is_animation);
}

void CareerEarthManager::OnWake() {
  s_instance = this;
  // Taken on waking, before any zoom can change the camera. This is the value each zoom out
  // returns to.
  if (e_Camera) m_defaultFieldOfView = e_Camera->field_of_view;
}

void CareerEarthManager::OnStart() {
  if (e_Earth) e_Earth->SetLocalEuler(e_DefaultRotation);
  setMask(nullptr, Color::FromBytes(255, 255, 255));
  EarthLocationDataManager::LoadIfEmpty();
}

void CareerEarthManager::OnDestroy() {
  // Clears the registration only if it is still this object, so a globe that woke later and took
  // over stays registered.
  if (s_instance.get() == this) s_instance = nullptr;
}

void CareerEarthManager::OnStep() {
  if (!m_isAutoRotate || !e_Earth) return;
  Vec3 euler = e_Earth->LocalEuler();
  // Scaled by the frame's time, so the spin speed does not depend on the frame rate. LookAt
  // switches this off while a place is on show.
  euler.y += e_EarthDefaultAnimationSpeed * platform::Time::Delta();
  e_Earth->SetLocalEuler(euler);
}

void CareerEarthManager::setRawImage(const Ref<Node>& image) {
  if (!image) return;
  m_rawImage = image;
  // The position at this moment becomes the resting place that show returns to, so the image must
  // not be mid-slide when it is handed over. Until this has been called, show and hide do nothing.
  m_imageDefaultX = image->anchored_position().x;
  image->SetActive(true);
}

// The picture slides sideways inside its panel, which clips it.
void CareerEarthManager::show(bool is_animation) {
  if (!m_rawImage) return;
  if (const Ref<Node> frame = m_rawImage->parent()) frame->SetActive(true);
  m_rawImage->SetActive(true);
  // A slide still running from hide would otherwise pull the image away again.
  platform::Tween::StopAll(m_rawImage);
  const float y = m_rawImage->anchored_position().y;
  if (!is_animation) {
    m_rawImage->SetAnchoredPosition({m_imageDefaultX, y});
    return;
  }
  // Starts displaced and slides home. With a resting x of 100 and an offset of 500, it begins at
  // 600 and ends at 100; y is kept throughout.
  m_rawImage->SetAnchoredPosition({m_imageDefaultX + e_MoveToPositionX, y});
  platform::Tween::Start(m_rawImage, platform::TweenKind::Anchored, Vec3(m_imageDefaultX, y, 0),
                         {.seconds = e_AnimationDisplayAnimationTime, .ease = platform::Ease::OutQuad});
}

// The globe's frame goes with it, so that no empty box is left in its place.
void CareerEarthManager::hide(bool is_animation) {
  if (!m_rawImage) return;
  const Ref<Node> frame = m_rawImage->parent();
  if (!is_animation) {
    m_rawImage->SetActive(false);
    if (frame) frame->SetActive(false);
    return;
  }
  const float y = m_rawImage->anchored_position().y;
  const auto slide =
      platform::Tween::Start(m_rawImage, platform::TweenKind::Anchored, Vec3(m_imageDefaultX + e_MoveToPositionX, y, 0),
                             {.seconds = e_AnimationDisplayAnimationTime, .ease = platform::Ease::OutQuad});
  // After an animated hide the image itself stays active and disappears with its frame. Hiding the
  // frame waits for the slide to end, as doing it now would cut the movement off.
  if (slide && frame)
    slide->on_complete.Add(Bind([frame] {
      if (frame) frame->SetActive(false);
    }));
}

// The place's tint, where its mask is white.
void CareerEarthManager::setMask(const std::shared_ptr<platform::Texture>& mask, const Color& color) {
  if (!e_EarthRenderer) return;
  const auto material = e_EarthRenderer->OwnMaterial();
  if (!material) return;
  material->SetColor("_TargetColor", color);
  material->SetTexture("_MaskTex", mask);
}

std::shared_ptr<platform::Texture> CareerEarthManager::getMaskTexture(int location_id) {
  const auto place = EarthLocationDataManager::Get(location_id);
  if (!place) return nullptr;
  const std::pair key{place->target_area_image_assetbundle_no, place->target_area_image};
  // Cached by bundle number and image name together, so places that share a picture share one
  // texture. A failed load is not stored and is tried again on the next request.
  if (const auto found = m_textureCache.find(key); found != m_textureCache.end()) return found->second;
  const auto texture = DataBase::LoadPicture(place->AssetFolderName(), place->target_area_image);
  if (texture) m_textureCache[key] = texture;
  return texture;
}

void CareerEarthManager::lookAtAreaById(int career_area_id) {
  const auto area = CareerAreasDataManager::Get(career_area_id);
  const auto place =
      area && area->earth_location_id != 0 ? EarthLocationDataManager::Get(area->earth_location_id) : nullptr;
  if (place) {
    // Already on this place or on the way to it, so a repeated call leaves the running turn
    // undisturbed.
    if (place->id == m_currentDisplayLocationDataId) return;
    setMask(getMaskTexture(place->id), place->TargetColor());
    // The old routine waits on the turn that is stopped next. Ending the routine first keeps it
    // from going on to zoom in on the old place.
    m_lookAtRoutine.Stop();
    if (e_Earth) platform::Tween::StopAll(e_Earth);
    m_currentDisplayLocationDataId = place->id;
    m_lookAtRoutine = StartTask(LookAt(place->id));
    return;
  }
  // Reached when the area is unknown or has no location. A globe that is already spinning freely
  // has nothing to undo.
  if (m_isAutoRotate) return;
  m_lookAtRoutine.Stop();
  // Forgetting the place lets the same one be looked at again later; otherwise the equality test
  // above would ignore the request.
  m_currentDisplayLocationDataId = -1;
  m_isAutoRotate = true;
  setMask(nullptr, Color::FromBytes(255, 255, 255));
  startFieldOfView(m_defaultFieldOfView);
}

Task CareerEarthManager::LookAt(int location_id) {
  const auto place = EarthLocationDataManager::Get(location_id);
  if (!place || !e_Earth) co_return;
  // Coming from another place, the camera first zooms out to the default view, and the turn waits
  // for that. From free rotation this step is skipped.
  if (!m_isAutoRotate) co_await startFieldOfView(m_defaultFieldOfView);
  // Must be off before the turn starts, because OnStep would otherwise write its own rotation over
  // the tween's in each frame.
  m_isAutoRotate = false;
  const auto turn = platform::Tween::Start(e_Earth, platform::TweenKind::LocalRotateTo, place->Rotation(),
                                           {.seconds = e_TurnTime, .ease = platform::Ease::OutQuad});
  // The handle turns empty once the tween is gone, which is what ends the wait. The zoom in comes
  // last and is not waited for.
  co_await platform::Until([turn] { return !turn; });
  startFieldOfView(place->camera_field_of_view);
}

platform::TaskHandle CareerEarthManager::startFieldOfView(float target) {
  // Only one zoom may drive the camera. The new one starts from whatever field of view the stopped
  // one had reached, so there is no jump.
  m_filedOfViewRoutine.Stop();
  m_filedOfViewRoutine = StartTask(animationFieldOfView(target));
  return m_filedOfViewRoutine;
}

Task CareerEarthManager::animationFieldOfView(float target) {
  if (!e_Camera) co_return;
  const float start = e_Camera->field_of_view;
  for (float t = 0; t < e_FieldOfViewAnimationTime; t += platform::Time::Delta()) {
    const float x = t / e_FieldOfViewAnimationTime;
    // Eases out: fast at first, slow at the end. Going from 60 to 20, half the time gives x = 0.5
    // and a factor of 0.5 * 1.5 = 0.75, so the view is already at 30.
    e_Camera->field_of_view = start + (target - start) * x * (2 - x);
    co_await platform::NextFrame();
  }
  // The loop ends before x is set to 1, so the exact target is written here. With an animation
  // time of zero the loop is skipped and the view jumps straight to it.
  e_Camera->field_of_view = target;
}
