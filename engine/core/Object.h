#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Base of everything that lives in a scene and can be destroyed. Each object holds a slot in a
// generation table; destroying an object bumps its slot's generation, which is how Ref<T> handles
// read as null at once while the memory itself is released at the end of the frame.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False from the moment Destroy is called.
    bool alive() const { return alive_; }
    uint64_t instanceId() const { return instanceId_; }
    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

    // Whether a (slot, generation) pair still names a live object.
    static bool IsLive(uint32_t slot, uint32_t generation) {
        return slot < generations_.size() && generations_[slot] == generation;
    }

protected:
    // Marks the object dead: handles go null, look-ups skip it. Only the owner frees it.
    void MarkDead();

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    uint64_t instanceId_ = 0;
    bool alive_ = true;

    static std::vector<uint32_t> generations_;
    static std::vector<uint32_t> freeSlots_;
    static uint64_t nextInstanceId_;
};

// Destroys a game object (with its children) or a component at the end of the frame.
void Destroy(Object* object);

}  // namespace engine
