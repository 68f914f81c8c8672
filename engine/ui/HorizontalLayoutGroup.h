#pragma once
#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Children in a row from left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
    static void Describe(TypeBuilder<HorizontalLayoutGroup>& t) { t.Inherits<LinearLayoutGroup>(); }
};

}  // namespace engine
