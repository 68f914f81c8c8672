#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Behaviour;

// Behaviour::Invoke and InvokeRepeating: calls due at a scaled time, run once per frame after the
// routines, in the order they fall due (ties in the order they were asked for).
class DelayedCalls {
public:
    static void Add(Behaviour* owner, std::function<void()> call, float delay, float rate,
                    std::string_view name);
    static void Cancel(const Behaviour* owner, std::string_view name);
    static void CancelAll(Behaviour* owner);
    static bool IsPending(const Behaviour* owner, std::string_view name);
    static void Tick();
    static size_t pendingCount();
};

}  // namespace engine
