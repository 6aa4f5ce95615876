/*
 * Loads, plays and replaces demo scenes through two nested state machines, both moved on by
 * Update. m_state follows the showing as a whole, while each SceneObject's own state follows the
 * loading of its scene through SceneChanger. Load builds the play list and asks for the first
 * scene, Update steps it until it is ready, and Start has to be called to set it playing. From
 * then on Update alone fades out, deletes the scene, loads the next and fades in again. Positions
 * such as m_index count along m_scenePlayList, whose values are indices into m_sceneObjectList.
 */
#include "home/advertise/advertise.h"

#include <algorithm>

#include "home/advertise/advertise_2d_scene.h"
#include "model/team_manager.h"
#include "platform/base/random.h"
#include "platform/scene/layout.h"
#include "platform/ui/raw_image.h"
#include "ui/fader.h"

Advertise::~Advertise() { Stop(); }

// Returns indices into `scenes`, each exactly once. With seq values 2, random, 1 the result is 2,
// 0, 1.
std::vector<int> Advertise::MakePlayList(const std::vector<std::shared_ptr<SceneObject>>& scenes) {
  std::vector<int> ordered, random;
  for (int index = 0; index < std::ssize(scenes); ++index)
    (scenes[index]->m_sceneParam.m_seq != AdvertiseDemoData::SEQ_RANDOM_PLAY ? ordered : random).push_back(index);
  // The sort is not stable, so scenes that share a seq may come out in either order.
  std::ranges::sort(ordered, {}, [&](int index) { return scenes[index]->m_sceneParam.m_seq; });
  while (!random.empty()) {
    // The upper bound has to be exclusive: an offset equal to size() would be end(), which can be
    // neither read nor erased.
    const auto drawn = random.begin() + platform::Random::Range(0, static_cast<int>(random.size()));
    ordered.push_back(*drawn);
    random.erase(drawn);
  }
  return ordered;
}

std::array<Footballers, Advertise::PLAYER_NUM> Advertise::NextFootballers(SceneParam& param) {
  std::array<Footballers, PLAYER_NUM> chosen{};
  for (size_t slot = 0; slot < PLAYER_NUM; ++slot) {
    const auto& list = param.m_player[slot];
    int& next = param.m_playerIndex[slot];
    // An empty slot keeps its default Footballers and its index is left alone.
    if (list.empty()) continue;
    // An index that no longer fits its list starts over. In a list of three, index 2 yields the
    // last footballer and wraps to 0.
    if (next < 0 || next >= std::ssize(list)) next = 0;
    chosen[slot] = list[next];
    next = (next + 1) % static_cast<int>(list.size());
  }
  return chosen;
}

void Advertise::Load(const Ref<Node>& fader_parent) {
  // Has to come before the clear: Stop finds the scenes to delete through the old entries.
  Stop();
  m_sceneObjectList.clear();
  auto entry = std::make_shared<SceneObject>();
  entry->m_sceneParam.m_name = SceneName::ADVERTISE_2D;
  entry->m_sceneParam.m_sceneName = SceneChanger::GetSceneString(SceneName::ADVERTISE_2D);
  // One default Footballers for each slot, so that no slot counts as empty in NextFootballers.
  for (auto& slot : entry->m_sceneParam.m_player) slot = {Footballers{}};
  m_sceneObjectList.push_back(entry);
  m_indexMax = static_cast<int>(m_sceneObjectList.size());
  m_forceActivateLoadingImage = true;

  m_scenePlayList = MakePlayList(m_sceneObjectList);
  m_index = 0;
  m_next_index = NextPosition(m_index);

  m_state = STATE::NONE;
  if (const Ref<Node> overlay = platform::FindTemplate("Common/Fader")) {
    m_advertiseFaderObject = overlay->Clone(fader_parent);
    m_advertiseFader = m_advertiseFaderObject->Get<FaderBase>();
  }
  // Without a fader no scene is requested, and m_state stays NONE, in which Start and Update do
  // nothing.
  if (!m_advertiseFader || m_scenePlayList.empty()) return DestroyFader();
  if (!RequestScene(*EntryAt(m_index))) return DestroyFader();
  m_state = STATE::LOADING_SCENE_1ST;
}

// Wraps at the end. With a single entry, position 0 leads back to 0 and the same scene is shown
// again.
int Advertise::NextPosition(int position) const {
  return position + 1 >= std::ssize(m_scenePlayList) ? 0 : position + 1;
}

std::shared_ptr<Advertise::SceneObject> Advertise::EntryAt(int position) const {
  if (position < 0 || position >= std::ssize(m_scenePlayList)) return nullptr;
  const int index = m_scenePlayList[position];
  return index >= 0 && index < std::ssize(m_sceneObjectList) ? m_sceneObjectList[index] : nullptr;
}

// True means that the scene is finished, requested, or waiting for a cancelled load to clear;
// StepLoad takes it from there. False leaves the entry in NONE.
bool Advertise::RequestScene(SceneObject& entry) {
  if (entry.m_state == LOAD_SCENE_STATE::FINISH) return true;
  entry.m_root = nullptr;
  entry.m_advertiseBase = nullptr;
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  const SceneName scene = entry.m_sceneParam.m_name;
  entry.m_requested = changer->SceneLoad(scene);
  // A showing given up just now is still arriving, to be dropped: this one is asked for once it has gone.
  if (!entry.m_requested && !changer->IsLoadingCancel(scene)) {
    entry.m_state = LOAD_SCENE_STATE::NONE;
    return false;
  }
  entry.m_state = LOAD_SCENE_STATE::BASE;
  return true;
}

// Takes at most one step in a call, so it has to be called again until the entry reaches FINISH,
// or NONE when loading failed.
void Advertise::StepLoad(SceneObject& entry) {
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  const SceneName scene = entry.m_sceneParam.m_name;
  switch (entry.m_state) {
    case LOAD_SCENE_STATE::BASE: {
      if (!entry.m_requested) {
        // The cancelled load has to clear first; the request is then made once, and a refusal ends
        // in NONE.
        if (changer->IsLoadingCancel(scene)) return;
        entry.m_requested = changer->SceneLoad(scene);
        if (!entry.m_requested) entry.m_state = LOAD_SCENE_STATE::NONE;
        return;
      }
      if (!changer->IsLoaded(scene)) return;
      entry.m_root = changer->GetScene(scene);
      entry.m_advertiseBase = entry.m_root ? entry.m_root->Get<AdvertiseBase>() : nullptr;
      // A scene with another controller is no demo.
      if (!entry.m_advertiseBase) return DeleteScene(entry);
      changer->SceneSetActive(scene, true);
      // Each load draws the next footballers, so a scene that comes round again can show others.
      entry.m_advertiseBase->Init(NextFootballers(entry.m_sceneParam));
      entry.m_state = LOAD_SCENE_STATE::OBJECTS;
      // Only the 2D scene has a picture whose alpha GetSnapShotAlpha can report.
      if (const auto flat = entry.m_root->Get<Advertise2DScene>()) m_snapShot = flat->Snapshot();
      return;
    }
    case LOAD_SCENE_STATE::OBJECTS:
      if (!entry.m_advertiseBase) return DeleteScene(entry);
      if (entry.m_advertiseBase->m_IsLoadFinish()) entry.m_state = LOAD_SCENE_STATE::FINISH;
      return;
    case LOAD_SCENE_STATE::NONE:
    case LOAD_SCENE_STATE::FINISH:
      return;
  }
}

// Works at any stage of loading and puts the entry back to NONE, without which RequestScene would
// take a finished entry as still loaded.
void Advertise::DeleteScene(SceneObject& entry) {
  // Stop also runs from the destructor, so the changer is looked up only while it exists.
  if (SceneChanger::IsInstance()) {
    const Ref<SceneChanger> changer = SceneChanger::Instance();
    const SceneName scene = entry.m_sceneParam.m_name;
    // A scene still on its way, or one that never registered, is dropped when it arrives.
    if (!changer->DeleteScene(scene)) changer->LoadingCancel(scene);
  }
  // Has to be asked before the root is destroyed and cleared, as the component is found through
  // it.
  if (entry.m_root && entry.m_root->Get<Advertise2DScene>()) m_snapShot = nullptr;
  if (entry.m_root && !entry.m_root->IsDestroyed()) entry.m_root->Destroy();
  entry.m_root = nullptr;
  entry.m_advertiseBase = nullptr;
  entry.m_state = LOAD_SCENE_STATE::NONE;
}

// False without a fader, so the states that wait for a fade are not held up.
bool Advertise::IsFading() const { return m_advertiseFader && m_advertiseFader->IsFade(); }

void Advertise::FadeIn() {
  if (m_advertiseFader) m_advertiseFader->FadeStart(Fader::Type::FADE_IN, FADE_TIME);
}

void Advertise::FadeOut() {
  if (m_advertiseFader) m_advertiseFader->FadeStart(Fader::Type::FADE_OUT, FADE_TIME);
}

void Advertise::Start() {
  if (m_state != STATE::LOAD_END_SCENE_1ST) return;
  const auto entry = EntryAt(m_index);
  // When the animation does not start, the state stays as it is and Start can be called again.
  if (!entry || !entry->m_advertiseBase || !entry->m_advertiseBase->StartSceneAnimation()) return;
  FadeIn();
  m_state = STATE::PLAYING;
}

void Advertise::Update() {
  const auto playing = EntryAt(m_index);
  switch (m_state) {
    case STATE::LOADING_SCENE_1ST:
      // The scene was already requested in Load, but its steps, and with them Init, wait for the
      // team manager's models.
      if (!TeamManager::IsExistInstance() || !TeamManager::GetInstance()->IsTeamManagerSettingFinishWithModel()) return;
      if (!playing) return;
      StepLoad(*playing);
      if (playing->m_state == LOAD_SCENE_STATE::FINISH && !IsFading()) m_state = STATE::LOAD_END_SCENE_1ST;
      return;
    case STATE::PLAYING:
      if (playing && playing->m_advertiseBase && playing->m_advertiseBase->IsChangeSceneTiming()) {
        FadeOut();
        m_state = STATE::WAIT_FADE_OUT;
      }
      return;
    case STATE::WAIT_FADE_OUT: {
      // Both the scene's animation and the fade have to be over, so the scene is not deleted while
      // it can still be seen.
      if (!playing || !playing->m_advertiseBase || !playing->m_advertiseBase->IsEndAnimation() || IsFading()) return;
      // Comes before the next request because both may concern the same entry: still in FINISH, it
      // would be reported as loaded and never loaded anew.
      DeleteScene(*playing);
      m_next_index = NextPosition(m_index);
      // Nothing is left to show when the next scene is refused.
      m_state = RequestScene(*EntryAt(m_next_index)) ? STATE::NEXT_SCENE_LOAD : STATE::NONE;
      return;
    }
    case STATE::NEXT_SCENE_LOAD: {
      const auto next = EntryAt(m_next_index);
      if (!next || next->m_state == LOAD_SCENE_STATE::NONE) return;
      StepLoad(*next);
      // StartSceneAnimation is tried again on each Update until it succeeds; only then does
      // m_index move on and the fader open.
      if (next->m_state != LOAD_SCENE_STATE::FINISH || !next->m_advertiseBase->StartSceneAnimation()) return;
      m_index = m_next_index;
      FadeIn();
      m_state = STATE::PLAYING;
      return;
    }
    case STATE::NONE:
    case STATE::LOAD_END_SCENE_1ST:
      return;
  }
}

// The entries and the play list stay, with every entry in NONE, so a second call finds no scene to
// delete.
void Advertise::Stop() {
  for (const auto& entry : m_sceneObjectList)
    if (entry->m_state != LOAD_SCENE_STATE::NONE) DeleteScene(*entry);
  m_snapShot = nullptr;
  DestroyFader();
  m_state = STATE::NONE;
}

void Advertise::DestroyFader() {
  if (m_advertiseFaderObject) m_advertiseFaderObject->Destroy();
  m_advertiseFaderObject = nullptr;
  m_advertiseFader = nullptr;
}

// Gives 0 while no 2D scene is held: before its load is done, and after DeleteScene or Stop.
float Advertise::GetSnapShotAlpha() const { return m_snapShot ? m_snapShot->color.a : 0; }
