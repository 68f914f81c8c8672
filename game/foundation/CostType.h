#pragma once

// The currency a cost is paid in.
enum class CostType : int { Default = 0, CatJelly = 1, Catnip = 2, Bell = 3 };
