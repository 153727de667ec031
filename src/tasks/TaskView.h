#pragma once

#include "core/records/TaskParam.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// What the row and the card of a task share: its three icons, its description and its progress.
class TaskView : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    void SetHidden() { Owner().SetActive(false); }
    /// Writes the description again, as after a change of language.
    void ResetTextValue(const TaskParam& task);

protected:
    /// Of the background of the progress.
    struct Opacity {
        float open, finished;
    };

    explicit TaskView(Opacity opacity) : opacity(opacity) {}

    void Show(const TaskParam& task);
    void ShowProgress(const TaskParam& task);

private:
    Opacity opacity;
    engine::Ref<engine::Image> actionImage, wpImage, weatherImage, backImage;
    engine::Ref<engine::Text> introText, numText;
};
