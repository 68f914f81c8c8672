#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/Tweener/Tween.h"
#include "game/stage_ui/MiniWindowType.h"

namespace engine {
class GameObject;
}

// One line of the failure window's message stack. The kinds differ in what Init finds and what
// the line can do; the base only animates the window in.
class MiniWindow : public engine::Behaviour {
public:
    std::vector<engine::Ref<Tweener::Tween>> tweens;

    // A window of the kind from its template under parent, lower and upper offsets (0, y), at
    // scale 1 and Init()ed. Null, with one error line, when the template is missing or wrong.
    static MiniWindow* Create(MiniWindowKind kind, engine::GameObject* parent, float y);

    virtual void Init();
    virtual void SetString(std::string str) { (void)str; }
    virtual void SetAction(std::function<void()> action) { (void)action; }
    virtual void RefreshWindow() {}
    virtual void OpenWindow();

    // The first object of that name under the window, depth first: templates may nest the parts.
    engine::GameObject* FindPart(std::string_view name) const;
};
