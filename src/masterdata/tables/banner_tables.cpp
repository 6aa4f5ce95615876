/*
 * Prepares banner and advertising rows for the screens. A top banner gets its final text and, for
 * a footballer, its uniform once in AfterSetup, while icons, demo kits and ticker texts are worked
 * out on request. The demo kit method writes into an object the caller passes in, and the ticker
 * method appends to the caller's lists.
 */
#include "masterdata/tables/banner_tables.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/tables/table_support.h"

REGISTER_TABLE(TopBannerDataManager, .name = "top_banners", .per_region = true, .per_language = true);
REGISTER_TABLE(BannerTypesDataManager, .name = "banner_types");
REGISTER_TABLE(AdvertiseDemoDataManager, .name = "advertise_demos", .per_region = true);
REGISTER_TABLE(AdvertiseTextDataManager, .name = "advertise_texts", .per_region = true, .per_language = true);

void TopBannerData::AfterSetup() {
  text = DataBase::WithLineBreaks(text);
  // Other types leave here with mUniform still null, so a reader must test it first.
  if (display_type != DisplayType::FOOTBALLER) return;
  mUniform = std::make_shared<UniformAvatarInfomation>();
  mUniform->SetItem({{shirt, pants, socks, shoes, gloves}});
}

std::shared_ptr<platform::Texture> BannerTypesData::LoadIcon() const {
  return DataBase::LoadPicture(BANNER_FILENAME, assetbundle_no, file_name);
}

void AdvertiseDemoData::SettingFootballsers(std::string_view cell, std::vector<Footballers>& list) {
  DataBase::ReadList(cell, list);
}

void AdvertiseDemoDataManager::SettingUniformAvatarInfomation(const std::shared_ptr<UniformAvatarInfomation>& uniform,
                                                              const Footballers& footballers, PlayerAvatarType type) {
  if (!uniform) return;
  // Building a fresh kit drops what the old uniform held except number_id, which has to be copied
  // before the final assignment overwrites it. Everyone who shares the pointer sees the new kit.
  UniformAvatarInfomation kit(type);
  kit.SetItem({{footballers.shirt_item_id, footballers.pants_item_id, footballers.socks_item_id,
                footballers.shoes_item_id, footballers.gloves_item_id}});
  kit.shoes_color_id = DataBase::kDefaultKitColor;
  kit.number_id = uniform->number_id;
  *uniform = kit;
}

void AdvertiseTextDataManager::GetMessageDataList(int division_id, std::vector<std::string>& str_random_list,
                                                  std::vector<std::string>& str_order_list) {
  for (const Row& row : AllData()) {
    if (!DataBase::IsOffered(*row, division_id) || !DataBase::IsRunning(*row)) continue;
    (row->seq == 0 ? str_random_list : str_order_list).push_back(row->text);
  }
}
