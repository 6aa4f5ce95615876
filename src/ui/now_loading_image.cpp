#include "ui/now_loading_image.h"

#include <algorithm>

#include "avatar/render_player.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/singleton.h"
#include "core/utility.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/guidance_tables.h"
#include "masterdata/text_data.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"
#include "ui/controls/localize.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

REGISTER_COMPONENT(NowLoadingImage);

Ref<NowLoadingImage> NowLoadingImage::Instance() {
  if (!m_instance)
    m_instance = platform::Instantiate("Common/NowLoadingImage/NowLoadingImageTips", CommonObject::Instance()->node())
                     ->Get<NowLoadingImage>();
  return m_instance;
}

// The texts are looked up at every showing, since the language may have changed.
void NowLoadingImage::Init() {
  m_last_tips_no = 0;
  eTextTipsTitle->SetText(TextDataManager::Change("MSG_LOADING_T_TITLE"));
  eNowLoadingText->SetText(TextDataManager::Change("MSG_LOADING_T_LOAD"));
}

void NowLoadingImage::Enable() {
  if (IsEnable()) return;
  e_rootObject->SetActive(true);
  m_group = e_rootObject->GetOrAdd<platform::CanvasGroup>();
  m_group->alpha = 1;
  m_disable = false;
  BackButtonManager::Instance()->AddList(node());
  Init();
  if (m_tips) {
    TipsDataManager::LoadIfEmpty();
    m_tips_list = TipsDataManager::GetDataRandomList(m_tips_type);
    NextTip();
  }
  // Before the first download there are no tips to tell.
  const bool shows_tips = m_tips && !m_tips_list.empty();
  eSecretaryObj->SetActive(shows_tips);
  eLogoObject->SetActive(!shows_tips);
  GameStateManager::GetInstance()->SetLoadingCircle(false, false);
  DialogManager::mInstance()->UpdateNetworkAccess();
}

bool NowLoadingImage::Whole() const {
  if (!IsEnable() || m_disable) return false;
  return !Fader::IsInstance() || (!Fader::Instance()->IsFade() && !Fader::Instance()->IsBlack());
}

bool NowLoadingImage::InSight() {
  return IsShown() && m_instance->Whole() && m_instance->m_wholeFrom >= 0 &&
         m_instance->m_wholeFrom < platform::Time::Frame();
}

void NowLoadingImage::Disable(bool fade) {
  if (!IsEnable()) return;
  m_disable = true;
  m_disableSince = platform::Time::RealNow();
  // On a black screen it is not seen to go, and only the fade-in that follows is needed.
  if (!fade) close();
  TipsDataManager::Instance()->Reset();
  BackButtonManager::Instance()->DeleteList(node());
}

// The overlay fades away over what lies behind it, which from now on is what the player sees. It starts once the
// faces that the screen behind asked for are taken, so that the overlay shows while they are, and once a fade still
// running has ended, as the fade-in that showed the overlay when the screen was ready at once.
void NowLoadingImage::Dissolve() {
  m_dissolveSince = platform::Time::RealNow();
  if (const auto callback = std::exchange(m_callbackFadeInTiming, nullptr)) callback();
  platform::Input::NewView(Fader::DEFAULT_FADE_TIME);
  platform::Input::HoldPressesWhile(
      this, [overlay = Ref<NowLoadingImage>(this)] { return overlay && overlay->m_dissolveSince >= 0; });
}

bool NowLoadingImage::BlackBehind() {
  const FaderState state = Fader::Instance()->GetState();
  return state == FaderState::FADE_OUT_END || state == FaderState::FADE_HOLD;
}

bool NowLoadingImage::FacesAwaited() const {
  return RenderPlayer::HasPendingRequests() && platform::Time::RealNow() - m_disableSince < kLongestFaceWait;
}

void NowLoadingImage::OnStep() {
  if (!Whole()) {
    m_wholeFrom = -1;
  } else if (m_wholeFrom < 0) {
    m_wholeFrom = platform::Time::Frame();
  }
  if (m_dissolveSince >= 0) {
    const float shown = 1 - (platform::Time::RealNow() - m_dissolveSince) / Fader::DEFAULT_FADE_TIME;
    m_group->alpha = std::max(shown, 0.f);
    if (shown <= 0) close();
  } else if (m_disable && !Fader::Instance()->IsFade()) {
    if (!BlackBehind()) {
      if (!FacesAwaited()) Dissolve();
      return;
    }
    Fader::Instance()->FadeStart(Fader::Type::FADE_IN, Fader::DEFAULT_FADE_TIME);
    if (const auto callback = std::exchange(m_callbackFadeInTiming, nullptr)) callback();
    close();
  } else if (!m_disable && m_tips && !m_tips_list.empty()) {
    // What the log-in tells while the overlay stands, as a level-up, comes with her own picture, and the taps that
    // answer it are not the player's wish for another tip.
    const Ref<DialogManager> dialogs = DialogManager::mInstance();
    eSecretaryObj->SetActive(!dialogs->IsExistSecretaryDialog() && !dialogs->IsExistSecretaryWindowDialog());
    if (platform::Input::PointerPressed() && !dialogs->IsExistDialogAll()) NextTip();
  }
}

void NowLoadingImage::close() {
  if (!std::exchange(m_disable, false)) return;
  m_dissolveSince = -1;
  if (m_group) m_group->alpha = 1;
  e_rootObject->SetActive(false);
  SetTipsActive(false);
  const Ref<DialogManager> dialogs = DialogManager::mInstance();
  dialogs->CloseSecretary();
  GameStateManager::GetInstance()->UpdateLoadingCircleState();
  dialogs->UpdateNetworkAccess();
}

void NowLoadingImage::NextTip() {
  const std::string tip =
      m_tips_list.empty()
          ? ""
          : GameStateManager::GetAssistantMessage(m_tips_list[m_last_tips_no++ % m_tips_list.size()]->text_key);
  eTextTips->SetText(TextDataManager::HyphenationString(tip, eTextTips->node(), false, false));
}

void NowLoadingImage::SetTipsActive(bool flg) {
  m_tips = flg;
  SettingBgTexure();
}

void NowLoadingImage::SetProgressActive(bool flg) { m_percentText->node()->SetActive(flg); }

void NowLoadingImage::SetProgress(int percent) {
  m_percentText->SetText(Utility::StringFormat(TextDataManager::Change("MSG_LOADING_T_PERCENT"), percent));
}

void NowLoadingImage::SettingBgTexure() {
  const auto save = SaveDataManager::Data();
  const auto campaign = save && CampaignSchedulesDataManager::LoadIfEmpty()
                            ? CampaignSchedulesDataManager::GetDataOpeningLoading(save->division_id)
                            : nullptr;
  if (campaign && eBgImageLocalize->LoadTexture(campaign->image, campaign->assetbundle_no)) return;
  eBgTexture->texture = m_tips ? eTipsTexture : eDefaultTexture;
}
