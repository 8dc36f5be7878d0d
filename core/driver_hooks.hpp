#pragma once
// The later subsystems' work in the driver's start-up, frame, reset key and quit. Each point of
// the driver where such work runs is a list here, named after what the driver has just done;
// each subsystem's builder (app/<subsystem>_builder.cpp) registers its own, and a point runs its
// work in the order it was registered, that is in the builders' order. The scene provides the
// hooks: scene().Get<DriverHooks>().
#include <functional>
#include <vector>

struct DriverHooks {
    using Work = std::function<void()>;
    using Works = std::vector<Work>;

    // Start-up, in order.
    Works afterMainScreenShown;  // the screens' first state, before the post-processing shows
    Works beforeLoad;            // once the tap's base value is set, before the records load

    // The frame, in order.
    Works afterResetKey;     // the prestiges' frame
    Works afterTapTimers;    // the shop, the automators and what the next bravery would pay
    Works afterHeaderTexts;  // once the header's sums are written
    Works afterAutosave;     // each autosave, once both records are written
    Works afterIncome;       // once the income, the auto-tap, the autosave and sanity's floor are done
    Works afterTapCredit;    // each tap, once its sanity is credited

    // The reset key and a new game.
    Works beforeRecordReset;  // the main screen is open; the main record is not yet reset
    Works afterWipe;          // both records are cleared

    Works beforeQuitSave;  // quit, before both records are written
};

// Runs one point's work.
inline void Run(const DriverHooks::Works& works) {
    for (const DriverHooks::Work& work : works) work();
}
