/*
 * Registers the material's fields and pattern names with reflection, and copies one material's
 * look onto another.
 */
#include "engine/graphics/Material.h"

#include "engine/Reflect.h"

TRACKSIDE_ENUM(trackside::engine::MaterialPattern, "None", "Checker", "Stripes", "Noise", "Terrain")

namespace trackside::engine {

TRACKSIDE_TYPE(Material, Asset) {
    t.Field("color", &Material::color);
    t.Field("pattern", &Material::pattern);
    t.Field("textureScale", &Material::textureScale);
    t.Field("textureOffset", &Material::textureOffset);
    t.Field("transparent", &Material::transparent);
}

// A look field added to the class needs a line here too, or copies keep the target's old value.
void Material::CopyFrom(const Material& other) {
    color = other.color;
    pattern = other.pattern;
    textureScale = other.textureScale;
    textureOffset = other.textureOffset;
    transparent = other.transparent;
}

}  // namespace trackside::engine
