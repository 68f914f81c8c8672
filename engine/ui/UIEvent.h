#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Listeners of a widget event (a button's click, a toggle's change), called in the order added.
// Listeners may add or remove listeners while it fires; changes count from the next call.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // The id removes the listener again.
    int AddListener(Listener listener) {
        int id = nextId_++;
        listeners_.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void RemoveListener(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->id == id) {
                listeners_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        if (listeners_.empty()) return;
        auto snapshot = listeners_;  // shared callables: a listener may clear the list it runs from
        for (auto& l : snapshot)
            if (*l.fn) (*l.fn)(args...);
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
