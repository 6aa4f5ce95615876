#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/scene_changer.h"
#include "masterdata/tables/banner_tables.h"
#include "platform/scene/ref.h"

class AdvertiseBase;
class FaderBase;
namespace platform {
class RawImage;
}

// Plays the home screen's demo scenes one after another, each loaded beside the home screen behind a fader of its
// own. The top scene owns one and steps it.
class Advertise {
 public:
  static constexpr int PLAYER_NUM = 11;
  static constexpr float FADE_TIME = 0.25f;
  MEMBER_ENUM(STATE, NONE, LOADING_SCENE_1ST, LOAD_END_SCENE_1ST, PLAYING, WAIT_FADE_OUT, NEXT_SCENE_LOAD);
  MEMBER_ENUM(LOAD_SCENE_STATE, NONE, BASE, OBJECTS, FINISH);

  struct SceneParam {
    std::string m_sceneName;
    SceneName m_name = SceneName::INVALID;
    int m_seq = AdvertiseDemoData::SEQ_RANDOM_PLAY;
    std::array<std::vector<Footballers>, PLAYER_NUM> m_player;
    std::array<int, PLAYER_NUM> m_playerIndex{};
  };

  struct SceneObject {
    SceneParam m_sceneParam;
    Ref<Node> m_root;
    Ref<AdvertiseBase> m_advertiseBase;
    LOAD_SCENE_STATE m_state = LOAD_SCENE_STATE::NONE;
    // In BASE: false while an earlier, given-up load of the same scene is still on its way.
    bool m_requested = false;
  };

  Advertise() = default;
  Advertise(const Advertise&) = delete;
  Advertise& operator=(const Advertise&) = delete;
  ~Advertise();

  // Gives up what an earlier showing left, then asks for the first scene. `fader_parent` holds the demo's fader.
  void Load(const Ref<Node>& fader_parent = nullptr);
  bool Is1stLoaded() const { return m_state == STATE::LOAD_END_SCENE_1ST; }
  void Start();
  void Update();
  // Deletes whatever is loaded or on its way, and the fader, in any state.
  void Stop();
  float GetSnapShotAlpha() const;
  bool ForceActivateLoadingImage() const { return m_forceActivateLoadingImage; }
  STATE State() const { return m_state; }
  const std::vector<std::shared_ptr<SceneObject>>& Scenes() const { return m_sceneObjectList; }

  // The play order: seq above 0 first, in ascending order, then the random ones in a random order.
  static std::vector<int> MakePlayList(const std::vector<std::shared_ptr<SceneObject>>& scenes);
  // This showing's footballer of every slot; each slot moves on to its next footballer.
  static std::array<Footballers, PLAYER_NUM> NextFootballers(SceneParam& param);

 private:
  int NextPosition(int position) const;
  std::shared_ptr<SceneObject> EntryAt(int position) const;
  bool RequestScene(SceneObject& entry);
  void StepLoad(SceneObject& entry);
  void DeleteScene(SceneObject& entry);
  bool IsFading() const;
  void FadeIn();
  void FadeOut();
  void DestroyFader();

  STATE m_state = STATE::NONE;
  std::vector<std::shared_ptr<SceneObject>> m_sceneObjectList;
  std::vector<int> m_scenePlayList;
  int m_index = 0;
  int m_next_index = 0;
  int m_indexMax = 0;
  Ref<Node> m_advertiseFaderObject;
  Ref<FaderBase> m_advertiseFader;
  Ref<platform::RawImage> m_snapShot;
  bool m_forceActivateLoadingImage = false;
};
