#pragma once
// Image: a sprite (or plain colour without one) drawn over its rectangle, whole or
// filled part way: horizontally, vertically or around the centre (a 360° sweep).
//
// preserveAspect keeps the sprite's proportions, shrinking the drawn box inside the
// rectangle towards the pivot. SetNativeSize() sizes the rectangle to the sprite's pixels.

#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/Rect.h"

namespace engine {

class Image final : public Graphic {
    SL_COMPONENT(Image, Graphic)
public:
    Asset<Sprite> sprite;
    ImageType imageType = ImageType::Simple;  // "type" names the component in data
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void SetNativeSize();
    // The box the image is drawn in, in its rectangle's local space.
    Rect DrawnRect(const Rect& rect, Vector2 pivot) const;

    void DrawGraphic(const UiDrawContext& context) override;
};

}  // namespace engine
