#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace platform {
struct Sprite;
}

// Greys out the graphics beneath its node while it is locked, and lets the ground show through them. The colours here
// are tints: they multiply what the theme gave a graphic, so white is its ordinary look, a label stays readable, and
// code may recolour it while it is locked.
class LockBase : public platform::Component {
 public:
  bool mLocked() const { return m_locked; }
  void mLocked(bool locked);
  // Gives the element a new unlocked tint. The children take it at once.
  virtual void InitColor(const Color& color);

  void OnWake() override { InitOnce(); }
  void OnLateStep() override;
  void OnDestroy() override { mLocked(false); }

  Color eLockedColor = Color::FromBytes(125, 125, 125, 150);
  std::vector<Ref<Node>> eExclusionObjectList;

 protected:
  void InitOnce();
  virtual void Init();
  virtual void Locked(bool _lock);
  void Paint(const Ref<platform::Graphic>& graphic, bool _lock);
  // Switches the node's control off or on, if it has one.
  void LockControl(bool _lock) const;

 private:
  bool m_locked = false;
  bool m_isInit = false;
  Color m_baseColor;
  std::vector<Ref<platform::Graphic>> m_children;
  std::vector<Ref<platform::Graphic>> m_greyed;

  COMPONENT(LockBase, OPTIONAL(eLockedColor, eExclusionObjectList))
};

// Also greys its own image, and may swap its picture.
class LockImage : public LockBase {
 public:
  std::shared_ptr<platform::Sprite> eSprite;

 protected:
  void Init() override;
  void Locked(bool _lock) override;

 private:
  Ref<platform::Image> m_img;
  std::shared_ptr<platform::Sprite> m_baseSprite;

  COMPONENT(LockImage, OPTIONAL(eSprite))
};

class LockButton : public LockImage {
 protected:
  void Locked(bool _lock) override;

  COMPONENT(LockButton)
};

class LockRawImage : public LockBase {
 public:
  std::shared_ptr<platform::Texture> eTexture;

 protected:
  void Init() override;
  void Locked(bool _lock) override;

 private:
  Ref<platform::RawImage> m_img;
  std::shared_ptr<platform::Texture> m_baseTexture;

  COMPONENT(LockRawImage, OPTIONAL(eTexture))
};

class LockToggle : public LockBase {
 public:
  // Applies the state again, after other code has changed the toggle.
  void Reset();

 protected:
  void Locked(bool _lock) override;

  COMPONENT(LockToggle)
};

// Keeps touches from everything beneath its node, and leaves the look alone.
class LockCanvas : public platform::Component {
 public:
  bool mLocked() const { return m_locked; }
  void mLocked(bool locked);

  void OnWake() override { Init(); }
  void OnDestroy() override;

 protected:
  virtual void Init();
  virtual void Locked(bool _lock);

 private:
  bool m_locked = false;
  Ref<platform::CanvasGroup> m_group;
  bool m_is_create = false;
  bool m_backup_block_raycast = true;

  COMPONENT(LockCanvas)
};
