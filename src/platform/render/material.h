#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/fields.h"
#include "platform/base/math.h"

namespace platform {

class Texture;

// Every shader multiplies "_MainTex", "_Color" and the vertex colours.
//   Standard  Lit, plus "_EmissionMap" times "_EmissionColor".
//   SelfLit   Lit, with some light of its own. Its neutral "_Color" is mid grey.
//   FaceLook  SelfLit, with "_MainTex" shifted by the maps "_DistTexE" and "_DistTexM" (mid grey is no shift) times
//             "_DistRatioE" and "_DistRatioM".
//   Masked    Lit, turned to "_TargetColor" where "_MaskTex" is white and opaque.
//   Unlit
//   Tinted    Unlit, times "_TintColor".
//   Baked     Unlit while the light and the ambient add up to white or more; as they fade, it darkens with them, the
//             same everywhere (its shading is in its colours).
struct Shader {
  std::string_view name;
  std::string_view defines;
  bool lit;

  // Null for an unknown name.
  static const Shader* Find(std::string_view name);
};

// A shader with its properties. Renderers share materials until they ask for their own.
class Material {
 public:
  MEMBER_ENUM(Blend, Opaque, Alpha, Additive);
  static constexpr int kOpaqueOrder = 2000;
  static constexpr int kBlendedOrder = 3000;

  // Throws for an unknown shader.
  explicit Material(std::string_view shader_name = "Standard");

  // A shader's name and its settings: "Unlit _MainTex=Common/Glow _Color=gold/0.5 blend=additive two_sided=true".
  // Throws with the reason.
  static std::shared_ptr<Material> Parse(std::string_view text);
  // The ".material" file at that resource path, which holds such a text, shared by all callers. Null when there is
  // none.
  static std::shared_ptr<Material> Load(std::string_view path);
  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  const Shader& shader() const { return *shader_; }
  void SetShader(const Shader& shader) { shader_ = &shader; }

  // What was never set reads as no texture, zero, or white ("_EmissionColor": black).
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  Vec2 GetTextureOffset(std::string_view property) const;
  float GetFloat(std::string_view property) const;
  Color GetColor(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  void SetTextureOffset(std::string_view property, Vec2 offset);
  void SetFloat(std::string_view property, float value);
  void SetColor(std::string_view property, const Color& color);

  // Each texture that it draws with, once for each property that names it.
  template <class Visit>
  void ForEachTexture(Visit&& visit) const {
    for (const auto& entry : properties_) {
      if (entry.second.texture) visit(*entry.second.texture);
    }
  }

  std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& color) { SetColor("_Color", color); }

  int DrawOrder() const { return order.value_or(blend == Blend::Opaque ? kOpaqueOrder : kBlendedOrder); }

  std::string name;
  Blend blend = Blend::Opaque;
  // Lower is drawn first. Without one, it follows from the blend.
  std::optional<int> order;
  bool two_sided = false;
  bool fog = true;

 private:
  struct Property {
    std::shared_ptr<Texture> texture;
    Vec2 offset{0};
    float number = 0;
    std::optional<Color> color;
  };

  const Property& Read(std::string_view property) const;
  void ParseSetting(std::string_view key, std::string_view value);

  const Shader* shader_;
  std::map<std::string, Property, std::less<>> properties_;

  RECORD(Material, FIELDS(blend, order, two_sided, fog))
};

// Layouts separate the entries with ";". Each is a material's resource path, or its text.
struct MaterialList : std::vector<std::shared_ptr<Material>> {
  using vector::vector;
};

template <>
struct TextValue<MaterialList> {
  static MaterialList Parse(std::string_view text);
};

// One material, given as an entry of a list is; an empty text is none.
template <>
struct TextValue<std::shared_ptr<Material>> {
  static std::shared_ptr<Material> Parse(std::string_view text);
  static std::string Print(const std::shared_ptr<Material>& material) { return material ? material->name : ""; }
};

}  // namespace platform
