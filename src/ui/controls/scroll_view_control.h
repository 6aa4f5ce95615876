#pragma once

#include <vector>

#include "platform/scene/component.h"

// On a vertical scroll view: places its items itself, knows the one at the centre, and can settle on a whole item.
class ScrollViewControl : public platform::Component {
 public:
  Ref<Node> AddObjectPrefab(const Ref<Node>& prefab);
  void AddObject(const Ref<Node>& object);
  void DeleteObject(const Ref<Node>& object);
  void ClearList();
  int Count() const { return static_cast<int>(objectList.size()); }
  Ref<Node> GetItemObject(int no) const { return no >= 0 && no < Count() ? objectList[no] : nullptr; }
  int GetCenterItemNo() const { return centerItemNo; }
  // How far it scrolls.
  float GetTotalHeight() const;

  void OnWake() override;
  void OnStep() override;
  void OnDestroy() override;

  int ContentsNum = 10;
  int eContetsColum = 1;
  Ref<Node> Content;
  Ref<Node> ContentsPrefab;
  bool AddHeaderFooter = false;  // Leaves one item's height free at both ends.
  bool ObjectSizeScroll = false;
  bool ScrollAreaAutoScale = false;
  float minVelocity = 0.02f;
  float minVelocitySizeScroll = 10;

 private:
  void Append(const Ref<Node>& object, float rows_down);
  float Margin() const { return AddHeaderFooter ? oneObjectHeight : 0; }
  float SnapTarget() const;
  void Resize(float height) const;
  void StepSnap();

  std::vector<Ref<Node>> objectList;
  int centerItemNo = 0;
  Ref<Node> centerItemObj;
  float oneObjectHeight = 0;
  bool sizeScrollFlg = false;
  float autoAddScroll = 0;
  int autoAddCnt = 0;

  COMPONENT(ScrollViewControl, FIELDS(Content),
            OPTIONAL(ContentsNum, eContetsColum, ContentsPrefab, AddHeaderFooter, ObjectSizeScroll, ScrollAreaAutoScale,
                     minVelocity, minVelocitySizeScroll))
};
