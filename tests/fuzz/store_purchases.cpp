// The purchases that the phone's store keeps on the device until they are used up, as the file that holds them reads
// after a crash or a damaged disk: the inventory lists what can be read of it, and using a purchase up keeps the rest.
// Nothing may escape but what is refused.

#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/device/device.h"
#include "platform/device/stand_in.h"
#include "platform/device/store.h"
#include "platform/scene/world.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {
namespace {

void TouchPurchase(const platform::Store::Purchase& purchase) {
  for (const std::string* text :
       {&purchase.order_id, &purchase.package_name, &purchase.product_id, &purchase.developer_payload,
        &purchase.purchase_token, &purchase.original_json, &purchase.signature}) {
    fuzz::Touch(*text);
  }
}

}  // namespace

std::map<std::string, std::string> Seeds() {
  return {
      {"held", R"([{"order_id":"KLO.1","package_name":"com.kelo.app","product_id":"com.kelo.coins.60",)"
               R"("purchase_time":1,"purchase_state":0,"developer_payload":"p","purchase_token":"t",)"
               R"("original_json":"{}","signature":"c2ln"}])"},
      {"two", R"([{"product_id":"com.kelo.coins.60","purchase_state":2},{"product_id":"com.kelo.promo.starter"}])"},
      {"damaged", R"([{"product_id":7},"x",null])"},
  };
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr int kMostFrames = 10;
  const std::string folder = platform::Device::Home() + "/Store";
  platform::CreateFolder(folder);
  platform::WriteFile(folder + "/purchases.json", std::string(fuzz::Bytes(data, size)));
  platform::StandIn::Reset();
  std::vector<platform::Store::Purchase> held = platform::Store::Held();
  for (const auto& purchase : held) fuzz::TouchPurchase(purchase);
  platform::Store::QueryInventory({"com.kelo.coins.60"},
                                  [](std::optional<platform::Store::Inventory> inventory, std::string) {
                                    if (inventory)
                                      for (const auto& purchase : inventory->purchases) fuzz::TouchPurchase(purchase);
                                  });
  if (!held.empty()) {
    platform::Store::Consume(held.front().product_id,
                             [](std::optional<platform::Store::Purchase> purchase, std::string) {
                               if (purchase) fuzz::TouchPurchase(*purchase);
                             });
  }
  for (int frame = 0; frame < kMostFrames; ++frame) platform::World::Step(1 / 30.f);
  // The next input's file is not overwritten by this one's consumption.
  platform::FileWriter::Shared().Finish();
  platform::World::Reset();
  return 0;
}
