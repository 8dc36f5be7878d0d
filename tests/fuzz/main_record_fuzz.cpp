// The main record's load: the input is the components file of the group "Main" beside a sound
// assemblies file. Whatever it holds, the load restores the record or fails cleanly, the group's
// files set aside; no count or currency comes out negative.
#include "core/player_data.hpp"
#include "engine/datetime.hpp"
#include "engine/log.hpp"
#include "persistence/vaultize.hpp"
#include "tests/fuzz/fuzz_target.hpp"

namespace {

constexpr const char* kMain = "SaveFile-0/no-group/Game/data/Main/";
constexpr std::string_view kAssemblies =
    "{std.string, std, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null}"
    "{\"Items\":[\"Assembly-Core, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null\"]}\n"
    "{std.string, std, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null}{\"Items\":[]}\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;  // the loaders log every refusal
    std::filesystem::remove_all(fuzz::Folder() / "main");
    const auto folder = std::make_shared<engine::DataFolder>(fuzz::Folder() / "main");
    fuzz::Put(folder->root() / kMain / "assemblies.vsave", reinterpret_cast<const std::uint8_t*>(kAssemblies.data()),
              kAssemblies.size());
    fuzz::Put(folder->root() / kMain / "components.vsave", data, size);
    {
        engine::Scene scene;
        auto vault = std::make_shared<persistence::Vaultize>(scene, persistence::VaultizerSettings{}, folder);
        scene.Provide(vault);
        scene.Provide<engine::Clock>(std::make_shared<engine::FakeClock>(engine::DateTime::FromUnixSeconds(1'800'000'000)));
        PlayerData& record = scene.CreateNode("GameManager").AddComponent<PlayerData>();
        record.Reset();
        record.SetVUID("E0PlayerData");
        record.SetGOVUID("E0PlayerDataNode");
        auto load = vault->LoadScene(-1);
        if (!load.Done()) std::abort();  // the synchronous mode ends inside the call
        scene.Tick(1.0f / 60);
#define HI_CHECK_RANGE(type, name, newGame) \
    if (auto value = record.name; ZeroIfNegative(value)) std::abort();
        HI_PLAYER_DATA_FIELDS(HI_CHECK_RANGE)
#undef HI_CHECK_RANGE
    }
    return 0;
}
