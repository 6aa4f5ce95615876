/*
 * Puts footballers' animations in the hands of cut-scenes and timelines. AnimatorTrigger finds the
 * current scene's asset bundle at its start and, after a footballer has entered and the wait is
 * over, swaps his state machine, sets a bool and plays copies of its tweens on him.
 * AnimatorSetting moves a footballer under a rig and gives him back on release.
 * AnimatorTimelineEditorEvent answers events by changing captions, cameras, states and scenes,
 * with a loop flag that decides whether a state repeats or the timeline moves on.
 */
#include "match/presentation/animator_triggers.h"

#include "avatar/avatar_controller.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/text_data.h"
#include "model/player.h"
#include "model/team_manager.h"
#include "platform/scene/animator.h"
#include "platform/scene/bundle.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(AnimatorTrigger);
REGISTER_COMPONENT(AnimatorSetting);
REGISTER_COMPONENT(AnimatorTimelineEditorEvent);

using enum SceneChanger::SceneName;

// Runs row by row with the scenes in AssetBundleStrSet. Rows 7 to 11, the goal performances, share
// one bundle. A new scene needs a row in both lists and a higher kScenes.
const std::array<const char*, AnimatorTrigger::kScenes> AnimatorTrigger::ASSET_BUNDLE_NAME = {
    "animator_r_shortcorner",   "animator_l_indirectfreekick", "animator_ltol_onetwothree",
    "animator_ltoc_volley",     "animator_ltoc_groundercross", "animator_ltor_farsidevolley",
    "animator_ltoc_decoy",      "animator_goalperformance",    "animator_goalperformance",
    "animator_goalperformance", "animator_goalperformance",    "animator_goalperformance",
    "animator_result_draw",     "animator_result_lose",        "animator_result_win"};

// AnimatorTrigger

void AnimatorTrigger::OnStart() {
  CutSceneTriggerBase::OnStart();
  // The stored tweens are for the footballer, not for the trigger.
  for (const auto& stored : node()->GetAll<platform::StoredTween>()) stored->Stop();
  AssetBundleStrSet();
}

void AnimatorTrigger::AssetBundleStrSet() {
  m_SceneName = {R_SHORTCORNER,
                 L_INDIRECT_FREEKICK,
                 LTOL_ONETWOTHREE,
                 LTOC_VOLLEY,
                 LTOC_GROUNDER_CROSS,
                 LTOR_FARSIDE_VOLLEY,
                 LTOC_DECOY,
                 PERFORMANCE_COLLECTBALL,
                 PERFORMANCE_HEAD_SLIDING,
                 PERFORMANCE_KNEE_SLIDING,
                 PERFORMANCE_OVERLAP,
                 PERFORMANCE_VICTORY_POSE,
                 RESULT_DRAW,
                 RESULT_LOSE,
                 RESULT_WIN};
  // Without a controller name there is nothing to look for, so the bundle name stays empty and
  // afterWaiting loads none. A scene outside the table has the same effect.
  if (e_AnimatorName.empty()) return;
  const SceneName now = SceneChanger::Instance()->GetNowScene();
  // In PERFORMANCE_KNEE_SLIDING, for example, row 9 matches and gives "animator_goalperformance".
  for (int row = 0; row < kScenes; ++row) {
    if (m_SceneName[row] == now) {
      m_AssetBundleStr = ASSET_BUNDLE_NAME[row];
      return;
    }
  }
}

// Lets the first entry through only; later ones return before the base class hears of them.
void AnimatorTrigger::Enter(const Ref<Node>& target) {
  if (std::exchange(m_isEnter, true)) return;
  PlayerTriggerBase::Enter(target);
}

void AnimatorTrigger::afterWaiting() {
  PlayerTriggerBase::afterWaiting();
  const Ref<Node> target = m_targetObj;
  if (!target) return;
  const bool mirrored = cutScene && cutScene->reverseFlag;
  // The reverse parameter needs both a mirrored scene and useReverseAnimation. Otherwise the plain
  // one is set, mirrored or not.
  const std::string& parameter = mirrored && useReverseAnimation ? eRevParameterName : eParameterName;
  if (const auto animator = target->GetInChildren<platform::Animator>()) {
    // A controller set on the trigger wins. The bundle is opened only when the animator has no
    // controller or one of another name, so the right one is not loaded again.
    if (eAnimator) {
      animator->SetController(eAnimator);
      animator->animate_in_fixed_step = true;
    } else if (!e_AnimatorName.empty() && !m_AssetBundleStr.empty() &&
               (!animator->controller() || animator->controller()->name != e_AnimatorName)) {
      if (const auto bundle = AssetBundleLoader::mInstance()->LoadAssetBundleFromLocal(m_AssetBundleStr)) {
        animator->SetController(bundle->LoadController(e_AnimatorName));
        animator->animate_in_fixed_step = true;
      }
    }
    if (!parameter.empty()) animator->SetBool(parameter, true);
  }
  for (const auto& stored : node()->GetAll<platform::StoredTween>()) {
    // Mirroring turns the x and y parts of a rotation round: 10, 20, 30 becomes -10, -20, 30. The
    // stored tween itself is changed, so a second pass would undo it.
    if (mirrored && stored->kind == platform::TweenKind::RotateBy)
      stored->to = {-stored->to.x, -stored->to.y, stored->to.z, stored->to.w};
    const Ref<platform::StoredTween> copy = target->Add<platform::StoredTween>();
    // Assigns only the settings part of the tween to the new component. The name is copied on its
    // own.
    static_cast<platform::TweenSettings&>(*copy) = *stored;
    copy->tween_name = stored->tween_name;
    copy->Play();
  }
  StartTask(ShowCommentary());
  StartTask(ShowParameter(target));
}

// AnimatorSetting

void AnimatorSetting::SetPlayer(int _id) {
  // Whoever is held stays until ReleasePlayer, and a further call ignores the id and only places
  // him again. An id of -1 keeps eID, and one outside the field players holds nobody. Without a
  // user's team a dummy steps in and m_parent stays null.
  if (!m_player) {
    if (const Ref<Team> users = TeamManager::FindPlayerTeam()) {
      if (_id != -1) eID = _id;
      if (eID >= 0 && eID < static_cast<int>(users->mFieldPlayers.size())) {
        m_player = users->mFieldPlayers[eID];
        // The parent must be noted before Hold changes it, or ReleasePlayer could not put him
        // back.
        if (m_player) m_parent = m_player->parent();
      }
    } else {
      m_dummy = PlayerAvatar::AvatarController::CreateDummy(nullptr, {});
      if (m_dummy) m_player = m_dummy->node();
    }
  }
  if (m_player) Hold(m_player, m_parent != nullptr);
}

// Shares m_player with SetPlayer, so a field player already held is kept and the goalkeeper is not
// fetched.
void AnimatorSetting::SetKeeper() {
  if (!m_player) {
    if (const Ref<Team> users = TeamManager::FindPlayerTeam()) {
      m_player = users->mGoalKeeper;
      if (m_player) m_parent = m_player->parent();
    } else {
      m_dummy = PlayerAvatar::AvatarController::CreateDummy(nullptr, {});
      if (m_dummy) m_player = m_dummy->node();
    }
  }
  if (m_player) Hold(m_player, m_parent != nullptr);
}

void AnimatorSetting::Hold(const Ref<Node>& footballer, bool) {
  footballer->SetParent(node(), platform::Keep::WorldPose);
  footballer->SetPosition({0, 0, 0});
  footballer->SetRotation(node()->Rotation());
  footballer->SetLocalScale(platform::Vec3(1));
  m_animator = footballer->Get<platform::Animator>();
  // Rebinds the rig's own animator last, when the footballer is already part of its hierarchy.
  if (const auto own = Get<platform::Animator>()) own->Rebind();
}

void AnimatorSetting::ReleasePlayer() {
  // Only a footballer with a parent goes back. A dummy has none and is destroyed below.
  if (m_parent && m_player) {
    if (const auto animator = m_player->Get<platform::Animator>()) animator->Remove();
    if (m_animator) m_animator->Rebind();
    m_player->SetParent(m_parent, platform::Keep::WorldPose);
  }
  if (m_dummy) {
    m_dummy->CleanAvatar();
    m_dummy->node()->Destroy();
    m_dummy = nullptr;
  }
  // Lets the next SetPlayer or SetKeeper choose afresh.
  m_player = m_parent = nullptr;
}

// AnimatorTimelineEditorEvent

void AnimatorTimelineEditorEvent::PopupCaption(int txtno, const std::string& str) {
  // A slot out of range or unset is ignored. An empty key clears the caption instead of being
  // looked up.
  if (txtno < 0 || txtno >= static_cast<int>(e_Caption.size()) || !e_Caption[txtno]) return;
  e_Caption[txtno]->SetText(str.empty() ? std::string() : TextDataManager::Change(str));
}

void AnimatorTimelineEditorEvent::SwitchCamera(int cameraNo) {
  // A number out of range leaves the present camera on. A valid one first switches the whole list
  // off, so at most one of its cameras ends up active.
  if (cameraNo < 0 || cameraNo >= static_cast<int>(e_Camera.size())) return;
  for (const Ref<Node>& camera : e_Camera) {
    if (camera) camera->SetActive(false);
  }
  if (e_Camera[cameraNo]) e_Camera[cameraNo]->SetActive(true);
}

void AnimatorTimelineEditorEvent::ChangeAnim(const std::string& next) {
  // Kept for Loop, which plays this state again from its beginning.
  m_currentAnim = next;
  if (e_Animator) e_Animator->Play(next, 0.f);
}

void AnimatorTimelineEditorEvent::Loop() {
  if (e_Animator) e_Animator->Play(m_currentAnim, 0.f);
}

// With the flag set and "A" playing, a request for "B" starts "A" again and drops "B". After
// ResetLoopFlag the same request plays "B".
void AnimatorTimelineEditorEvent::ChangeAnimIfLoopEnd(const std::string& next) {
  m_loopFlag ? Loop() : ChangeAnim(next);
}

bool AnimatorTimelineEditorEvent::ChangeScene(const std::string& next) {
  const SceneName scene = SceneChanger::SceneNameIndexOf(next);
  // An unknown name is turned down before the scene changer is asked.
  if (scene == SceneName::INVALID) return false;
  return SceneChanger::Instance()->SceneChange(scene, true);
}

void AnimatorTimelineEditorEvent::ChangeSceneIfLoopEnd(const std::string& next) {
  if (m_loopFlag) {
    Loop();
  } else {
    ChangeScene(next);
  }
}

void AnimatorTimelineEditorEvent::SetTrigger(const std::string& trigger) {
  for (const Ref<platform::Animator>& animator : e_Motion) {
    if (animator) animator->SetTrigger(trigger);
  }
}
