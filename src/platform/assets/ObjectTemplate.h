#pragma once
// An object template (prefab): a C++ builder registered under an address and labels, which
// creates the object, its children and components as a scene editor would have saved them.
#include <functional>
#include <string>
#include <vector>

namespace brivex {

class GameObject;
class Transform;
class World;

struct ObjectTemplate {
    using Builder = std::function<GameObject*(World&, Transform* parent)>;
    std::string address;
    std::string name; // the address: a template is found in a loaded set by it
    std::vector<std::string> labels;
    Builder builder;

    // Builds the object under parent (nullptr: a root object of the current scene).
    GameObject* Instantiate(World& world, Transform* parent = nullptr) const;
};

// Builds the template in the current world.
GameObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);

} // namespace brivex
