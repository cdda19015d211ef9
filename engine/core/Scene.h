#pragma once
// Scene: a named set of root objects. The world holds the loaded scenes, the active
// one and the scene of objects that survive scene loads.

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::string& path() const { return path_; }
    void SetPath(std::string p) { path_ = std::move(p); }
    // False while the scene is being built in the background: its objects exist but
    // are not active and get no callbacks.
    bool isLoaded() const { return loaded_; }

    const std::vector<Transform*>& roots() const { return roots_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class World;
    friend class Transform;
    std::string name_;
    int buildIndex_;
    std::string path_;
    bool loaded_ = false;
    std::vector<Transform*> roots_;
};

}  // namespace engine
