/*
 * Holds the pending calls of behaviours and runs those that are due. Add stores an entry, the
 * cancel methods only mark it, and Tick runs the due ones and then erases what is marked. The
 * owner's invokeCount_ follows its uncancelled entries, so CancelAll and IsPending can return
 * without a search when it is zero.
 */
#include "engine/time/DelayedCalls.h"

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// A delay of 0.1f is about 0.1000000015 as a double, so a frame at 0.1 would just miss it; the
// slack lets the call run in that frame.
constexpr double kTimeSlack = 1e-7;

struct Call {
    Behaviour* owner;
    std::function<void()> fn;
    double due;
    float rate;  // <= 0: once
    std::string name;
    unsigned long long order;
    bool cancelled = false;
};

struct State {
    std::vector<Call> calls;
    unsigned long long nextOrder = 0;
    bool hooked = false;
};

State& S() {
    // Never destroyed: objects torn down at exit still reach it.
    static State& s = *new State;
    if (!s.hooked) {
        s.hooked = true;
        World::AddResetHook([] { S().calls.clear(); });
    }
    return s;
}

}  // namespace

void DelayedCalls::Add(Behaviour* owner, std::function<void()> call, float delay, float rate,
                       std::string_view name) {
    auto& s = S();
    // A negative delay counts as zero.
    s.calls.push_back({owner, std::move(call), Time::timeAsDouble() + std::max(0.0f, delay), rate,
                       std::string(name), s.nextOrder++});
    ++owner->invokeCount_;
}

void DelayedCalls::Cancel(const Behaviour* owner, std::string_view name) {
    for (auto& c : S().calls)
        if (!c.cancelled && c.owner == owner && c.name == name) {
            c.cancelled = true;
            --c.owner->invokeCount_;
        }
}

void DelayedCalls::CancelAll(Behaviour* owner) {
    if (!owner || owner->invokeCount_ == 0) return;
    for (auto& c : S().calls)
        if (!c.cancelled && c.owner == owner) c.cancelled = true;
    owner->invokeCount_ = 0;
}

bool DelayedCalls::IsPending(const Behaviour* owner, std::string_view name) {
    if (owner->invokeCount_ == 0) return false;
    for (auto& c : S().calls)
        if (!c.cancelled && c.owner == owner && c.name == name) return true;
    return false;
}

void DelayedCalls::Tick() {
    auto& s = S();
    const double now = Time::timeAsDouble() + kTimeSlack;
    // Due calls of this pass, by due time then order; calls added while running wait for the next pass.
    std::vector<std::pair<double, unsigned long long>> due;
    for (auto& c : s.calls)
        if (!c.cancelled && c.due <= now) due.emplace_back(c.due, c.order);
    if (!due.empty()) {
        // Pairs compare by due time, then order: (2.0, 5), (1.5, 9), (2.0, 3) run as 9, 3, 5.
        std::sort(due.begin(), due.end());
        for (auto& [when, order] : due) {
            auto it =
                std::find_if(s.calls.begin(), s.calls.end(), [o = order](auto& c) { return c.order == o; });
            // An earlier call in this pass may have cancelled this one or, through a world reset,
            // emptied the list.
            if (it == s.calls.end() || it->cancelled) continue;
            Behaviour* owner = it->owner;
            if (!owner->alive() || !owner->gameObject()->activeInHierarchy()) {
                // Dropped, not postponed: a repeating call whose owner is inactive when it falls
                // due does not come back on reactivation.
                it->cancelled = true;
                --owner->invokeCount_;
                continue;
            }
            std::function<void()> fn = it->fn;  // the vector may grow while it runs
            // Rescheduled or retired before it runs, so fn can cancel its own repeats. The rate is
            // added to due, not to now: a call due at 1.0 with rate 0.5 that runs at 2.1 is next
            // due at 1.5, so late repeats catch up one per pass.
            if (it->rate > 0) {
                it->due += it->rate;
            } else {
                it->cancelled = true;
                --owner->invokeCount_;
            }
            fn();
        }
    }
    s.calls.erase(std::remove_if(s.calls.begin(), s.calls.end(), [](auto& c) { return c.cancelled; }),
                  s.calls.end());
}

size_t DelayedCalls::pendingCount() {
    size_t n = 0;
    for (auto& c : S().calls)
        if (!c.cancelled) ++n;
    return n;
}

}  // namespace engine
