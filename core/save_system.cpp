/*
 * Moves the second player record between the live fields, an internal copy and a JSON file.
 * Loading parses the file and fills both copies, or falls back to a new record; saving copies the
 * live fields into the internal record and passes that to the file saver, directly or as a
 * background job, and either way the result ends in DataWasSaved. Awake has to run first, since it
 * sets the pointers the file calls use. unreadableFileInTheWay_ links the two directions: a load
 * that finds a file it must protect sets it, and SaveGameValues checks it before writing.
 */
#include "core/save_system.hpp"

#include "engine/background_writer.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "persistence/vaultize.hpp"

namespace {

void TraceResult(engine::SaveResult result, const std::string& message) {
    SaveSystem::Trace("result: " + std::string(engine::SaveResultName(result)) + ", message: " + message);
}

}  // namespace

void SaveSystem::Trace(std::string_view line) {
    logText += '\n';
    logText += line;
    size_t lines = 0, cut = logText.size();
    while (cut > 0 && lines < kLogLines) {
        cut = logText.rfind('\n', cut - 1);
        if (cut == std::string::npos) return;
        ++lines;
    }
    if (lines == kLogLines && cut > 0) logText.erase(0, cut);
}

void SaveSystem::Awake() {
    folder_ = &scene().Get<engine::DataFolder>();
    files_ = &scene().Get<engine::FileSaver>();
    // In this file the path serves only messages and the trace; the file calls go by fileName.
    fullPath_ = folder_->root().string() + "/" + std::string(fileName);
}

void SaveSystem::LoadGameValues() {
    SettleWrites();
    Trace("Load Started (File): " + fullPath_);
    engine::LoadOutcome loaded = files_->Load(fileName);
    if (loaded.unreadable) {
        // Not damage: the file may be sound. It stays where it is and nothing is saved over it.
        unreadableFileInTheWay_ = true;
        folder_->NoteUnreadable(fileName);
        engine::LogError("The save file " + fullPath_ + " could not be read (" + loaded.message +
                         "); it is left where it is, the game goes on with a new record and does not save over it.");
    }
    // Also runs after an unreadable file: the flag set above keeps DataWasLoaded from moving that
    // file aside when the result is Error.
    DataWasLoaded(loaded.data, loaded.result, loaded.message);
}

void SaveSystem::DataWasLoaded(const std::string& data, engine::SaveResult result, const std::string& message) {
    Trace("Data Was Loaded");
    TraceResult(result, message);
    std::optional<UpdatesData> record;
    if (result == engine::SaveResult::Success) {
        const engine::JsonReadResult json = engine::ReadJson(data);
        if (json) record = UpdatesDataFromJson(*json.json);
        // Text that is not JSON and JSON that does not convert to the record are treated alike:
        // the file is set aside, with the reason that applies.
        if (!record) KeepUnreadableFile(json ? "it does not hold the record" : json.error);
    } else if (result == engine::SaveResult::Error && !unreadableFileInTheWay_) {
        KeepUnreadableFile(message);
    }
    // Reached whenever there is no record, so a damaged file leaves this line in the trace as well
    // as its own.
    if (!record) Trace("No Data File Found -> Creating new data...");
    gameData_ = record.value_or(UpdatesData{});
    CopyIntoLiveFields(gameData_);
}

void SaveSystem::KeepUnreadableFile(const std::string& reason) {
    const std::string what = "The save file " + fullPath_ + " could not be read (" + reason + ")";
    try {
        const std::string aside = folder_->MoveAside(fileName);
        engine::LogWarning(what + "; it is kept as " + aside + " and the game goes on with a new record.");
        Trace("Unreadable file kept as " + aside);
    } catch (const engine::FileError& e) {
        // From here on SaveGameValues refuses to write, until Clear manages to delete the file.
        unreadableFileInTheWay_ = true;
        engine::LogError(what + " and could not be moved aside (" + e.what() + "); it will not be saved over.");
        Trace("Unreadable file could not be moved aside");
    }
}

void SaveSystem::SaveGameValues() {
    Trace("Save Started");
// Expands to one assignment for each entry of HI_UPDATES_DATA_FIELDS, the list that also declares
// the live fields, so a field added there is copied here without further code.
#define HI_COPY_OUT(type, name, newRecord) gameData_.name = name;
    HI_UPDATES_DATA_FIELDS(HI_COPY_OUT)
#undef HI_COPY_OUT
    if (unreadableFileInTheWay_) {
        // The internal record is already updated at this point; only the write is refused, and
        // each refused save is logged as an error.
        DataWasSaved(engine::SaveResult::Error, "the save file found at the start could not be read and is not saved over");
        return;
    }
    // Without a background writer in the scene the save is written before this method returns.
    std::shared_ptr<engine::BackgroundWriter> writer = scene().Share<engine::BackgroundWriter>();
    if (!writer) {
        const engine::SaveOutcome saved = files_->Save(fileName, engine::WriteJson(ToJson(gameData_)), encrypt);
        DataWasSaved(saved.result, saved.message);
        return;
    }
    // The job owns a copy of the record: the worker turns it into text, encodes and writes it,
    // and reads nothing else of the game.
    auto saved = std::make_shared<engine::SaveOutcome>();
    // The job and its completion share the outcome through saved, and the job holds its own share
    // of the file saver. The completion uses this component, which therefore has to exist until it
    // has run.
    writer->Post([files = scene().Share<engine::FileSaver>(), record = gameData_, encode = encrypt,
                  saved] { *saved = files->Save(fileName, engine::WriteJson(ToJson(record)), encode); },
                 [this, saved](std::exception_ptr error) {
                     // The writer publishes the file after the job: its flush or rename may fail then.
                     if (error) *saved = {engine::SaveResult::Error, persistence::ErrorText(error)};
                     DataWasSaved(saved->result, saved->message);
                 });
}

void SaveSystem::SettleWrites() const {
    // With no background writer there are no queued saves to wait for.
    if (auto* writer = scene().TryGet<engine::BackgroundWriter>()) writer->WaitIdle();
}

// A failed save keeps the old file (the write is atomic) and the next save tries again.
void SaveSystem::DataWasSaved(engine::SaveResult result, const std::string& message) {
    Trace("Data Was Saved");
    TraceResult(result, message);
    if (result == engine::SaveResult::Error) {
        Trace("Error saving data");
        engine::LogError("Saving " + fullPath_ + " failed: " + message);
    }
}

void SaveSystem::Clear() {
    SettleWrites();  // no save still on its way may bring the file back
    Trace("Clear");
    CopyIntoLiveFields(UpdatesData{});
    const engine::SaveOutcome deleted = files_->Delete(fileName);
    // A failed delete leaves the flag as it was, so a file that was being protected stays
    // protected.
    if (deleted.result == engine::SaveResult::Error)
        engine::LogError("The save file " + fullPath_ + " could not be deleted: " + deleted.message);
    else
        unreadableFileInTheWay_ = false;  // deleted on purpose: nothing left to protect
}

// The reverse of the copy in SaveGameValues, over the same field list. It leaves gameData_ alone,
// so DataWasLoaded sets that itself.
void SaveSystem::CopyIntoLiveFields(const UpdatesData& record) {
#define HI_COPY_IN(type, name, newRecord) name = record.name;
    HI_UPDATES_DATA_FIELDS(HI_COPY_IN)
#undef HI_COPY_IN
}
