#pragma once

#include "engine/ui/Controls.h"

namespace engine {

/// The enabled interface components of one object, found in one pass and without a dynamic cast. Use it at once;
/// never store it.
struct Parts {
    explicit Parts(const Object& object);

    Widget* widget = nullptr;
    Canvas* canvas = nullptr;
    Group* group = nullptr;
    Mask* mask = nullptr;
    WorldAnchor* worldAnchor = nullptr;
    Text* text = nullptr;
    Graphic* picture = nullptr;  ///< Any graphic but a text, which is drawn over it.
    Button* button = nullptr;
    InputField* inputField = nullptr;
    ScrollView* scrollView = nullptr;
    Stack* stack = nullptr;
    bool handlesPointer = false;
    bool hasDisabledCanvas = false;
};

}  // namespace engine
