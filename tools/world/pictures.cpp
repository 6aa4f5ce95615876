/*
 * Draws club emblems and assistants' portraits as SVG files and lists them as item rows whose
 * image cell holds the file's bare name. WriteEmblems combines an outline, a charge and a pair of
 * colours by taking the emblem's number modulo the length of each list, so the constant tables
 * decide the whole series. WriteAssistants fills one template per assistant and saves it as a full
 * picture and a square detail. Both use WriteSvg for the files and AddItem for the rows, and write
 * their table once, after the loop. EmblemColours is open to other code, so that a club can be
 * dressed to match its emblem.
 */
#include "platform/base/files.h"
#include "tools/world/world.h"

namespace world {
namespace {

// Indexed by Colour, so the inks have to stand in the order of its values.
constexpr const char* kInks[] = {"#D8343F", "#2563D9", "#1B9150", "#F5CF2E", "#F2F6FC", "#1C2029", "#7A3FC7",
                                 "#F07F22", "#2CC5C0", "#F078B0", "#1B2F6B", "#8793A5", "#D9A62E"};
// The first colour fills the ground, the second the charge on it. There are 11 pairs against 5
// outlines and 8 charges. As these numbers share no factor, the same drawing in the same colours
// comes back only after 5 * 8 * 11 = 440 emblems, but a name already after 40.
constexpr std::pair<Colour, Colour> kPairs[] = {{Red, White},    {Blue, White},      {Green, White}, {Navy, Gold},
                                                {Yellow, Black}, {Purple, White},    {Black, Gold},  {Orange, Navy},
                                                {White, Navy},   {Aquamarine, Navy}, {Blue, Yellow}};

// The path is SVG path data on a field of 64 by 64. The name is shown as it stands in English and
// is also what French() is given.
struct Drawing {
  const char* name;
  const char* path;
};

// Symmetric about x = 32. Only the right half is given, from top to bottom, so that it can be shaded by itself.
constexpr Drawing kOutlines[] = {{"Shield", "M32 3L56 10V32C56 47 44 57 32 62"},
                                 {"Roundel", "M32 4A28 28 0 0 1 32 60"},
                                 {"Banner", "M32 5H54V47L32 61"},
                                 {"Crest", "M32 2C39 8 48 9 57 7C53 20 64 46 32 62"},
                                 {"Hexagon", "M32 2L58 17V47L32 62"}};
// Charges are given whole and drawn once, without mirroring, so they may be lopsided like the
// bolt.
constexpr Drawing kCharges[] = {
    {"Star", "M32 16l4.5 10.5 11.5 1-8.7 7.5 2.7 11.3L32 40.3l-10 6 2.7-11.3-8.7-7.5 11.5-1z"},
    {"Crown", "M20 39l-3-17 9 7 6-11 6 11 9-7-3 17zM20 41h24v4H20z"},
    {"Bolt", "M37 14L21 35h9l-3 15 16-22h-9z"},
    {"Tower", "M21 17h5v4h4v-4h4v4h4v-4h5v10l-3 3 1 16h-6v-6a3 3 0 0 0-6 0v6h-6l1-16-3-3z"},
    {"Wave", "M17 24q7-7 15 0t15 0v6q-7 7-15 0t-15 0zM17 35q7-7 15 0t15 0v6q-7 7-15 0t-15 0z"},
    {"Pine", "M32 14l9 13h-4l9 14H34v7h-4v-7H18l9-14h-4z"},
    {"Wing", "M32 27l5-6 12-3-3 8-5 2 4 1-3 6-5 1-5 12-5-12-5-1-3-6 4-1-5-2-3-8 12 3z"},
    {"Peak", "M16 42l11-21 6 10 4-6 11 17z"}};

// The path comes without its extension, and the view is the SVG viewBox: left, top, width and
// height in the units of the body.
void WriteSvg(const std::string& path, int width, int height, std::string_view view, std::string_view body) {
  platform::WriteFile(
      path + ".svg",
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}">{}</svg>)", width,
                  height, view, body));
}

// The matrix maps x to 64 - x: a point at 56 lands at 8, and the seam at 32 stays put. The raw
// string is delimited by svg because its text contains a closing bracket followed by a quote,
// which would end a plain one.
std::string BothHalves(std::string_view half, std::string_view attributes) {
  return fmt::format(R"svg(<path d="{0}" {1}/><path d="{0}" {1} transform="matrix(-1 0 0 1 64 0)"/>)svg", half,
                     attributes);
}

struct Assistant {
  const char* name;
  const char* file;
  const char* description;
  const char *skin, *shade, *hair, *jacket, *eyes;
  // Path data, not a colour: the one shape that differs from portrait to portrait.
  const char* hair_behind;
};

constexpr Assistant kAssistants[] = {
    {"Mira", "mira", "Knows every fixture by heart.", "#F0C29E", "#D9A27C", "#5A3320", "#2B4C8C", "#4B2E1C",
     "M128 130C120 30 280 30 272 130C274 190 292 230 278 275C240 292 160 292 122 275C108 230 126 190 128 130z"},
    {"Noor", "noor", "Calm, precise, and never wrong about a transfer.", "#A9714B", "#8C5836", "#1B1618", "#1E7A57",
     "#24160F",
     "M130 135C112 28 288 28 270 135C270 165 258 180 250 185H150C142 180 130 165 130 135zM200 14a36 32 0 1 0 1 0z"},
    {"Elin", "elin", "A former winger who still reads the game like one.", "#F6D3B8", "#E0B193", "#D9A94E", "#7A3FC7",
     "#2F6FA8",
     "M128 130C120 30 280 30 272 130C278 170 280 200 264 222C236 230 164 230 136 222C120 200 122 170 128 130z"}};

// Head and upper body, in a picture of 400 by 600.
std::string Portrait(const Assistant& who) {
  // SVG paints in the order of the text, so the hair behind comes first, then neck, clothes,
  // tablet and hand, and the face before the fringe and eyes that lie on it. Arguments go by name
  // since several are used more than once. A literal brace in the drawing would have to be
  // doubled.
  return fmt::format(
      R"svg(<path fill="{hair}" d="{behind}"/>
<path fill="{shade}" d="M178 190h44v62l-22 34-22-34z"/>
<path fill="#F2F6FC" d="M176 238l24 42 24-42 22 16-10 200h-72l-10-200z"/>
<path fill="{jacket}" d="M168 246C140 262 104 262 94 300C82 350 76 420 74 470l44 8 12-70 6 62-14 130h156l-14-130 6-62 12 70 44-8C324 420 318 350 306 300C296 262 260 262 232 246L200 400z"/>
<path fill="#000" opacity=".2" d="M168 246l-22 46 18 10-10 16 46 82zM232 246l22 46-18 10 10 16-46 82zM130 408l2-78 8 140zM270 408l-2-78-8 140zM198 400h4v200h-4z"/>
<circle cx="211" cy="428" r="5" fill="#FFC53D"/><circle cx="211" cy="468" r="5" fill="#FFC53D"/>
<path fill="#2FD67B" d="M240 330l13-4 13 4v12q-2 11-13 15q-11-4-13-15z"/>
<path fill="{jacket}" d="M282 478l44-8-4 130h-38z"/>
<g transform="rotate(-10 140 470)"><rect x="84" y="388" width="116" height="152" rx="10" fill="#0A1424"/>
<rect x="93" y="398" width="98" height="132" rx="4" fill="#1F8A4C"/>
<g fill="none" stroke="#fff" stroke-width="2" opacity=".7"><path d="M100 405h84v118h-84zM100 464h84M122 405v18h40v-18M122 523v-18h40v18"/><circle cx="142" cy="464" r="13"/></g></g>
<path fill="{jacket}" d="M74 466c-4 44 14 78 66 80l4-38c-16-4-24-14-26-32z"/>
<path fill="{skin}" d="M140 510c16-8 34-12 46-6c8 10 4 26-8 34c-12 6-28 6-40 4z"/>
<ellipse cx="143" cy="148" rx="9" ry="14" fill="{shade}"/><ellipse cx="257" cy="148" rx="9" ry="14" fill="{shade}"/>
<path fill="{skin}" d="M144 120C144 60 256 60 256 120C258 170 236 214 200 218C164 214 142 170 144 120z"/>
<path fill="{hair}" d="M138 142C122 40 278 40 262 142C252 124 238 108 226 88C206 112 170 124 146 126z"/>
<g fill="#fff"><path d="M162 147q13-14 27 0q-13 10-27 0zM211 147q14-14 27 0q-14 10-27 0z"/></g>
<g fill="{eyes}"><circle cx="176" cy="146" r="6.5"/><circle cx="224" cy="146" r="6.5"/></g>
<g fill="#fff"><circle cx="178" cy="144" r="2"/><circle cx="226" cy="144" r="2"/></g>
<g fill="none" stroke-linecap="round" stroke-width="3"><path stroke="#2A1A14" d="M160 147q15-15 29-1M211 146q14-14 29 1"/>
<path stroke="{hair}" d="M162 130q13-7 26-2M212 128q13-5 26 2"/><path stroke="{shade}" d="M195 173q5 4 10 0"/></g>
<g fill="#FF7A7A" opacity=".22"><ellipse cx="166" cy="171" rx="11" ry="7"/><ellipse cx="234" cy="171" rx="11" ry="7"/></g>
<path fill="#B8464F" d="M183 187q17 4 34 0q-17 21-34 0z"/><path fill="#fff" d="M187 189q13 2 26 0q-13 9-26 0z"/>)svg",
      fmt::arg("hair", who.hair), fmt::arg("behind", who.hair_behind), fmt::arg("skin", who.skin),
      fmt::arg("shade", who.shade), fmt::arg("jacket", who.jacket), fmt::arg("eyes", who.eyes));
}

// `french_name` is the name in French; the French of the description is looked up.
Table& AddItem(Table& table, int id, int category, const std::string& name, const std::string& french_name,
               const std::string& description, std::string_view image) {
  table.NewRow()
      .Set("id", id)
      .Set("category", category)
      .Translated("name", name, french_name)
      .Translated("description", description, French(description))
      .Set("image", image);
  // The id serves as the sequence number too, so items are numbered in the order in which they are
  // added.
  return table.Set("assetbundle_no", 1).Set("rarity_id", 1).Set("max_stack", 1).Set("seq", id);
}

}  // namespace

// Wraps around the list: emblem 12 takes pair 12 % 11 = 1, white on blue.
std::pair<Colour, Colour> EmblemColours(int emblem) { return kPairs[emblem % std::size(kPairs)]; }

void WriteEmblems(const std::string& folder) {
  constexpr int kEmblemCategory = 6;
  Table table;
  for (int i = 0; i < kEmblems; ++i) {
    // Emblem 7, for example, is outline 7 % 5 = 2 with charge 7 % 8 = 7, the Peak Banner, in navy
    // on orange.
    const Drawing& outline = kOutlines[i % std::size(kOutlines)];
    const Drawing& charge = kCharges[i % std::size(kCharges)];
    const char* ground = kInks[EmblemColours(i).first];
    const char* ink = kInks[EmblemColours(i).second];
    const std::string image = fmt::format("emblem_{:02}", i + 1);
    // From bottom to top: a strip over the seam, where the two halves could show a hairline gap,
    // the ground, a shade on the right half, the border and the charge. The shade names no fill
    // and so takes SVG's default black. The border strokes open paths, which leaves no line down
    // the middle.
    WriteSvg(
        fmt::format("{}/bundles/emblem1/{}", folder, image), 192, 192, "-1 -1 66 66",
        fmt::format(R"(<rect x="31" y="5" width="2" height="54" fill="{}"/>)", ground) +
            BothHalves(outline.path, fmt::format(R"(fill="{}")", ground)) +
            fmt::format(R"(<path d="{}" opacity=".16"/>)", outline.path) +
            BothHalves(
                outline.path,
                R"(fill="none" stroke="#F2F6FC" stroke-width="3" stroke-linecap="round" stroke-linejoin="round")") +
            fmt::format(R"(<path d="{}" fill="{}"/>)", charge.path, ink));
    // The French name puts the outline before the charge, the reverse of the English.
    AddItem(table, kFirstEmblemItem + i, kEmblemCategory, fmt::format("{} {}", charge.name, outline.name),
            fmt::format("{} {}", French(outline.name), French(charge.name)), "A crest for your club.", image);
  }
  table.Write(folder, "items", "emblems");
}

void WriteAssistants(const std::string& folder) {
  constexpr int kAssistantCategory = 9;
  Table table;
  // Ids run on from here in the order of kAssistants, so a new assistant belongs at the end if the
  // others are to keep theirs.
  int id = 401;
  for (const Assistant& who : kAssistants) {
    // The first lessons need her before anything has been downloaded.
    for (const char* place : {"bundles/assistant1", "assets/Common/assistant1"}) {
      WriteSvg(fmt::format("{}/{}/{}", folder, place, who.file), 400, 600, "0 0 400 600", Portrait(who));
    }
    // The same drawing seen through a square window, x from 55 to 345 and y from 10 to 300, which
    // shows head and shoulders. The file name is the same as that of the full picture; only the
    // folder differs.
    WriteSvg(fmt::format("{}/bundles/item_assistant1/{}", folder, who.file), 160, 160, "55 10 290 290", Portrait(who));
    // A personal name is not translated, so it is given for both languages.
    AddItem(table, id++, kAssistantCategory, who.name, who.name, who.description, who.file);
  }
  table.Write(folder, "items", "assistants");
}

}  // namespace world
