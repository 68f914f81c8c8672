#pragma once
#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Children in a column from top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
    static void Describe(TypeBuilder<VerticalLayoutGroup>& t) { t.Inherits<LinearLayoutGroup>(); }
};

}  // namespace engine
