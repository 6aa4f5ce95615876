/*
 * Makes avatars that need no server: it packs generated bundles into the cache, registers them in
 * a table built on the spot, and dresses footballers from two fixed tables of kits and looks.
 * InstallAvatarBundles has to run before SampleAvatar, which loads its textures from one of the
 * installed bundles and throws if it cannot. A look, a shirt number and a kit go in, and an avatar
 * description with its body texture comes out.
 */
#include "tests/stages/sample_avatars.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/game_state_manager.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_data.h"
#include "masterdata/asset_bundle_loader.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/resources.h"
#include "platform/render/texture.h"
#include "platform/scene/bundle.h"

namespace {

using platform::Bundle;
using platform::Format;

// The strings are the ends of texture names: `part` puts the kind in front, so shirt 01_00 becomes
// field_shirt_01_00. A keeper takes only `keeper` and `socks` from here; his pants are the same in
// each kit.
struct Kit {
  const char *shirt, *pants, *socks, *keeper;
  int number_design;
};

constexpr std::array<Kit, 6> kKits = {{{"01_00", "01_04", "01_00", "02_03", 0},
                                       {"02_01", "02_10", "02_01", "03_07", 0},
                                       {"04_04", "01_10", "01_04", "01_02", 1},
                                       {"07_03", "02_01", "01_04", "02_05", 1},
                                       {"06_06", "01_04", "02_06", "03_08", 2},
                                       {"03_02", "01_04", "02_02", "01_09", 0}}};

// skin, hair shape, hair colour, hair texture, face shape, whole face, nose, wrinkle, eye, eyebrow, mouth, beard, body,
// size
constexpr std::array<PersonAvatarInfomation, 12> kLooks = {{{1, 0, 2, 0, 1, 0, 0, 1, 0, 5, 0, 1, 0, 2},
                                                            {5, 1, 0, 2, 5, 0, 0, 0, 5, 1, 3, 3, 0, 1},
                                                            {0, 2, 4, 0, 0, 0, 0, 0, 2, 4, 1, 0, 0, 1},
                                                            {1, 3, 0, 0, 4, 0, 0, 0, 4, 3, 2, 0, 0, 0},
                                                            {4, 4, 0, 2, 3, 0, 0, 0, 1, 0, 5, 0, 0, 1},
                                                            {2, 5, 1, 1, 2, 0, 0, 1, 7, 0, 4, 1, 0, 1},
                                                            {2, 6, 0, 0, 1, 0, 0, 2, 0, 1, 0, 4, 0, 2},
                                                            {3, 7, 7, 0, 4, 0, 0, 0, 1, 3, 1, 5, 0, 0},
                                                            {0, 8, 5, 1, 3, 0, 0, 0, 3, 5, 1, 0, 0, 1},
                                                            {4, 9, 1, 2, 0, 0, 0, 0, 5, 2, 3, 2, 0, 1},
                                                            {1, 10, 3, 0, 2, 0, 0, 0, 6, 4, 4, 1, 0, 1},
                                                            {2, 11, 6, 0, 5, 0, 0, 3, 0, 1, 4, 0, 0, 1}}};

// Matches on prefixes, so a longer name such as stadium_x passes too.
bool IsAvatarBundle(const std::string& name) {
  for (const char* prefix :
       {"model_", "tex_", "motion_", "stadium", "avatartexture1", "emblem1", "animator_", "scout_prefab"}) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

}  // namespace

void InstallAvatarBundles() {
  // The three columns that get values go first and the table's others follow, so each row can stop
  // after its third field.
  std::string csv = "id,file_name,download_file_common";
  for (const std::string& column : AssetBundleDataManager::Instance()->Columns()) {
    if (column != "id" && column != "file_name" && column != "download_file_common") csv += "," + column;
  }
  // Ids count from 1, and skipped folders use none. A first bundle called model_a would give the
  // row 1,model_a,model_a_1. The order of a directory listing is unspecified, so a bundle's id may
  // differ between machines.
  int id = 0;
  for (const auto& folder : std::filesystem::directory_iterator(platform::GeneratedFolder() / "bundles")) {
    const std::string name = folder.path().filename();
    if (!IsAvatarBundle(name)) continue;
    platform::WriteFile(Utility::GetCachePath() + name + AssetBundleLoader::EXTENSION_SAVE,
                        Bundle::Pack(Bundle::ReadFolder(folder)));
    csv += Format("\n{0},{1},{1}_1", ++id, name);
  }
  if (!AssetBundleDataManager::Instance()->Setup(csv, 1)) {
    throw std::runtime_error(AssetBundleDataManager::Instance()->LastError());
  }
}

std::shared_ptr<PlayerAvatar::AvatarInfomation> SampleAvatar(int look, int number, int kit) {
  // Wraps round, as the looks do below: with six kits, kit 7 is row 1, and with twelve looks, look
  // 13 is row 1.
  const Kit& worn = kKits.at(kit % kKits.size());
  const bool keeper = number == 1 || number == 12;
  const auto textures = AssetBundleLoader::mInstance()->LoadAssetBundleFromLocal("avatartexture1");
  if (!textures) throw std::runtime_error("The kits are not installed");
  const auto part = [&](const std::string& kind, const std::string& id) {
    return textures->LoadTexture(kind + "_" + id);
  };
  // The shoes' last number is 3 plus the remainder of twice the look divided by 7, so it runs from
  // 03 to 09: look 4 gives 01_04. The glove texture goes in for field players too.
  const std::vector parts = {keeper ? part("pants", "01_05") : part("pants", worn.pants),
                             keeper ? part("keeper_shirt", worn.keeper) : part("field_shirt", worn.shirt),
                             part("socks", worn.socks), part("shoes", Format("01_{0:d2}", 3 + look * 2 % 7)),
                             part("keeper_glove", "01_07")};
  const auto player = std::make_shared<PlayerAvatarInfomation>();
  *player->person = kLooks.at(look % kLooks.size());
  player->uniform->player_type = keeper ? PlayerAvatarType::GoalKeeper : PlayerAvatarType::FieldPlayer;
  // This comes from the kit, not from `number`, which is stored on its own.
  player->uniform->number_id = worn.number_design;
  player->number = number;
  const auto info = std::make_shared<PlayerAvatar::AvatarInfomation>();
  info->SetInfomation(player, GameStateManager::AtlasBodyTex(parts));
  return info;
}
