#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/resources/Asset.h"

namespace engine {

// The contents of a "*.json" or "*.txt" resource: the data tables and other plain texts.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string data) : data_(std::move(data)) {}

    // The text, without a UTF-8 byte-order mark that editors may have written.
    std::string_view text() const;
    // The file's bytes as they are.
    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(data_.data()), data_.size()};
    }

private:
    std::string data_;
};

}  // namespace engine
