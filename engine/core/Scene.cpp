/*
 * Holds a scene's object tree and looks up scene and template builders by name. A template is
 * built on the first Get and served from built_ afterwards.
 */
#include "engine/core/Scene.hpp"

namespace engine {

// root_ reads name_, so name_ must stay declared before it.
Scene::Scene(std::string name) : name_(std::move(name)), root_(name_) {}

SceneObject& Scene::Create(std::string objectName) {
    return root_.AddChild(std::make_unique<SceneObject>(std::move(objectName)));
}

const SceneBuilder* SceneRegistry::Find(const std::string& name) const {
    auto found = builders_.find(name);
    return found == builders_.end() ? nullptr : &found->second;
}

void TemplateRegistry::Register(const std::string& name, TemplateBuilder builder) {
    builders_[name] = std::move(builder);
    // Drops the tree of the replaced builder, so the next Get rebuilds; pointers to the old tree
    // end here.
    built_.erase(name);
}

const SceneObject* TemplateRegistry::Get(const std::string& name) {
    if (auto found = built_.find(name); found != built_.end()) return found->second.get();
    auto builder = builders_.find(name);
    if (builder == builders_.end()) return nullptr;
    return (built_[name] = builder->second()).get();
}

}  // namespace engine
