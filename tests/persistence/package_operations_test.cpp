// The package's helpers that the game itself does not call: waiting for an engine operation,
// calling a method that returns a task, and starting the load of a scene group's last scene.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "tests/engine/temp_dir.hpp"
#include "tests/persistence/launch.hpp"

namespace persistence::testing {
namespace {

// An operation that is done after a number of checks.
struct CountdownOperation : engine::AsyncOperation {
    // Mutable because isDone() is const and yet counts down.
    mutable int checksLeft;
    explicit CountdownOperation(int checks) : checksLeft(checks) {}
    // The value is tested before it is lowered: a count of 2 answers false, false, true, and a
    // count of 0 is done at the first check. Later checks stay true. Since asking uses up a check,
    // the tests leave the asking to the package.
    bool isDone() const override { return checksLeft-- <= 0; }
};

// Loads nothing. It notes the path and mode of each request and hands back an operation that needs
// two checks before it is done.
struct RecordingLoader : engine::SceneLoader {
    std::vector<std::pair<std::string, engine::LoadSceneMode>> loads;
    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const std::string& path, engine::LoadSceneMode mode) override {
        loads.emplace_back(path, mode);
        return std::make_shared<CountdownOperation>(2);
    }
};

class PackageOperations : public ::testing::Test {
protected:
    test::TempDir dir;
    std::shared_ptr<engine::DataFolder> files = std::make_shared<engine::DataFolder>(dir.path());
};

TEST_F(PackageOperations, WaitUntilDoneWaitsFrameByFrameInEitherMode) {
    for (auto mode : {SerializationType::Sync, SerializationType::Async}) {
        VaultizerSettings settings;
        settings.serializationType = mode;
        Launch game(files, settings);
        auto ready = std::make_shared<CountdownOperation>(0);
        auto done = game.vault->WaitUntilDone(ready);
        ASSERT_TRUE(done.Done());  // no frame waited
        // The task's result is the very operation passed in, so a caller can go on using it.
        EXPECT_EQ(done.Get(), ready);

        auto later = game.vault->WaitUntilDone(std::make_shared<CountdownOperation>(3));
        int frames = 0;
        // The limit of 100 turns a wait that never ends into a failed check instead of a hanging
        // test.
        while (!later.Done() && frames < 100) {
            game.scene.Tick(1.0f / 60);
            ++frames;
        }
        // The call itself makes the first check (3 left), and frames one and two make the next (2,
        // then 1 left). The check in frame three finds 0.
        EXPECT_EQ(frames, 3);
    }
}

TEST_F(PackageOperations, InvokeAsyncCompletesWithTheTasksResult) {
    Launch game(files);
    int target = 40;
    // A method handle gets its target as a bare pointer and its arguments as std::any. It returns
    // a std::any that must hold a Task<std::any>; here that task is already finished with 40 + 2.
    MethodHandle addTo = [](void* t, const std::vector<std::any>& args) -> std::any {
        return Task<std::any>::FromValue(*static_cast<int*>(t) + std::any_cast<int>(args.at(0)));
    };
    // The argument is stored as an int, the exact type that any_cast<int> in the handle asks for.
    auto sum = InvokeAsync(addTo, &target, {2});
    ASSERT_TRUE(sum.Done());
    EXPECT_EQ(std::any_cast<int>(sum.Get()), 42);

    // A task that ends frames later: the result arrives then.
    Vaultize& vault = *game.vault;
    MethodHandle slow = [&vault](void*, const std::vector<std::any>&) -> std::any {
        // The vault is a parameter, not a capture. Captures live in the lambda object, which is
        // gone once the handle returns, while the coroutine's frame keeps its parameters across
        // the waits.
        auto wait = [](Vaultize& v) -> Task<std::any> {
            co_await v.WaitUntilDone(std::make_shared<CountdownOperation>(2));
            // A std::string and not a bare literal, which the std::any would hold as const char*
            // and the cast below would refuse.
            co_return std::string("late");
        };
        return wait(vault);
    };
    auto late = InvokeAsync(slow, nullptr, {});
    EXPECT_FALSE(late.Done());
    for (int i = 0; i < 10 && !late.Done(); ++i) game.scene.Tick(1.0f / 60);
    ASSERT_TRUE(late.Done());
    EXPECT_EQ(std::any_cast<std::string>(late.Get()), "late");

    struct Case {
        const char* name;
        MethodHandle method;
    };
    const Case refused[] = {
        {"no result", [](void*, const std::vector<std::any>&) { return std::any(); }},
        {"a task without a result", [](void*, const std::vector<std::any>&) -> std::any { return Task<>(); }},
        {"not a task", [](void*, const std::vector<std::any>&) -> std::any { return 7; }},
    };
    // InvokeAsync does not throw for a bad handle. The call returns a task that has already
    // failed, whatever the handle gave back.
    for (const Case& c : refused) {
        auto t = InvokeAsync(c.method, nullptr, {});
        EXPECT_TRUE(t.Failed()) << c.name;
    }
    // The failure comes out at Get(). For the handle returning 7 it is the exception of the failed
    // cast to a task.
    auto cast = InvokeAsync(refused[2].method, nullptr, {});
    EXPECT_THROW(cast.Get(), std::bad_any_cast);
}

TEST_F(PackageOperations, LoadSceneGroupStartsLoadingTheLastSavedScene) {
    VaultizerSettings settings;
    settings.sceneGroups = {{"Story", {"Scenes/Intro", "Scenes/Game"}}, {"Empty", {}}};
    Launch game(files, settings);
    std::string path;
    // Launch provides no scene loader, so the call has nothing to start the load with.
    EXPECT_THROW((void)game.vault->LoadSceneGroup("Story", path), SerializationError);  // no loader provided

    auto loader = std::make_shared<RecordingLoader>();
    game.scene.Provide<engine::SceneLoader>(loader);
    engine::LogCapture log;
    auto op = game.vault->LoadSceneGroup("Story", path, engine::LoadSceneMode::Additive);
    // The group lists "Scenes/Intro"; the path handed out and given to the loader has "Assets/" in
    // front and ".scene" behind.
    EXPECT_EQ(path, "Assets/Scenes/Intro.scene");  // nothing saved yet: the group's first scene
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Loading first scene in Story instead"));
    ASSERT_EQ(loader->loads.size(), 1u);
    EXPECT_EQ(loader->loads[0], std::pair(path, engine::LoadSceneMode::Additive));
    auto waited = game.vault->WaitUntilDone(op);
    for (int i = 0; i < 10 && !waited.Done(); ++i) game.scene.Tick(1.0f / 60);
    EXPECT_TRUE(waited.Done());

    // The stored form is the short one, without folder prefix and ending, and it now wins over the
    // group's first scene.
    files->WriteAllText("SaveFile-0/Story/lastScenePath.vsave", "Scenes/Game");
    (void)game.vault->LoadSceneGroup("Story", path);
    EXPECT_EQ(path, "Assets/Scenes/Game.scene");
    // No mode was passed this time, so Single is the default.
    EXPECT_EQ(loader->loads.back().second, engine::LoadSceneMode::Single);
    // An empty group has no first scene to fall back on, so it fails just as an unknown group
    // does.
    EXPECT_THROW((void)game.vault->LoadSceneGroup("Empty", path), SerializationError);
    EXPECT_THROW((void)game.vault->LoadSceneGroup("Nowhere", path), SerializationError);
    // The refused calls never reached the loader; the two loads are Intro and Game.
    EXPECT_EQ(loader->loads.size(), 2u);
}

}  // namespace
}  // namespace persistence::testing
