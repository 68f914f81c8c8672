#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

// Assets by resource path: "UI/Fade/FadeCar" names a file under the resources folder with the
// extension its type's loader knows (prefabs *.prefab.json, text *.json/*.txt, sprites *.png, …).
// Loads are cached per type and path; a missing resource logs its path once and yields null.
class Resources {
public:
    // A loader reads the asset at a resource path or returns null (after logging why, if the file
    // exists but is broken). extensions lists the files it reads, for Exists and LoadAll.
    using Loader = std::function<std::unique_ptr<Asset>(const std::string& path)>;
    static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);
    template <class T, class F>
    static void RegisterLoader(std::vector<std::string> extensions, F loader) {
        RegisterLoader(typeid(T), std::move(extensions),
                       [loader](const std::string& path) -> std::unique_ptr<Asset> { return loader(path); });
    }

    template <class T>
    static T* Load(const std::string& path) {
        return dynamic_cast<T*>(Load(typeid(T), path, true));
    }
    // Same without the error line when nothing is there.
    template <class T>
    static T* TryLoad(const std::string& path) {
        return dynamic_cast<T*>(Load(typeid(T), path, false));
    }
    // Every asset of the type directly in a folder, in file-name order.
    template <class T>
    static std::vector<T*> LoadAll(const std::string& folder) {
        std::vector<T*> out;
        for (Asset* a : LoadAll(typeid(T), folder))
            if (auto* t = dynamic_cast<T*>(a)) out.push_back(t);
        return out;
    }
    template <class T>
    static bool Exists(const std::string& path) {
        return Exists(typeid(T), path);
    }

    // Puts an asset made at run time into the cache under a path.
    template <class T>
    static T* Add(const std::string& path, std::unique_ptr<T> asset) {
        return dynamic_cast<T*>(Add(typeid(T), path, std::move(asset)));
    }

    // The resources folder; defaults to the source tree's assets/Resources.
    static const std::string& root();
    static void SetRoot(std::string folder);
    // An installed program's resources: the folder at `relative` from the running program's own
    // folder, canonical, or "" when there is none (a program run from its build tree).
    static std::string InstalledRoot(const std::string& relative);
    // The file for a resource path with one of the extensions, or "" if there is none.
    static std::string FindFile(const std::string& path, const std::vector<std::string>& extensions);
    static std::string ReadFile(const std::string& file, bool* ok = nullptr);
    static void UnloadAll();

    static Asset* Load(std::type_index type, const std::string& path, bool reportMissing);
    static std::vector<Asset*> LoadAll(std::type_index type, const std::string& folder);
    static bool Exists(std::type_index type, const std::string& path);
    static Asset* Add(std::type_index type, const std::string& path, std::unique_ptr<Asset> asset);
};

}  // namespace engine
