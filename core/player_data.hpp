#pragma once
// The main player record: nearly all game state in one scene component. Every manager holds a
// reference to it (`data`) and reads and writes its fields directly; there are no accessors.
// The fields, their order and their new-game values live in core/player_data_fields.hpp.
#include <array>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/player_data_fields.hpp"
#include "core/record_values.hpp"
#include "engine/scene.hpp"
#include "persistence/persistent_behaviour.hpp"

class PlayerData : public persistence::PersistentBehaviour {
public:
    // Registers the record with the persistence package, so any scene that holds one can save it.
    PlayerData();

    // Every field starts at its zero value (0, false, the HugeNumber 0, no array, no text) until
    // Reset, a load or the scene sets it.
#define HI_DECLARE_FIELD(type, name, newGame) type name{};
    HI_PLAYER_DATA_FIELDS(HI_DECLARE_FIELD)
#undef HI_DECLARE_FIELD

    static constexpr int kOpenFieldCount = 389;
    static constexpr int kFieldCount = 634;

    // Stores the new-game value of every field; the eleven marked NotReset keep theirs.
    void Reset() override;
    // Asks for a save of the record at the end of this frame (LateUpdate): however many changes
    // of one frame ask for it (a row of achievements, a buy and what it unlocks), they make one
    // save, and it holds all of them. Callers do not wait for it.
    void Save();
    // Stamps the save moment (the scene's clock) and starts the save of the record at once: the
    // save at quit, and the end of a frame that asked for one.
    void SaveNow();
    void LateUpdate() override;
    // Clears the start-up flags, then restores the saved fields, if any.
    void Load();
    // A saved negative count or currency reads as 0 (core/record_values.hpp).
    void OnPostLoad() override;

    // Calls fn(name, member pointer) for every field, in declaration order.
    template <class Fn>
    static void ForEachField(Fn&& fn) {
#define HI_VISIT_FIELD(type, name, newGame) fn(std::string_view(#name), &PlayerData::name);
        HI_PLAYER_DATA_FIELDS(HI_VISIT_FIELD)
#undef HI_VISIT_FIELD
    }

    // The name of the field a member pointer points to; empty for a pointer to no field.
    template <class T>
    static std::string_view NameOf(T PlayerData::*member) {
        std::string_view found;
        ForEachField([&](std::string_view name, auto pointer) {
            if constexpr (std::is_same_v<decltype(pointer), T PlayerData::*>)
                if (member && pointer == member) found = name;
        });
        return found;
    }

    using FieldPointer = std::variant<bool PlayerData::*, int PlayerData::*, float PlayerData::*, double PlayerData::*,
                                      HugeNumber PlayerData::*, BoolArray PlayerData::*, std::string PlayerData::*>;
    struct Field {
        std::string_view name;
        FieldPointer pointer;
    };
    // Every field in declaration order, and one looked up by name (nullptr when there is none).
    static const std::array<Field, kFieldCount>& Fields();
    static const Field* FindField(std::string_view name);

private:
    bool saveRequested_ = false;
};
