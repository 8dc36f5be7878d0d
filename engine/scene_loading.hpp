#pragma once
// Loading a scene by its asset path in the background. Whoever can build scenes provides a
// SceneLoader to the scene; the operation it returns reports when the new scene stands.
#include <memory>
#include <string>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
};

enum class LoadSceneMode { Single, Additive };  // Single replaces the open scenes

class SceneLoader {
public:
    virtual ~SceneLoader() = default;
    virtual std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& assetPath, LoadSceneMode mode) = 0;
};

}  // namespace engine
