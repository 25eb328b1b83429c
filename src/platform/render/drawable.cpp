#include "render/drawable.h"

#include "engine/transform.h"

namespace render {

float Drawable::sortDepth() const { return transform().position().z; }

}  // namespace render
