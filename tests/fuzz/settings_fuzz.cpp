// The settings store's loader: whatever settings.json holds, the store starts, with the file's
// entries or empty (the file set aside), and can be saved.
#include "engine/log.hpp"
#include "engine/settings.hpp"
#include "tests/fuzz/fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;  // the loaders log every refusal
    const auto folder = std::make_shared<engine::DataFolder>(fuzz::Folder() / "settings");
    std::filesystem::remove_all(folder->root() / "settings.json.corrupt");
    fuzz::Put(folder->root() / "settings.json", data, size);
    engine::Settings settings(folder);
    (void)settings.GetInt("Souls");
    (void)settings.GetString("Reward_Claim_Datetime");
    return 0;
}
