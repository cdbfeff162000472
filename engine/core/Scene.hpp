#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/SceneObject.hpp"

namespace engine {

/// A loaded scene: a name and a tree of objects under an invisible root. Destroying the scene destroys
/// its objects, their components and their running routines.
class Scene {
public:
    explicit Scene(std::string name);
    const std::string& Name() const { return name_; }
    SceneObject& Root() { return root_; }
    const SceneObject& Root() const { return root_; }
    /// A new top-level object of the scene.
    SceneObject& Create(std::string objectName);
    SceneObject& Add(std::unique_ptr<SceneObject> object) { return root_.AddChild(std::move(object)); }

private:
    std::string name_;
    SceneObject root_;
};

/// Builds a scene's objects and fills their components' fields.
using SceneBuilder = std::function<void(Scene&)>;
/// Builds a resource template: a detached object tree copied with Instantiate.
using TemplateBuilder = std::function<std::unique_ptr<SceneObject>()>;

/// Whether the files a scene needs are on hand: where they come later (the browser fetches each game's
/// pictures and clips when it first opens), a load waits while they are Coming, and is dropped when they
/// are Missing (they could not be fetched).
enum class SceneFiles { Here, Coming, Missing };

/// Scene names to their builders.
class SceneRegistry {
public:
    void Register(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }
    const SceneBuilder* Find(const std::string& name) const;

private:
    std::map<std::string, SceneBuilder> builders_;
};

/// Resource templates by name; each is built once, on first use.
class TemplateRegistry {
public:
    void Register(const std::string& name, TemplateBuilder builder);
    /// The template, or null for an unknown name.
    const SceneObject* Get(const std::string& name);

private:
    std::map<std::string, TemplateBuilder> builders_;
    std::map<std::string, std::unique_ptr<SceneObject>> built_;
};

}  // namespace engine
