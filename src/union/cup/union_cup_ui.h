#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/game_common_manager.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"
#include "union/cup/union_cup_data_manager.h"

// Small helpers that the union cup's screens share.
namespace UnionCup::Ui {

inline std::string Text(std::string_view key) { return TextDataManager::Change(key); }

template <class... Args>
std::string Format(std::string_view key, const Args&... args) {
  return Utility::StringFormat(TextDataManager::Change(key), args...);
}

inline void Set(const Ref<platform::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

inline void Show(const Ref<Node>& node, bool show) {
  if (node) node->SetActive(show);
}

inline void Show(const Ref<platform::Text>& text, bool show) {
  if (text) text->node()->SetActive(show);
}

// "1st", "2nd", ...
inline std::string Ordinal(int rank) { return std::to_string(rank) + GameCommonManager::GetRankEndString(rank); }

// Lets the pictures under a node go: their textures are unloaded once nothing else holds them.
void ReleasePictures(const Ref<Node>& node);
// A union's emblem from its union item; the picture is hidden without one.
void SetUnionEmblem(const Ref<Node>& picture, int guild_item_id);
GameCommonManager::TexturePtr UnionEmblemPicture(int guild_item_id);

inline UnionCupDataManager& Cup() { return *UnionCupDataManager::GetInstance(); }
inline Messanger& Messenger() { return *UnionCupDataManager::GetInstance()->mMessanger; }

}  // namespace UnionCup::Ui
