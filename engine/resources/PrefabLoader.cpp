/*
 * Turns prefab and scene JSON into trees of game objects in two passes. Compile parses the text
 * and has Compiler fill an AuthoredFile with nodes that point into its parsed JSON, loading placed
 * prefabs on the way; the Build functions then walk those nodes through BuildNode and can do so
 * repeatedly from one file. Deferred references wait in a ReadContext until the tree is complete,
 * when RunDeferred resolves them. LoadPrefabFile joins both passes, and the shared State holds the
 * added keys, the stack of prefabs being loaded and the slot through which an inner load passes
 * its error out.
 */
#include "engine/resources/PrefabLoader.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

constexpr const char* kPrefabExtension = ".prefab.json";
// Objects nest no deeper than this below a file's top object: reading and building recurse per
// level, and no authored tree comes near it.
constexpr int kMaxDepth = 64;

struct State {
    // Compiled nodes keep pointers to the keys and readers in this map. std::map leaves entries in
    // place as others are added, but erasing one would leave those pointers dangling.
    std::map<std::string, ObjectKeyReader, std::less<>> objectKeys;
    std::vector<std::string> loading;    // prefabs being loaded, outermost first
    std::string* nestedError = nullptr;  // where a prefab placed by another reports its error
};

State& S() {
    // Never destroyed: registrations come from static initialisers of other files.
    static State& s = *new State;
    return s;
}

// Keys that ReadObject handles itself. A new one has to be listed here as well as read there, or
// files that use it are refused as having an unknown key.
bool IsBuiltinKey(std::string_view k) {
    return k == "name" || k == "active" || k == "transform" || k == "components" || k == "children" ||
           k == "prefab";
}

// "Enemies/Cat" gives "Cat"; a path without a slash comes back whole.
std::string LastPart(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Checks one file's JSON and looks up everything it names.
class Compiler {
public:
    explicit Compiler(AuthoredFile& file) : file_(file), ctx_(file.name) {}

    bool ReadScene(const Json& j) {
        if (!j.is_object()) return ctx_.Error("expected {\"roots\": [objects]}");
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "roots") {
                ReadContext::Scope s(ctx_, it.key());
                return ctx_.Error("unknown key '" + it.key() + "'");
            }
        auto roots = j.find("roots");
        // A scene without "roots" is valid and simply has no objects.
        if (roots == j.end()) return true;
        ReadContext::Scope s(ctx_, "roots");
        if (!roots->is_array()) return ctx_.Error("expected a list of objects");
        // Sized once before any root is read, because children store their parent's address and a
        // later resize would move the nodes.
        file_.roots.resize(roots->size());
        for (size_t i = 0; i < roots->size(); ++i) {
            ReadContext::Scope si(ctx_, i);
            file_.roots[i].index = i;
            if (!ReadObject((*roots)[i], file_.roots[i], nullptr)) return false;
        }
        return true;
    }

    bool ReadObject(const Json& j, AuthoredNode& n, const AuthoredNode* parent) {
        if (!j.is_object()) return ctx_.Error("expected an object");
        n.file = &file_;
        n.parent = parent;
        // A node at depth 64 is accepted, but a child of it is refused here before the recursion
        // goes further.
        if (parent && parent->depth >= kMaxDepth)
            return ctx_.Error("objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
        // Whether the object places a prefab has to be known before the key loop, since
        // "components" or "children" may come up before "prefab" does. All keys are checked before
        // any value is read.
        const bool instance = j.contains("prefab");
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (instance && (key == "components" || key == "children")) {
                ReadContext::Scope s(ctx_, key);
                return ctx_.Error("a placed prefab takes no '" + key + "', only overrides of its root");
            }
            if (!IsBuiltinKey(key) && !S().objectKeys.count(key)) {
                ReadContext::Scope s(ctx_, key);
                return ctx_.Error("unknown key '" + key + "'");
            }
        }

        if (auto it = j.find("name"); it != j.end()) {
            ReadContext::Scope s(ctx_, "name");
            if (!FieldCodec<std::string>::Read(*it, n.name, ctx_)) return false;
            n.hasName = true;
        }
        if (auto it = j.find("active"); it != j.end()) {
            ReadContext::Scope s(ctx_, "active");
            if (!FieldCodec<bool>::Read(*it, n.active, ctx_)) return false;
            n.hasActive = true;
        }
        if (auto it = j.find("transform"); it != j.end() && !ReadTransform(*it, n)) return false;
        if (auto it = j.find("prefab"); it != j.end()) {
            ReadContext::Scope s(ctx_, "prefab");
            if (!ReadInstance(*it, n)) return false;
        }
        // hasName stays false for a name chosen here, so BuildInstance can tell an override from a
        // default. A placed prefab takes the name of its file's root, a prefab's top object takes
        // the last part of its asset path, and other objects become "GameObject".
        if (!n.hasName) {
            if (n.instanceOf)
                n.name = n.instanceOf->roots[0].name;
            else if (!parent && !file_.sceneRoots && !file_.assetPath.empty())
                n.name = LastPart(file_.assetPath);
            else
                n.name = "GameObject";
        }
        // Needs the final name, and must be done before the children are read because they extend
        // it. In a scene, Panel under the root Canvas gets "Canvas/Panel"; in a prefab the root's
        // own path is empty, so the same child gets just "Panel".
        if (parent) {
            n.refPath = parent->refPath.empty() ? n.name : parent->refPath + "/" + n.name;
            n.depth = parent->depth + 1;
        } else {
            n.refPath = file_.sceneRoots ? n.name : std::string();
        }

        // Only pointers are stored: to the registered key and reader, and to the value inside the
        // file's JSON. The values are decoded anew by ApplyObjectKeys for each object built.
        auto& keys = S().objectKeys;
        for (auto it = j.begin(); it != j.end(); ++it)
            if (auto k = keys.find(it.key()); k != keys.end())
                n.keys.push_back({&k->first, &k->second, &*it});

        if (auto it = j.find("components"); it != j.end()) {
            ReadContext::Scope s(ctx_, "components");
            if (!it->is_array()) return ctx_.Error("expected a list of components");
            n.components.resize(it->size());
            for (size_t i = 0; i < it->size(); ++i) {
                ReadContext::Scope si(ctx_, i);
                if (!ReadComponent((*it)[i], n.components[i])) return false;
            }
        }
        if (auto it = j.find("children"); it != j.end()) {
            ReadContext::Scope s(ctx_, "children");
            if (!it->is_array()) return ctx_.Error("expected a list of objects");
            // Sized before recursing: built objects point at these nodes.
            n.children.resize(it->size());
            for (size_t i = 0; i < it->size(); ++i) {
                ReadContext::Scope si(ctx_, i);
                n.children[i].index = i;
                if (!ReadObject((*it)[i], n.children[i], &n)) return false;
            }
        }
        return true;
    }

    // The error line: this file's own, or that of a prefab it places.
    std::string error() const { return nested_.empty() ? ctx_.error() : nested_; }
    ReadContext& ctx() { return ctx_; }

private:
    bool ReadTransform(const Json& j, AuthoredNode& n) {
        ReadContext::Scope s(ctx_, "transform");
        if (!j.is_object()) return ctx_.Error("expected an object with position, rotation and scale");
        for (auto it = j.begin(); it != j.end(); ++it) {
            ReadContext::Scope k(ctx_, it.key());
            if (it.key() == "position") {
                if (!FieldCodec<Vector3>::Read(*it, n.position, ctx_)) return false;
                n.hasPosition = true;
            } else if (it.key() == "rotation") {
                if (!FieldCodec<Vector3>::Read(*it, n.rotation, ctx_)) return false;
                n.hasRotation = true;
            } else if (it.key() == "scale") {
                if (!FieldCodec<Vector3>::Read(*it, n.scale, ctx_)) return false;
                n.hasScale = true;
            } else {
                return ctx_.Error("unknown key '" + it.key() + "'");
            }
        }
        return true;
    }

    // Loads the prefab that a node places and keeps a share of its compiled file, so the node
    // stays usable even after Resources drops the Prefab asset.
    bool ReadInstance(const Json& j, AuthoredNode& n) {
        if (!j.is_string()) return ctx_.Error("expected a prefab path");
        const std::string path = j.get<std::string>();
        auto& s = S();
        // Catches prefabs that place each other. If A places B and B places A, loading A fails
        // with "A -> B -> A".
        if (std::find(s.loading.begin(), s.loading.end(), path) != s.loading.end()) {
            std::string chain;
            for (auto& p : s.loading) chain += p + " -> ";
            return ctx_.Error("prefab instance cycle: " + chain + path);
        }
        std::string innerError;
        // Offers innerError as the place for the inner load to report to. The previous slot is put
        // back right after the call, as this load may itself be nested in another.
        std::string* outer = std::exchange(s.nestedError, &innerError);
        Prefab* inner = Resources::TryLoad<Prefab>(path);
        s.nestedError = outer;
        if (!inner) {
            // LoadPrefabFile returns without writing an error when it finds no file, so an empty
            // innerError means the path leads nowhere and this file gets the blame. Otherwise the
            // inner line is kept.
            if (innerError.empty()) return ctx_.Error("no prefab '" + path + "'");
            nested_ = std::move(innerError);
            return false;
        }
        n.instanceOf = inner->file();
        return true;
    }

    // The type is resolved first because the other keys are checked against its fields. Values are
    // only located here, not decoded, so a value of the wrong kind shows up in BuildNode rather
    // than in this pass.
    bool ReadComponent(const Json& j, AuthoredNode::ComponentEntry& c) {
        if (!j.is_object()) return ctx_.Error("expected a component object");
        auto t = j.find("type");
        if (t == j.end()) return ctx_.Error("a component needs a type");
        {
            ReadContext::Scope s(ctx_, "type");
            if (!t->is_string()) return ctx_.Error("expected a type name");
            c.type = ComponentRegistry::Get().Find(t->get<std::string>());
            if (!c.type) return ctx_.Error("unknown component type '" + t->get<std::string>() + "'");
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "type") continue;
            const FieldDesc* f = c.type->FindField(it.key());
            if (!f) {
                ReadContext::Scope s(ctx_, it.key());
                return ctx_.Error(c.type->name + " has no field '" + it.key() + "'");
            }
            c.fields.push_back({f, &*it});
        }
        // Fields are set in the order the type lists them, whatever order the file has.
        const FieldDesc* first = c.type->fields.data();
        // Both pointers point into the type's field array, so their distance from its start is the
        // field's position. Fields at positions 2 and 0 in the file are therefore set as 0, then
        // 2.
        std::sort(c.fields.begin(), c.fields.end(),
                  [first](auto& a, auto& b) { return a.desc - first < b.desc - first; });
        return true;
    }

    AuthoredFile& file_;
    ReadContext ctx_;
    std::string nested_;
};

// A reader that failed without saying why still fails the load with a line.
bool Succeeded(ReadContext& ctx, bool ok) {
    if (!ok && !ctx.failed()) ctx.Error("invalid value");
    // A reader that returns true after recording an error counts as failed too.
    return ok && !ctx.failed();
}

std::unique_ptr<GameObject> BuildNode(const std::shared_ptr<const AuthoredFile>& file, const AuthoredNode& n,
                                      ReadContext& ctx);

// Transform values and added keys, for own objects and for the overrides of a placed prefab.
bool ApplyObjectKeys(GameObject& obj, const AuthoredNode& n, ReadContext& ctx) {
    // Only values present in the file are set, so a placed prefab keeps its own position, rotation
    // or scale wherever the placing node says nothing.
    Transform* t = obj.transform();
    if (n.hasPosition) t->SetLocalPosition(n.position);
    if (n.hasRotation) t->SetLocalEulerAngles(n.rotation);
    if (n.hasScale) t->SetLocalScale(n.scale);
    for (auto& k : n.keys) {
        ReadContext::Scope s(ctx, *k.key);
        if (!Succeeded(ctx, (*k.read)(obj, *k.value, ctx))) return false;
    }
    return true;
}

// The inner tree is built through BuildPrefab with a context of its own, so its references are
// resolved against its own root before any override is applied. References made by the overrides
// go into the caller's context instead and are resolved with the outer tree.
std::unique_ptr<GameObject> BuildInstance(const AuthoredNode& n, ReadContext& ctx) {
    std::string error;
    std::unique_ptr<GameObject> obj = PrefabLoader::BuildPrefab(n.instanceOf, error);
    if (!obj) {
        ctx.Error("the placed prefab failed: " + error);
        return nullptr;
    }
    if (n.hasName) obj->SetName(n.name);
    if (!ApplyObjectKeys(*obj, n, ctx)) return nullptr;
    return obj;
}

// Builds one node and everything below it, returning null on the first failure, which also
// destroys the part already built. For a placed prefab, the source recorded at the end replaces
// the one that the inner build gave the root, so a later BuildClone of that object repeats the
// overrides as well. Objects further inside keep pointing at the nodes of the inner file.
std::unique_ptr<GameObject> BuildNode(const std::shared_ptr<const AuthoredFile>& file, const AuthoredNode& n,
                                      ReadContext& ctx) {
    std::unique_ptr<GameObject> obj;
    if (n.instanceOf) {
        obj = BuildInstance(n, ctx);
        if (!obj) return nullptr;
    } else {
        obj = GameObject::CreateDetached(n.name);
        if (!ApplyObjectKeys(*obj, n, ctx)) return nullptr;
        if (!n.components.empty()) {
            ReadContext::Scope s(ctx, "components");
            for (size_t i = 0; i < n.components.size(); ++i) {
                const auto& entry = n.components[i];
                ReadContext::Scope si(ctx, i);
                // The component is attached before its fields are read, so readers work on one
                // that already belongs to the object.
                Component* c = obj->AddComponent(entry.type->make());
                for (const auto& f : entry.fields) {
                    ReadContext::Scope sf(ctx, f.desc->name);
                    if (!Succeeded(ctx, f.desc->read(*c, *f.value, ctx))) return nullptr;
                }
            }
        }
        if (!n.children.empty()) {
            ReadContext::Scope s(ctx, "children");
            for (size_t i = 0; i < n.children.size(); ++i) {
                ReadContext::Scope si(ctx, i);
                std::unique_ptr<GameObject> child = BuildNode(file, n.children[i], ctx);
                if (!child) return nullptr;
                obj->AddChild(std::move(child));
            }
        }
    }
    // Applied after components and children are in place, and only when the file has the key, so a
    // placed prefab otherwise keeps its own state.
    if (n.hasActive) obj->SetActive(n.active);
    // Shares the file's ownership without an allocation of its own.
    obj->SetAuthoredSource(std::shared_ptr<const AuthoredNode>(file, &n));
    return obj;
}

}  // namespace

// Walks up to the root, then writes the indices back from the top down. The first child of the
// second scene root gives "roots/1/children/0"; a prefab's root gives an empty string. There is no
// leading slash, because ReadContext::path adds it.
std::string AuthoredNode::Pointer() const {
    std::vector<const AuthoredNode*> chain;
    for (const AuthoredNode* n = this; n; n = n->parent) chain.push_back(n);
    std::string p;
    // The last entry in the chain is the root. Only a scene spells it out, and the loop below
    // starts just after it.
    if (file && file->sceneRoots) p = "roots/" + std::to_string(chain.back()->index);
    for (size_t i = chain.size() - 1; i-- > 0;)
        p += (p.empty() ? "children/" : "/children/") + std::to_string(chain[i]->index);
    return p;
}

void PrefabLoader::RegisterObjectKey(std::string key, ObjectKeyReader reader) {
    // ReadObject collects every registered key it meets, so a built-in name registered here would
    // be read twice.
    if (IsBuiltinKey(key)) {
        Log::Error("PrefabLoader: '" + key + "' is a key of every object");
        return;
    }
    // Registering a key again replaces the reader in the same map entry, so files that are already
    // compiled use the new one from their next build.
    S().objectKeys[std::move(key)] = std::move(reader);
}

std::shared_ptr<const AuthoredFile> PrefabLoader::Compile(std::string fileName, std::string assetPath,
                                                          std::string_view text, bool scene,
                                                          std::string& error) {
    // The nodes hold raw pointers to this object and into its JSON, so it is allocated once and
    // filled in place. Whoever keeps a node must also keep a share of the file.
    auto file = std::make_shared<AuthoredFile>();
    file->name = std::move(fileName);
    file->assetPath = std::move(assetPath);
    file->sceneRoots = scene;
    // Created after the name is set, because the constructor copies it into the context that
    // writes the error lines.
    Compiler c(*file);
    JsonTextError parseError;
    if (!ParseJsonText(text, file->json, &parseError)) {
        c.ctx().Error("not valid JSON: " + parseError.message + " (byte " + std::to_string(parseError.byte) +
                      ")");
        error = c.error();
        return nullptr;
    }
    bool ok;
    if (scene) {
        ok = c.ReadScene(file->json);
    } else {
        // A prefab is one object, so the whole document is read as its single root; BuildPrefab
        // and Prefab::root rely on it being there.
        file->roots.resize(1);
        ok = c.ReadObject(file->json, file->roots[0], nullptr);
    }
    if (!ok) {
        error = c.error();
        return nullptr;
    }
    return file;
}

std::shared_ptr<const AuthoredFile> PrefabLoader::LoadPrefabFile(const std::string& path) {
    auto& s = S();
    // A prefab placed by one being loaded hands its error to that one, which reports it.
    std::string* reportTo = std::exchange(s.nestedError, nullptr);
    std::string file = Resources::FindFile(path, {kPrefabExtension});
    if (file.empty()) return nullptr;  // Resources reports the missing path
    // Used in error lines only. Anything from '#' on is dropped, as FindFile does, so the name
    // matches the file that was read.
    std::string name = path.substr(0, path.find('#')) + kPrefabExtension;
    std::string error;
    std::shared_ptr<const AuthoredFile> result;
    bool ok = false;
    std::string text = Resources::ReadFile(file, &ok);
    if (!ok) {
        error = name + ": /: cannot be read";
    } else if (std::find(s.loading.begin(), s.loading.end(), path) != s.loading.end()) {
        // Asked for again while it loads, by a field that names it: stop rather than recurse.
        error = name + ": /: the prefab is needed while it is still loading";
    } else {
        // The path stays on the stack through the trial build as well as the compile, since field
        // readers run during the build and may ask for prefabs themselves. No return may come
        // between the push and the pop, or later loads would see this prefab as still loading.
        s.loading.push_back(path);
        result = Compile(name, path, text, false, error);
        // Built once here, so a prefab that loaded can always be instantiated.
        if (result && !BuildPrefab(result, error)) result = nullptr;
        s.loading.pop_back();
    }
    // The error goes either to the file that places this prefab or to the log, not to both, so one
    // failure gives one line.
    if (!result) {
        if (reportTo)
            *reportTo = error;
        else
            Log::Error(error);
    }
    return result;
}

// Uses a fresh context for each call, so paths in a prefab are looked up below its own root even
// when it sits deep inside another tree. If a reference fails after the tree is built, the whole
// tree is destroyed.
std::unique_ptr<GameObject> PrefabLoader::BuildPrefab(const std::shared_ptr<const AuthoredFile>& file,
                                                      std::string& error) {
    ReadContext ctx(file->name);
    std::unique_ptr<GameObject> root = BuildNode(file, file->roots[0], ctx);
    if (root) {
        ctx.SetPrefabRoot(root.get());
        if (!ctx.RunDeferred()) root.reset();
    }
    if (!root) error = ctx.error();
    return root;
}

// New roots are appended to the caller's vector, but a failure clears it entirely, so it should be
// empty on entry.
bool PrefabLoader::BuildScene(const std::shared_ptr<const AuthoredFile>& file,
                              std::vector<std::unique_ptr<GameObject>>& roots, std::string& error) {
    ReadContext ctx(file->name);
    std::vector<GameObject*> raw;
    bool ok = true;
    {
        ReadContext::Scope s(ctx, "roots");
        for (size_t i = 0; ok && i < file->roots.size(); ++i) {
            ReadContext::Scope si(ctx, i);
            roots.push_back(BuildNode(file, file->roots[i], ctx));
            ok = roots.back() != nullptr;
            // These pointers stay valid as the vector grows, because they refer to the objects and
            // not to the elements that own them. After a failed build a null is added, but then
            // the list is not used.
            raw.push_back(roots.back().get());
        }
    }
    if (ok) {
        // References are resolved only after the last root exists, so an object in the first root
        // can refer to one in the third.
        ctx.SetSceneRoots(std::move(raw));
        ok = ctx.RunDeferred();
    }
    if (!ok) {
        roots.clear();
        error = ctx.error();
    }
    return ok;
}

// Rebuilds from the authored node, so changes made to the original since it was built are not
// copied. An object made directly in code has no such node and is refused with an error.
std::unique_ptr<GameObject> PrefabLoader::BuildClone(const GameObject& original, std::string& error) {
    const std::shared_ptr<const AuthoredNode>& source = original.authoredSource();
    if (!source) {
        error = "Instantiate: '" + original.name() + "' was not built from a prefab or scene file";
        return nullptr;
    }
    const AuthoredNode& n = *source;
    // Shares ownership with the source node but points to its file, which stays alive as long as
    // the clone's objects refer to it.
    std::shared_ptr<const AuthoredFile> file(source, n.file);
    ReadContext ctx(file->name);
    // Starts error paths at the cloned node, so they read as they would for the whole file. An
    // empty pointer is not pushed, as it would add a stray slash.
    if (std::string pointer = n.Pointer(); !pointer.empty()) ctx.Push(pointer);
    std::unique_ptr<GameObject> clone = BuildNode(file, n, ctx);
    if (!clone) {
        error = ctx.error();
        return nullptr;
    }
    GameObject* copy = clone.get();
    // Paths are written from the file's root, but the clone covers only part of the tree. With the
    // node at "Canvas/Panel", the path "Canvas/Panel/Icon" becomes "Icon" below the copy.
    // "Canvas/Panel2" merely shares the opening letters; the check for a slash sends it to the
    // look-up outside the clone.
    ctx.SetResolver([&n, &original, copy](std::string_view path) -> GameObject* {
        if (path == ".") path = {};
        const std::string& own = n.refPath;
        if (own.empty()) return path.empty() ? copy : copy->Find(path);
        if (path == own) return copy;
        if (path.size() > own.size() && path.starts_with(own) && path[own.size()] == '/')
            return copy->Find(path.substr(own.size() + 1));
        // Outside the clone: the same object the original's file root reaches.
        const GameObject* root = &original;
        // Climbs as many parents as the node has in its own file, so an object from inside a
        // placed prefab stops at that prefab's root and not at the scene's. If the original has
        // since been moved and has too few parents, the reference does not resolve.
        for (int i = 0; i < n.depth; ++i)
            if (!(root = root->parent())) return nullptr;
        if (!n.file->sceneRoots) return path.empty() ? const_cast<GameObject*>(root) : root->Find(path);
        // A scene path begins with a root's name. If it is the root the node was authored under,
        // the rest is searched below the root just reached, even if that has been renamed;
        // otherwise the scene is asked.
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        if (std::string_view(own).substr(0, own.find('/')) == head)
            return slash == std::string_view::npos ? const_cast<GameObject*>(root)
                                                   : root->Find(path.substr(slash + 1));
        return root->scene() ? root->scene()->Find(std::string(path)) : nullptr;
    });
    if (!ctx.RunDeferred()) {
        error = ctx.error();
        return nullptr;
    }
    return clone;
}

}  // namespace engine
