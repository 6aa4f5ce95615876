/*
 * Gives footballers their animations during a scene, in two ways. A trigger starts one on the
 * footballer who enters it: it picks an animator bundle by the current scene at start, then, once
 * its wait is over, swaps the controller, sets a bool and copies its own tweens onto him. A
 * setting instead takes a footballer under its own node, so that a rig can move him, and must
 * release him to give him back to his former parent. The timeline events change captions, cameras,
 * animations and scenes, and share a remembered animation name that looping replays.
 */
#include "match/presentation/cut_scene_animators.h"

#include "avatar/avatar_controller.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/text_data.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/animator.h"
#include "platform/scene/bundle.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(AnimatorTrigger);
REGISTER_COMPONENT(AnimatorSetting);
REGISTER_COMPONENT(AnimatorTimelineEditorEvent);

using SceneName = SceneChanger::SceneName;
using PlayerAvatar::AvatarController;

// AnimatorTrigger

namespace {

// The scenes that have an animator bundle, in the order in which they are looked up.
constexpr std::array<SceneName, AnimatorTrigger::kBundledScenes> kBundledSceneNames{
    SceneName::R_SHORTCORNER,
    SceneName::L_INDIRECT_FREEKICK,
    SceneName::LTOL_ONETWOTHREE,
    SceneName::LTOC_VOLLEY,
    SceneName::LTOC_GROUNDER_CROSS,
    SceneName::LTOR_FARSIDE_VOLLEY,
    SceneName::LTOC_DECOY,
    SceneName::PERFORMANCE_COLLECTBALL,
    SceneName::PERFORMANCE_HEAD_SLIDING,
    SceneName::PERFORMANCE_KNEE_SLIDING,
    SceneName::PERFORMANCE_OVERLAP,
    SceneName::PERFORMANCE_VICTORY_POSE,
    SceneName::RESULT_DRAW,
    SceneName::RESULT_LOSE,
    SceneName::RESULT_WIN,
};

}  // namespace

// Row for row with kBundledSceneNames, so a change to one table needs the same change in the
// other. Rows 7 to 11, the five PERFORMANCE scenes, share one bundle.
const std::array<const char*, AnimatorTrigger::kBundledScenes> AnimatorTrigger::ASSET_BUNDLE_NAME{
    "animator_r_shortcorner",   "animator_l_indirectfreekick", "animator_ltol_onetwothree",
    "animator_ltoc_volley",     "animator_ltoc_groundercross", "animator_ltor_farsidevolley",
    "animator_ltoc_decoy",      "animator_goalperformance",    "animator_goalperformance",
    "animator_goalperformance", "animator_goalperformance",    "animator_goalperformance",
    "animator_result_draw",     "animator_result_lose",        "animator_result_win",
};

void AnimatorTrigger::OnStart() {
  PlayerTriggerBase::OnStart();
  // The stored tweens are for the footballer who enters, not for the trigger.
  for (const Ref<platform::StoredTween>& stored : node()->GetAll<platform::StoredTween>()) {
    stored->auto_play = false;
    stored->Stop();
  }
  AssetBundleStrSet();
}

// Without a scene changer, an animator name or a matching row, m_AssetBundleStr stays as it was.
// While it is empty, afterWaiting loads no controller by name.
void AnimatorTrigger::AssetBundleStrSet() {
  m_SceneName = kBundledSceneNames;
  if (e_AnimatorName.empty() || !SceneChanger::IsInstance()) return;
  const SceneName now = SceneChanger::Instance()->GetNowScene();
  for (size_t row = 0; row < m_SceneName.size(); ++row) {
    if (m_SceneName[row] != now) continue;
    m_AssetBundleStr = ASSET_BUNDLE_NAME[row];
    return;
  }
}

// The exchange returns the old flag, so the first entry passes and later ones are dropped, whoever
// enters.
void AnimatorTrigger::Enter(const Ref<Node>& target) {
  if (std::exchange(m_isEnter, true)) return;
  PlayerTriggerBase::Enter(target);
}

void AnimatorTrigger::afterWaiting() {
  PlayerTriggerBase::afterWaiting();
  const Ref<Node> target = m_targetObj;
  if (!target) return;
  const bool mirrored = cutScene && cutScene->reverseFlag;
  const std::string& parameter = mirrored && useReverseAnimation ? eRevParameterName : eParameterName;
  if (const Ref<platform::Animator> animator = target->GetInChildren<platform::Animator>()) {
    // A controller set directly wins over one named in a bundle. The bundle is loaded only if the
    // animator has no controller or one of another name, so a footballer who already has the right
    // one keeps it.
    if (eAnimator) {
      animator->SetController(eAnimator);
      animator->animate_in_fixed_step = true;
    } else if (!e_AnimatorName.empty() && !m_AssetBundleStr.empty() &&
               (!animator->controller() || animator->controller()->name != e_AnimatorName)) {
      const Ref<AssetBundleLoader> loader = AssetBundleLoader::mInstance();
      if (const auto bundle = loader ? loader->LoadAssetBundleFromLocal(m_AssetBundleStr) : nullptr) {
        animator->SetController(bundle->LoadController(e_AnimatorName));
        animator->animate_in_fixed_step = true;
      }
    }
    // Set after the swap, because the parameter belongs to the controller that is now in place.
    if (!parameter.empty()) animator->SetBool(parameter, true);
  }
  for (const Ref<platform::StoredTween>& stored : node()->GetAll<platform::StoredTween>()) {
    // A mirrored scene turns the other way about x and y but keeps z: (10, 90, 5) becomes (-10,
    // -90, 5). The change is made in the stored tween itself, so a second pass would turn it back.
    if (mirrored && stored->kind == platform::TweenKind::RotateBy) {
      stored->to.x = -stored->to.x;
      stored->to.y = -stored->to.y;
    }
    const Ref<platform::StoredTween> copy = target->Add<platform::StoredTween>();
    // The cast copies only the settings part, so the new component stays the footballer's own.
    static_cast<platform::TweenSettings&>(*copy) = *stored;
    copy->auto_play = false;
    copy->Play();
  }
  StartTask(ShowCommentary());
  StartTask(ShowParameter(target));
}

// AnimatorSetting

void AnimatorSetting::SetPlayer(int _id) {
  // A footballer already held stays, whatever the id, and is only set up again.
  if (!m_player) {
    if (const Ref<Team> team = TeamManager::FindPlayerTeam()) {
      // An id of -1 keeps the eID already set. With ten field players, 0 to 9 are valid; 10 holds
      // nobody and SetUp then returns at once.
      if (_id != -1) eID = _id;
      if (eID >= 0 && eID < std::ssize(team->mFieldPlayers)) Hold(team->mFieldPlayers[eID]);
    } else {
      Hold(nullptr);
    }
  }
  SetUp();
}

void AnimatorSetting::SetKeeper() {
  if (!m_player) {
    const Ref<Team> team = TeamManager::FindPlayerTeam();
    Hold(team ? team->mGoalKeeper : nullptr);
  }
  SetUp();
}

void AnimatorSetting::Hold(const Ref<Node>& footballer) {
  if (footballer) {
    m_player = footballer;
    // Remembered for real footballers only, which is how ReleasePlayer knows whether there is
    // somebody to hand back.
    m_parent = footballer->parent();
    return;
  }
  // Outside a match a stand-in without a kit takes the part.
  m_dummy = AvatarController::CreateDummy(nullptr, {});
  if (m_dummy) m_player = m_dummy->node();
}

void AnimatorSetting::SetUp() {
  if (!m_player) return;
  m_player->SetParent(node(), platform::Keep::WorldPose);
  m_player->SetPosition({0, 0, 0});
  m_player->SetRotation(node()->Rotation());
  m_player->SetLocalScale({1, 1, 1});
  m_animator = m_player->Get<platform::Animator>();
  // Rebinding comes after the change of parent, so that the rig's animator finds the footballer
  // among its children.
  if (const Ref<platform::Animator> rig = node()->Get<platform::Animator>()) rig->Rebind();
}

void AnimatorSetting::ReleasePlayer() {
  if (m_parent && m_player) {
    if (const Ref<platform::Animator> own = m_player->Get<platform::Animator>()) own->Remove();
    if (m_animator) m_animator->Rebind();
    m_player->SetParent(m_parent, platform::Keep::WorldPose);
  }
  // Clearing the held footballer lets the next SetPlayer or SetKeeper choose anew.
  m_player = nullptr;
  m_parent = nullptr;
  m_animator = nullptr;
  if (m_dummy) {
    m_dummy->CleanAvatar(AvatarController::AccessFlag::Normal);
    m_dummy->node()->Destroy();
    m_dummy = nullptr;
  }
}

// AnimatorTimelineEditorEvent

void AnimatorTimelineEditorEvent::PopupCaption(int txtno, const std::string& str) {
  if (txtno < 0 || txtno >= std::ssize(e_Caption) || !e_Caption[txtno]) return;
  // A key that the texts lack shows nothing rather than itself.
  const bool known = !str.empty() && TextDataManager::ContainsId(str);
  e_Caption[txtno]->SetText(known ? TextDataManager::Change(str) : std::string());
}

void AnimatorTimelineEditorEvent::SwitchCamera(int cameraNo) {
  // A number out of range leaves the cameras as they are, whereas an empty slot within range turns
  // all the listed ones off.
  if (cameraNo < 0 || cameraNo >= std::ssize(e_Camera)) return;
  for (const Ref<platform::Camera>& camera : e_Camera) {
    if (camera) camera->node()->SetActive(false);
  }
  if (e_Camera[cameraNo]) e_Camera[cameraNo]->node()->SetActive(true);
}

void AnimatorTimelineEditorEvent::ChangeAnim(const std::string& next) {
  // Kept even without an animator, since Loop replays this name.
  m_currentAnim = next;
  if (e_Animator) e_Animator->Play(next);
}

void AnimatorTimelineEditorEvent::Loop() {
  if (e_Animator) e_Animator->Play(m_currentAnim, 0.f);
}

void AnimatorTimelineEditorEvent::ChangeAnimIfLoopEnd(const std::string& next) {
  m_loopFlag ? Loop() : ChangeAnim(next);
}

bool AnimatorTimelineEditorEvent::ChangeScene(const std::string& next) {
  const SceneName scene = SceneChanger::SceneNameIndexOf(next);
  if (scene == SceneName::INVALID || !SceneChanger::IsInstance()) return false;
  return SceneChanger::Instance()->SceneChange(scene, true);
}

void AnimatorTimelineEditorEvent::ChangeSceneIfLoopEnd(const std::string& next) {
  // Both arms of the conditional must have the same type, so the bool from ChangeScene is dropped
  // to match Loop's void.
  m_loopFlag ? Loop() : static_cast<void>(ChangeScene(next));
}

void AnimatorTimelineEditorEvent::SetTrigger(const std::string& trigger) {
  for (const Ref<platform::Animator>& animator : e_Motion) {
    if (animator) animator->SetTrigger(trigger);
  }
}
