#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// One comic of the lobby's comic list. A press opens the comic scene on top of the lobby, so the
// lobby stands as it was when the comic closes. While its cover is shown it is locked.
class BtnCut : public engine::Behaviour {
public:
    int cutID = 0;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> coverImg;

    void Init(int id);
    void BtnPush();
    void OpenCover();
    bool isCovered() const;

    static void Describe(engine::TypeBuilder<BtnCut>& t);

private:
    engine::AsyncOperation load_;
};
