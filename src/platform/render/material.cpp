/*
 * Builds materials from short texts and keeps their properties by name. Parse takes the first word
 * as a shader or, failing that, as a resource path for Load, which itself calls Parse on the
 * file's text, so one material file can build on another. The remaining words go to ParseSetting,
 * which picks a field or a property type by the key. Getters go through Read, which never adds an
 * entry.
 */
#include "platform/render/material.h"

#include <sstream>
#include <stdexcept>

#include "platform/base/resources.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

// Materials hold plain pointers to these entries, which works because the table lives as long as
// the program.
constexpr Shader kShaders[] = {
    {"Standard", "#define EMISSION\n", true},
    {"SelfLit", "#define SELF_LIT\n", true},
    {"FaceLook", "#define SELF_LIT\n#define DISTORTION\n", true},
    {"Masked", "#define MASK\n", true},
    {"Unlit", "", false},
    {"Tinted", "", false},
    {"Baked", "", false},
};

template <class T>
T Parsed(std::string_view text) {
  T value{};
  ValueOf(value).Parse(text);
  return value;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
  for (const Shader& shader : kShaders) {
    if (shader.name == name) return &shader;
  }
  return nullptr;
}

Material::Material(std::string_view shader_name) : shader_(Shader::Find(shader_name)) {
  // Parse comes here after Load found no file either, hence both words in the message.
  if (!shader_) throw std::runtime_error("there is no shader or material \"" + std::string(shader_name) + "\"");
}

std::shared_ptr<Material> Material::Parse(std::string_view text) {
  std::istringstream words{std::string(text)};
  std::string word;
  words >> word;
  const auto base = Shader::Find(word) ? nullptr : Load(word);
  // The loaded material is shared, so settings are applied to a copy; otherwise they would change
  // it for all its users.
  const auto material = base ? base->Copy() : std::make_shared<Material>(word);
  while (words >> word) {
    // Only the first "=" splits, so a value may contain others, but no spaces.
    const size_t equals = word.find('=');
    if (equals == std::string::npos) throw std::runtime_error("expected name=value, not \"" + word + "\"");
    material->ParseSetting(word.substr(0, equals), word.substr(equals + 1));
  }
  return material;
}

void Material::ParseSetting(std::string_view key, std::string_view value) {
  // Fields come first, then the name decides the type, in this order: "_EmissionColor" is a
  // colour, "_DistTexE" and "_EmissionMap" are textures, and "_DistRatioE" is a number.
  if (const Field* field = RecordTypeOf<Material>().Find(key)) {
    ValueOf(*this)[*field].Parse(value);
  } else if (!key.starts_with('_')) {
    throw std::runtime_error("a material has no setting \"" + std::string(key) + "\"");
  } else if (key.ends_with("Color")) {
    SetColor(key, Parsed<Color>(value));
  } else if (key.find("Tex") != std::string_view::npos || key.ends_with("Map")) {
    SetTexture(key, Parsed<std::shared_ptr<Texture>>(value));
  } else {
    SetFloat(key, Parsed<float>(value));
  }
}

std::shared_ptr<Material> Material::Load(std::string_view path) {
  static std::map<std::string, std::shared_ptr<Material>, std::less<>> loaded;
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
  const auto text = Resources::Read(std::string(path) + ".material");
  // A miss is not remembered, so a later call looks for the file again.
  if (!text) return nullptr;
  const auto material = Parse(*text);
  // "Common/Glow" is named "Glow". Without a slash, rfind gives npos, which wraps to 0 when one is
  // added, and the whole path is the name.
  material->name = path.substr(path.rfind('/') + 1);
  return loaded[std::string(path)] = material;
}

const Material::Property& Material::Read(std::string_view property) const {
  static const Property unset;
  const auto found = properties_.find(property);
  return found == properties_.end() ? unset : found->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const { return Read(property).texture; }

Vec2 Material::GetTextureOffset(std::string_view property) const { return Read(property).offset; }

float Material::GetFloat(std::string_view property) const { return Read(property).number; }

Color Material::GetColor(std::string_view property) const {
  // A property that was given only a texture or a number still has no colour and reads as the
  // default.
  return Read(property).color.value_or(property == "_EmissionColor" ? Color::Black() : Color::White());
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  // Each setter touches one member of the entry, so a texture and its offset live side by side
  // under one name.
  properties_[std::string(property)].texture = std::move(texture);
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
  properties_[std::string(property)].offset = offset;
}

void Material::SetFloat(std::string_view property, float value) { properties_[std::string(property)].number = value; }

void Material::SetColor(std::string_view property, const Color& color) {
  properties_[std::string(property)].color = color;
}

MaterialList TextValue<MaterialList>::Parse(std::string_view text) {
  MaterialList materials;
  std::istringstream entries{std::string(text)};
  // A ";" at the very end adds no entry. An entry that is a path yields a copy of that material,
  // not the shared one.
  for (std::string entry; std::getline(entries, entry, ';');) materials.push_back(Material::Parse(entry));
  return materials;
}

std::shared_ptr<Material> TextValue<std::shared_ptr<Material>>::Parse(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\n");
  return first == std::string_view::npos ? nullptr : Material::Parse(text.substr(first));
}

}  // namespace platform
