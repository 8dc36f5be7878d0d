// The line format alone: splitting a file into typed lines, turning saved references back into
// live ones and reading every line's records. A refusal is an exception of the package; nothing
// may crash.
#include <exception>

#include "core/player_data.hpp"
#include "core/player_data_vaultizer.hpp"
#include "engine/log.hpp"
#include "persistence/vaultize.hpp"
#include "tests/fuzz/fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;  // the loaders log every refusal
    static engine::Scene scene;
    RegisterPlayerDataRecord();  // no PlayerData is made here, yet its lines are read
    static persistence::Vaultize vault(scene, persistence::VaultizerSettings{},
                                       std::make_shared<engine::DataFolder>(fuzz::Folder() / "lines"));
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const persistence::LineTuple& line : persistence::Vaultize::GetTypesAndJsonFromString(text)) {
        if (!line.type || !line.type->fromJson) continue;
        try {
            (void)line.type->fromJson(vault, vault.ReplaceVUIDs(line.json));
        } catch (const std::exception&) {
        }
    }
    return 0;
}
