/*
 * Gives each object a table slot and a generation number, so that a handle to a dead object can be
 * told from one to a later object in the same slot.
 */
#include "engine/core/Object.h"

namespace engine {

std::vector<uint32_t> Object::generations_;
std::vector<uint32_t> Object::freeSlots_;
uint64_t Object::nextInstanceId_ = 1;

Object::Object() : instanceId_(nextInstanceId_++) {
    if (!freeSlots_.empty()) {
        slot_ = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(generations_.size());
        generations_.push_back(0);
    }
    generation_ = generations_[slot_];
}

Object::~Object() {
    MarkDead();
    freeSlots_.push_back(slot_);
}

void Object::MarkDead() {
    if (!alive_) return;
    alive_ = false;
    // Destroy and the destructor both come here, but the alive check allows one bump per object.
    ++generations_[slot_];
}

}  // namespace engine
