#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Stamp.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

struct CameraPicture;

/// Looks along +z, pitched 45 degrees down, without perspective: screen x = x, screen y = 0.7071 (y + z), measured
/// from its object. So from (0, 14, -14) it has the origin in the middle of the view.
class Camera : public Component {
public:
    static constexpr float kUsualHalfHeight = 4.5f;

    /// The running camera that draws to the screen.
    static Ref<Camera> Main();

    Camera();
    ~Camera() override;

    void Bind(Fields& field) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Screen points are in canvas units.
    Vec2 WorldToScreen(Vec3 point) const;
    /// Where an object is drawn, so that a label over it does not tremble.
    Vec2 WorldToScreen(const Object& object) const;
    Ray ScreenToRay(Vec2 point) const;
    Vec3 ScreenToGround(Vec2 point) const;

    /// A texture camera: takes one new picture when the next frame is drawn. It keeps that until asked again.
    void RenderOnce(std::vector<Stamp> withStamps = {});

    // For drawing.
    View CurrentView() const;
    static void TakeRequestedPictures();
    /// Null before the first.
    const CameraPicture* LastPicture() const { return picture.get(); }

    /// The view shrinks as far as needed to keep within both; a texture camera heeds only the height.
    float halfHeight = kUsualHalfHeight;
    float maxHalfWidth = 9;
    Color clearColor = kBlack;
    /// When not zero it draws, without the night, into a texture of this many canvas units for a CameraImage to show.
    Vec2 textureSize{0};
    /// A texture camera may look straight down instead: screen y = z, so a map is not foreshortened.
    bool topDown = false;

private:
    bool HasTexture() const { return textureSize != Vec2(0); }
    void TakePicture();

    std::unique_ptr<CameraPicture> picture;
    std::vector<Stamp> stamps;  ///< For the next picture.
};

}  // namespace engine
