#pragma once
#include <memory>

#include "engine/resources/Asset.h"
#include "engine/resources/AuthoredFile.h"

namespace engine {

// A template object tree loaded from "<path>.prefab.json". A prefab that loaded has been built
// once already, so Instantiate on it cannot fail on its data.
class Prefab : public Asset {
public:
    explicit Prefab(std::shared_ptr<const AuthoredFile> file) : file_(std::move(file)) {}

    const std::shared_ptr<const AuthoredFile>& file() const { return file_; }
    const AuthoredNode& root() const { return file_->roots[0]; }

private:
    std::shared_ptr<const AuthoredFile> file_;
};

}  // namespace engine
