// Small awaitable helpers of the package, and the start of loading a scene group's last scene.
#include <stdexcept>

#include "engine/scene_loading.hpp"
#include "persistence/vaultize.hpp"

namespace persistence {

// Checks once per frame and returns the same operation. The pointer is taken by value, so the
// coroutine shares ownership while it is suspended.
Task<std::shared_ptr<engine::AsyncOperation>> Vaultize::WaitUntilDone(std::shared_ptr<engine::AsyncOperation> operation) {
    if (!operation) throw std::invalid_argument("WaitUntilDone was given no operation");
    while (!operation->isDone()) co_await NextFrame();
    co_return operation;
}

Task<std::any> InvokeAsync(const MethodHandle& method, void* target, const std::vector<std::any>& arguments) {
    std::any result = method(target, arguments);
    if (!result.has_value()) throw std::runtime_error("InvokeAsync: the method returned no task to wait for");
    // Task<> has no value to pass on, so it gets its own message instead of the bare cast error
    // below.
    if (result.type() == typeid(Task<>)) throw std::runtime_error("InvokeAsync: the method's task has no result");
    // Any other kind of result throws std::bad_any_cast, the invalid cast.
    Task<std::any> task = std::any_cast<Task<std::any>>(std::move(result));
    co_return co_await task;
}

std::shared_ptr<engine::AsyncOperation> Vaultize::LoadSceneGroup(const std::string& sceneGroupName, std::string& lastSavedScenePath,
                                                                 engine::LoadSceneMode mode) {
    auto* loader = scene_.TryGet<engine::SceneLoader>();
    if (!loader) throw SerializationError("no scene loader is provided, so no scene can be loaded");
    // The path is handed out before loading starts, so the caller has it while the returned
    // operation is still running. Without a loader the function throws earlier and leaves the
    // caller's string unchanged.
    lastSavedScenePath = ToAssetPath(GetLastSavedScenePath(sceneGroupName));
    return loader->LoadSceneAsync(lastSavedScenePath, mode);
}

}  // namespace persistence
