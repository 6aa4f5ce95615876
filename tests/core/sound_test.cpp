/*
 * Sound is driven through its static calls, and the outcome is judged from the audio players under
 * its node and from the clips that are alive. A test sets up a bundle first, then asks for sounds.
 * With a bundle opened from a file, music and jingles are read on the shared thread pool, so the
 * pool must be drained and frames stepped before a new piece can be heard. The fixture and the
 * static calls share one Sound.
 */
#include "core/sound.h"

#include <condition_variable>
#include <mutex>

#include "platform/audio/audio_player.h"
#include "platform/audio/sound_clip.h"
#include "platform/base/files.h"
#include "platform/base/resources.h"
#include "platform/base/thread_pool.h"
#include "platform/scene/bundle.h"
#include "tests/support/game_test.h"

using platform::AudioPlayer;
using platform::Bundle;
using platform::SoundClip;

namespace {

class SoundTest : public GameTest {
 protected:
  void SetUpBundle(std::shared_ptr<Bundle> bundle = nullptr) {
    if (!bundle) bundle = std::make_shared<Bundle>(Bundle::ReadFolder(platform::GeneratedFolder() / "bundles/sound"));
    // The task is started first, then the pool is drained, and only then do frames pass: stepping
    // earlier could use up the frames before the workers have finished.
    sound->StartTask(sound->SetupSound(bundle));
    platform::ThreadPool::Shared().WaitUntilIdle();
    Step(2);
  }

  int Voices() const {
    int count = 0;
    for (const auto& player : sound->node()->GetAllInChildren<AudioPlayer>()) count += player->PlayingCount();
    return count;
  }

  // Which of the ids make a sound.
  template <class Id>
  std::vector<int> Audible(auto... loop) const {
    std::vector<int> ids;
    // The ids just outside the range, -1 and NUM, are tried too; if either made a sound it would
    // turn up in the list.
    for (int id = -1; id <= static_cast<int>(Id::NUM); ++id) {
      Sound::Play(Id{id}, loop...);
      if (Voices() > 0) ids.push_back(id);
      Sound::StopBgm();
      Sound::StopJingle();
      Sound::StopSe();
    }
    return ids;
  }

  const Ref<Sound> sound = Sound::GetInstance();
};

TEST_F(SoundTest, OnlyTheStartUpSetSoundsUntilTheBundleIsThere) {
  EXPECT_TRUE(Audible<Sound::SE>().empty());
  sound->StartTask(sound->SetupLocalSound());
  Step(10);
  EXPECT_EQ(Audible<Sound::BGM>(true), std::vector{0});
  EXPECT_EQ(Audible<Sound::SE>(), (std::vector{0, 1, 2, 23}));
  EXPECT_TRUE(Audible<Sound::JINGLE>().empty());

  SetUpBundle();
  EXPECT_EQ(Audible<Sound::BGM>(true).size(), 13u);
  EXPECT_EQ(Audible<Sound::JINGLE>().size(), 6u);
  EXPECT_EQ(Audible<Sound::SE>().size(), 32u);
}

// Music and jingles take the most, so those of a bundle opened from its file are read from there as each starts: only
// the one that plays is held decoded, as it was packed, also once a newer bundle has been written in the file's place.
TEST_F(SoundTest, OnlyTheMusicAndTheJingleThatPlayAreHeldDecoded) {
  const Bundle::Files files = Bundle::ReadFolder(platform::GeneratedFolder() / "bundles/sound");
  const std::string path = home_.Path() + "sound.kelopak";
  platform::WriteFile(path, Bundle::Pack(files));
  SetUpBundle(Bundle::Open(path));
  // This happens after the opening and before the first piece is played, so a read that went back
  // to the path would find the newer contents and fail the sample comparison.
  platform::WriteFile(path, Bundle::Pack({{"bgm_000.wav", "newer"}}));
  Bundle packed(files);
  const auto held = [](std::string_view kind) {
    std::vector<const SoundClip*> clips;
    SoundClip::ForEachLive([&](const SoundClip& clip) {
      if (clip.Name().starts_with(kind)) clips.push_back(&clip);
    });
    return clips;
  };
  const auto play_each = [&](std::string_view kind, int count, const auto& play) {
    // Nothing is stopped between ids, so a count of one also proves that the previous clip was let
    // go: at id 1 only the second piece may be alive. A failed ASSERT returns from this lambda
    // alone, and the test goes on.
    for (int id = 0; id < count; ++id) {
      play(id);
      const std::vector<const SoundClip*> clips = held(kind);
      ASSERT_EQ(clips.size(), 1u) << "with " << kind << id << " on";
      const auto original = packed.LoadSound(clips[0]->Name());
      ASSERT_TRUE(original);
      EXPECT_EQ(clips[0]->Samples(), original->Samples());
    }
  };
  // Each is read as it starts, off the game's thread.
  const auto read = [] {
    platform::ThreadPool::Shared().WaitUntilIdle();
    Step(2);
  };
  play_each("bgm_", static_cast<int>(Sound::BGM::NUM), [&](int id) {
    Sound::PlayBgm(id, true);
    read();
    EXPECT_TRUE(Sound::IsPlayBgm());
  });
  play_each("jingle_", static_cast<int>(Sound::JINGLE::NUM), [&](int id) {
    Sound::PlayJingle(id);
    read();
    // The last looping music still plays under the jingle, which makes two voices.
    EXPECT_EQ(Voices(), 2);
  });
  Sound::StopBgm();
  Sound::StopJingle();
  EXPECT_TRUE(held("bgm_").empty());
  EXPECT_TRUE(held("jingle_").empty());
}

// A change of music reads up to a megabyte from the disk and converts it: the frame that asks does neither. What
// played goes on until the piece is there, and a piece still being read when another, or a stop, is asked for never
// starts.
TEST_F(SoundTest, MusicAndJinglesAreReadOffTheGamesThread) {
  const std::string path = home_.Path() + "sound.kelopak";
  platform::WriteFile(path, Bundle::Pack(Bundle::ReadFolder(platform::GeneratedFolder() / "bundles/sound")));
  SetUpBundle(Bundle::Open(path));
  const auto playing = [this](const char* kind) {
    std::vector<std::string> names;
    for (const auto& player : sound->node()->GetAllInChildren<AudioPlayer>()) {
      if (player->IsPlaying() && player->clip && player->clip->Name().starts_with(kind))
        names.push_back(player->clip->Name());
    }
    return names;
  };
  // Every worker is kept busy, so that nothing can be read until they are let go.
  struct Held {
    std::mutex mutex;
    std::condition_variable changed;
    int busy = 0;
    bool let_go = false;
  };
  const auto hold_workers = [] {
    auto held = std::make_shared<Held>();
    for (int worker = 0; worker < 8; ++worker) {
      platform::ThreadPool::Shared().Run([held] {
        std::unique_lock lock(held->mutex);
        ++held->busy;
        held->changed.notify_all();
        held->changed.wait(lock, [&] { return held->let_go; });
      });
    }
    std::unique_lock lock(held->mutex);
    // Returns only once eight tasks run at the same moment, so a pool with fewer threads would
    // hang here. The 8 must match the loop above.
    held->changed.wait(lock, [&] { return held->busy == 8; });
    return held;
  };
  const auto let_go = [](const std::shared_ptr<Held>& held) {
    {
      // The lock has to be gone before the pool is waited for: workers need the mutex to leave
      // their wait, so holding it would deadlock.
      const std::lock_guard lock(held->mutex);
      held->let_go = true;
    }
    held->changed.notify_all();
    platform::ThreadPool::Shared().WaitUntilIdle();
    Step(2);
  };

  auto held = hold_workers();
  Sound::PlayBgm(1, true);
  EXPECT_TRUE(playing("bgm_").empty());
  // A piece still being read already counts as playing, though no player has it yet.
  EXPECT_TRUE(Sound::IsPlayBgm());
  let_go(held);
  EXPECT_EQ(playing("bgm_"), std::vector<std::string>{"bgm_001"});

  held = hold_workers();
  Sound::PlayBgm(2, true);
  Sound::PlayBgm(3, true);
  Sound::PlayJingle(0);
  EXPECT_EQ(playing("bgm_"), std::vector<std::string>{"bgm_001"});
  EXPECT_TRUE(playing("jingle_").empty());
  let_go(held);
  EXPECT_EQ(playing("bgm_"), std::vector<std::string>{"bgm_003"});
  EXPECT_EQ(playing("jingle_"), std::vector<std::string>{"jingle_000"});

  held = hold_workers();
  Sound::PlayBgm(4, true);
  Sound::PlayJingle(1);
  Sound::StopBgm();
  Sound::StopJingle();
  EXPECT_FALSE(Sound::IsPlayBgm());
  let_go(held);
  EXPECT_TRUE(playing("bgm_").empty());
  EXPECT_TRUE(playing("jingle_").empty());
  EXPECT_FALSE(Sound::IsPlayBgm());
}

TEST_F(SoundTest, EffectsOverlapUpToThePool) {
  SetUpBundle();
  for (int id = 0; id < 10; ++id) Sound::PlaySe(id);
  EXPECT_EQ(Voices(), 6);
  Sound::StopSe();
  Sound::PlayDecideSE();
  Sound::PlayDecideSE();
  Sound::PlaySe(5);
  Sound::StopSe(false);
  // Three voices were started and two are left, so StopSe(false) spares some effects that the
  // plain call would end.
  EXPECT_EQ(Voices(), 2);
}

TEST_F(SoundTest, TheSameTrackIsNotRestarted) {
  SetUpBundle();
  Sound::Play(Sound::BGM::ID_001, false);
  // Long enough for the unlooped track to end; asking for it again without a loop stays silent,
  // while asking with one starts it.
  PassSeconds(600);
  Sound::Play(Sound::BGM::ID_001, false);
  EXPECT_FALSE(Sound::IsPlayBgm());
  Sound::Play(Sound::BGM::ID_001, true);
  EXPECT_TRUE(Sound::IsPlayBgm());
}

TEST_F(SoundTest, JinglesObeyBothSwitches) {
  SetUpBundle();
  Sound::Play(Sound::BGM::ID_000, true);
  Sound::Play(Sound::JINGLE::ID_000);
  Sound::mEnableSe(false);
  Sound::PlayDecideSE();
  EXPECT_TRUE(Sound::IsPlayBgm());
  // Switching effects off silences the running jingle and the new decision sound, so the music is
  // the single voice.
  EXPECT_EQ(Voices(), 1);

  Sound::mEnableSe(true);
  Sound::mEnableBgm(false);
  Sound::Play(Sound::JINGLE::ID_000);
  // With effects back on, the music switch alone is enough to keep a jingle from sounding.
  EXPECT_EQ(Voices(), 0);
}

}  // namespace
