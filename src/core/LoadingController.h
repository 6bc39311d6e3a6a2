#pragma once
// The loading screen's behaviour: replaces the current scene by the named one, asynchronously.
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace brivex {

struct SceneLoadOperation;

class LoadingController : public Component {
public:
    void Load(const std::string& scene);
    const std::string& scene() const { return _sceneToLoad; }

private:
    Routine LoadingScene(std::string scene);
    std::string _sceneToLoad;
    std::shared_ptr<SceneLoadOperation> _loadOperation;
};

} // namespace brivex
