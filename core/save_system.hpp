#pragma once
// The second player record: arena state, items, trophies, a few offers and flags. Managers
// read and write its live fields directly through their `gameData` reference; the record goes
// whole to the file "/SaveFile" of the app's data folder through the save-to-file facility.
//
// The live fields are zero until the first load (the arena bosses' alive flags too); saving
// copies them into the record for the file, loading copies the file's record back. With the
// scene's background writer a save serialises here and the writer writes the file (its result
// comes back at a later frame); saves reach the disk one at a time, in order, and a load or
// Clear first waits for those on their way.
#include <string>
#include <string_view>

#include "core/updates_data.hpp"
#include "engine/save_file.hpp"
#include "engine/scene.hpp"

class SaveSystem : public engine::Component {
public:
#define HI_DECLARE_FIELD(type, name, newRecord) type name{};
    HI_UPDATES_DATA_FIELDS(HI_DECLARE_FIELD)
#undef HI_DECLARE_FIELD

    // Asks the facility to encode the file; set by the scene.
    bool encrypt = false;

    // A trace of the file operations, one line a step, each starting with "\n"; it keeps the
    // last kLogLines lines and nothing shows it.
    static inline std::string logText;
    static constexpr size_t kLogLines = 100;
    // Appends one line ("\n" and the step) to logText, dropping the oldest beyond kLogLines.
    static void Trace(std::string_view line);
    static constexpr std::string_view fileName = "SaveFile";

    // Takes the data folder and the facility from the scene and sets the file's path.
    void Awake() override;

    // Start-up: the live fields hold the file's record when this returns, or a new record when
    // there is none or it cannot be read. An unreadable file is moved aside first, so that no
    // save overwrites it.
    void LoadGameValues();
    // Copies the live fields into the record for the file and writes it.
    void SaveGameValues();
    // The reset key: new-record values in the live fields, and the file deleted. The record for
    // the file keeps its values until the next save copies the cleared fields in.
    void Clear();

    const std::string& fullPath() const { return fullPath_; }

private:
    void DataWasLoaded(const std::string& data, engine::SaveResult result, const std::string& message);
    void DataWasSaved(engine::SaveResult result, const std::string& message);
    void KeepUnreadableFile(const std::string& reason);
    void SettleWrites() const;
    void CopyIntoLiveFields(const UpdatesData& record);

    UpdatesData gameData_;
    std::string fullPath_;
    const engine::DataFolder* folder_ = nullptr;
    const engine::FileSaver* files_ = nullptr;
    // Set while an unreadable file could not be moved aside: saving would destroy it.
    bool unreadableFileInTheWay_ = false;
};
