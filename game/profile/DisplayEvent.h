#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// A multicast callback: subscribers are called in subscription order. A callback subscribed twice
// is called twice, and unsubscribing removes its latest subscription.
template <class... Args>
class DisplayEvent {
public:
    using Callback = std::function<void(Args...)>;

    // A member function of target; (target, method) is the identity Unsubscribe matches. A target
    // that is a scene object is skipped once destroyed, so a panel that forgot to unsubscribe
    // before dying is never called.
    template <class T>
    void Subscribe(T* target, void (T::*method)(Args...)) {
        auto entry = std::make_shared<Entry>();
        entry->target = target;
        entry->same = &SameMethod<T>;
        entry->method = std::make_shared<Method<T>>(method);
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            engine::Ref<T> ref(target);
            entry->alive = [ref] { return static_cast<bool>(ref); };
        }
        entry->callback = [target, method](Args... args) { (target->*method)(args...); };
        entries_.push_back(std::move(entry));
    }
    template <class T>
    void Unsubscribe(T* target, void (T::*method)(Args...)) {
        const Method<T> key = method;
        RemoveLatest([&](const Entry& e) {
            return e.target == target && e.same == &SameMethod<T> && SameMethod<T>(e.method.get(), &key);
        });
    }

    // Any other callable, matched by a key the caller chooses (usually the subscriber itself).
    void Subscribe(const void* key, Callback callback) {
        auto entry = std::make_shared<Entry>();
        entry->target = key;
        entry->callback = std::move(callback);
        entries_.push_back(std::move(entry));
    }
    void Unsubscribe(const void* key) {
        RemoveLatest([&](const Entry& e) { return e.target == key && e.same == nullptr; });
    }

    // Calls the subscribers of the moment: one that subscribes or unsubscribes from a callback
    // takes effect from the next raise.
    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        const auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (!e->alive || e->alive()) e->callback(args...);
    }

    size_t count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    template <class T>
    using Method = void (T::*)(Args...);

    struct Entry {
        const void* target = nullptr;
        bool (*same)(const void*, const void*) = nullptr;  // null for keyed callables
        std::shared_ptr<const void> method;
        std::function<bool()> alive;  // empty: always
        Callback callback;
    };

    template <class T>
    static bool SameMethod(const void* a, const void* b) {
        return *static_cast<const Method<T>*>(a) == *static_cast<const Method<T>*>(b);
    }

    template <class Match>
    void RemoveLatest(Match match) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (match(**it)) {
                entries_.erase(std::next(it).base());
                return;
            }
    }

    std::vector<std::shared_ptr<const Entry>> entries_;
};
