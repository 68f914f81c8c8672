#pragma once
#include <string>

namespace engine {

// Something loaded by resource path and kept in the resource cache.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& path() const { return path_; }  // resource path, without extension
    // The last part of the path ("Audio/button" -> "button"); for a sub-asset, its own name.
    const std::string& name() const { return name_; }
    void SetIdentity(std::string path, std::string name) {
        path_ = std::move(path);
        name_ = std::move(name);
    }

private:
    std::string path_;
    std::string name_;
};

}  // namespace engine
