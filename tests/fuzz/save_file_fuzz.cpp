// The second record's loader ("SaveFile", plain or encoded): whatever the file holds, the load
// ends with the file's record or a new one, and the file set aside when it is no record; no
// count or currency comes out negative.
#include "core/record_values.hpp"
#include "core/save_system.hpp"
#include "engine/log.hpp"
#include "tests/fuzz/fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;  // the loaders log every refusal
    const auto folder = std::make_shared<engine::DataFolder>(fuzz::Folder() / "savefile");
    for (const std::string& name : folder->ListFileNames(""))
        if (name != "SaveFile") folder->DeleteFile(name);
    fuzz::Put(folder->root() / "SaveFile", data, size);
    engine::Scene scene;
    scene.Provide<engine::DataFolder>(folder);
    scene.Provide<engine::FileSaver>(std::make_shared<engine::FileSaver>(folder, engine::AesBlock{7, 1, 2}));
    SaveSystem& record = scene.CreateNode("SaveSystem").AddComponent<SaveSystem>();
    scene.Tick(0.0f);
    record.LoadGameValues();
    SaveSystem::logText.clear();
#define HI_CHECK_RANGE(type, name, newRecord) \
    if (auto value = record.name; ZeroIfNegative(value)) std::abort();
    HI_UPDATES_DATA_FIELDS(HI_CHECK_RANGE)
#undef HI_CHECK_RANGE
    return 0;
}
