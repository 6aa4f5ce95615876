/*
 * Builds the items table of shirts, shorts, socks, boots and gloves, and the JSON cells that dress
 * a team in them. WriteKits walks the racks, whose pieces take small consecutive ids, then adds
 * shirts, shorts and socks in every colour under ids computed from design and colour. AddPiece
 * turns each piece into one row with an English and a French name. FieldKit and KeeperKit work out
 * the same ids without looking at the table, so a change to the numbering has to be made on both
 * sides.
 */
#include <array>

#include "tools/world/world.h"

namespace world {
namespace {

constexpr int kKitCategory = 5;
// Indexed by Colour, like the French list below, so both must follow the order of that enum and
// have an entry for each of the kColours values that WriteKits runs through.
constexpr const char* kColourNames[] = {"Red",    "Blue", "Green", "Yellow", "White", "Black", "Purple",
                                        "Orange", "Aqua", "Pink",  "Navy",   "Grey",  "Gold"};
// In French a colour agrees with the garment: masculine, masculine plural and feminine plural.
constexpr std::array<const char*, 3> kFrenchColours[] = {{"rouge", "rouges", "rouges"},
                                                         {"bleu", "bleus", "bleues"},
                                                         {"vert", "verts", "vertes"},
                                                         {"jaune", "jaunes", "jaunes"},
                                                         {"blanc", "blancs", "blanches"},
                                                         {"noir", "noirs", "noires"},
                                                         {"violet", "violets", "violettes"},
                                                         {"orange", "orange", "orange"},
                                                         {"turquoise", "turquoise", "turquoise"},
                                                         {"rose", "roses", "roses"},
                                                         {"bleu marine", "bleu marine", "bleu marine"},
                                                         {"gris", "gris", "grises"},
                                                         {"doré", "dorés", "dorées"}};
// The values pick the form within an entry of kFrenchColours: green socks read index 2 and become
// "Chaussettes vertes", a green shirt reads index 0 and becomes "Maillot vert".
enum Agreement { Masculine, MasculinePlural, FemininePlural };

// Designs are numbered from 1, and design n reads entry n - 1 of both name lists, so the two lists
// need the same length and order.
struct Garment {
  const char* texture;
  // Has to be one of the five names that AddPiece loops over, or the row would hold 0 for every
  // garment.
  const char* column;
  int part;
  std::vector<const char*> designs;
  std::vector<const char*> french;
  Agreement agreement;
};

const Garment kShirt = {"field_shirt",
                        "shirt",
                        1,
                        {"Shirt", "Stripes", "Hoops", "Sash", "Halves", "Sleeves", "Band", "Pinstripes"},
                        {"Maillot", "Maillot rayé", "Maillot cerclé", "Maillot à écharpe", "Maillot bicolore",
                         "Maillot à manches", "Maillot à bande", "Maillot à fines rayures"},
                        Masculine};
const Garment kKeeperShirt = {"keeper_shirt",
                              "shirt",
                              1,
                              {"Keeper Shirt", "Keeper Chevron", "Keeper Panels"},
                              {"Maillot de gardien", "Maillot de gardien à chevrons", "Maillot de gardien à panneaux"},
                              Masculine};
const Garment kShorts = {"pants", "pants", 2, {"Shorts", "Trimmed Shorts"}, {"Short", "Short à liseré"}, Masculine};
const Garment kSocks = {"socks",       "socks", 3, {"Socks", "Banded Socks"}, {"Chaussettes", "Chaussettes à bandes"},
                        FemininePlural};
const Garment kBoots = {"shoes",       "shoes", 4, {"Boots", "Flash Boots"}, {"Chaussures", "Chaussures éclair"},
                        FemininePlural};
const Garment kGloves = {"keeper_glove",         "gloves",       5, {"Gloves", "Pro Gloves"},
                         {"Gants", "Gants pro"}, MasculinePlural};

// What a new club can choose from. The first of each is its home kit and the second the away kit.
struct Rack {
  // The pieces take ids upwards from here in list order, so a rack must fit in the gap before the
  // next one, and a piece put in the middle renumbers those after it. The ten shirts use 101 to
  // 110 and leave no room before the shorts at 111.
  int first_id;
  // Bound to one of the constants above, so that the outfield and keeper racks can share shorts,
  // socks, boots and gloves.
  const Garment& garment;
  bool keeper;
  std::vector<std::pair<int, Colour>> pieces;
};

const Rack kRacks[] = {
    {101,
     kShirt,
     false,
     {{1, Red},
      {1, Blue},
      {2, Green},
      {3, Navy},
      {4, Yellow},
      {5, Purple},
      {6, Black},
      {7, Orange},
      {8, Aquamarine},
      {1, White}}},
    {111, kShorts, false, {{2, White}, {2, Navy}, {2, Black}, {2, Red}, {2, Blue}, {2, Green}}},
    {121, kSocks, false, {{2, Red}, {2, Blue}, {2, White}, {2, Black}, {2, Green}, {2, Yellow}}},
    {131, kBoots, false, {{2, Black}, {2, White}, {2, Orange}}},
    {141, kGloves, false, {{1, Black}, {1, White}}},
    {161, kKeeperShirt, true, {{1, Yellow}, {2, Green}, {3, Orange}, {2, Grey}, {3, Pink}}},
    {171, kShorts, true, {{1, Black}, {1, Green}, {1, Orange}, {1, Yellow}}},
    {181, kSocks, true, {{1, Yellow}, {1, Green}, {1, Orange}, {1, Black}}},
    {191, kBoots, true, {{1, Black}, {1, White}}},
    {196, kGloves, true, {{2, White}, {2, Orange}}},
};

// A design has 20 ids, enough while colours stay below 20. Blue hoops, design 3 and colour 1, are
// 1000 + 60 + 1 = 1061. The eighth design ends below 1180, clear of the shorts at 1300.
int ShirtItem(int design, Colour colour) { return 1000 + design * 20 + colour; }
int ShortsItem(Colour colour) { return 1300 + colour; }
int SocksItem(Colour colour) { return 1400 + colour; }

// Each call sets the same columns in the same order, because the table's header comes from its
// first row. The id goes in before the first Translated, which copies the keys set so far into the
// French row.
void AddPiece(Table& table, int id, const Garment& garment, bool keeper, int design, Colour colour) {
  const std::string texture = fmt::format("{}_{:02}_{:02}", garment.texture, design, static_cast<int>(colour));
  // Judged by the colour alone, so pale shorts and boots get the flag as well as shirts.
  const bool pale = colour == Yellow || colour == White || colour == Aquamarine || colour == Pink || colour == Gold;
  table.NewRow().Set("id", id);
  table.Translated("name", fmt::format("{} {}", kColourNames[colour], garment.designs[design - 1]),
                   fmt::format("{} {}", garment.french[design - 1], kFrenchColours[colour][garment.agreement]));
  const std::string description = keeper ? "Kit for your goalkeepers." : "Kit for your outfield players.";
  table.Translated("description", description, French(description));
  table.Set("category", kKitCategory).Set("rarity_id", 1).Set("max_stack", 1).Set("seq", id);
  table.Set("image", texture).Set("assetbundle_no", 1).Set("texture_name", texture).Set("texture_assetbundle_no", 1);
  table.Set("avatar_part_type", garment.part)
      .Set("avatar_player_type", keeper ? 1 : 0)
      .Set("avatar_number_id", pale ? 1 : 0);
  // All five pairs of columns are written for each garment, with 0 in the four pairs that it does
  // not fill.
  for (const std::string_view column : {"shirt", "pants", "socks", "shoes", "gloves"}) {
    table.Set(fmt::format("avatar_{}_id", column), column == garment.column ? design : 0);
    table.Set(fmt::format("avatar_{}_color_id", column), column == garment.column ? static_cast<int>(colour) : 0);
  }
}

std::string KitCell(int shirt, int shorts, int socks, int boots, int gloves) {
  // Doubled braces are fmt's escape for a literal one. The ids are plain ints, so two swapped
  // arguments would compile and put items in the wrong slots.
  return fmt::format(
      R"({{"shirt_item_id":{},"pants_item_id":{},"socks_item_id":{},"shoes_item_id":{},"gloves_item_id":{}}})", shirt,
      shorts, socks, boots, gloves);
}

}  // namespace

// Plain red is a new club's own shirt: the same item tells the game that the two kits clash.
std::string FieldKit(int shirt_design, Colour shirt, Colour shorts) {
  // The design is not read for red. FieldKit(3, Blue, White) gives shirt 1061, shorts 1304 and
  // socks 1401, as the socks take the shirt's colour.
  return KitCell(shirt == Red ? 101 : ShirtItem(shirt_design, shirt), ShortsItem(shorts), SocksItem(shirt), 131, 141);
}

// The choice counts from 0 and moves along three racks together, so it must stay within the
// shorter ones, which have four pieces. Choice 2 gives 163, 173 and 183, all orange.
std::string KeeperKit(int choice) { return KitCell(161 + choice, 171 + choice, 181 + choice, 191, 196); }

void WriteKits(const std::string& folder) {
  Table table;
  for (const Rack& rack : kRacks) {
    int id = rack.first_id;
    for (const auto& [design, colour] : rack.pieces) AddPiece(table, id++, rack.garment, rack.keeper, design, colour);
  }
  for (int index = 0; index < kColours; ++index) {
    const auto colour = static_cast<Colour>(index);
    // This repeats looks that the racks hold, under other ids: plain red is both item 101 and item
    // 1020.
    for (int design = 1; design <= std::ssize(kShirt.designs); ++design)
      AddPiece(table, ShirtItem(design, colour), kShirt, false, design, colour);
    // Shorts and socks come here in their second design alone, which is why their ids have no part
    // for the design.
    AddPiece(table, ShortsItem(colour), kShorts, false, 2, colour);
    AddPiece(table, SocksItem(colour), kSocks, false, 2, colour);
  }
  table.Write(folder, "items", "kits");
}

}  // namespace world
