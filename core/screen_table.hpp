#pragma once
// The game's screens, one row per screen id. Each subsystem's builder adds the rows of its own
// screens and may hook any screen's opening or leaving; ChangeTabs, DisableAll and the back key
// walk the rows. The scene provides the table: scene().Get<ScreenTable>(). A screen with pages
// of its own that change under it keeps them in a table of its own (the arena's pages).
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene.hpp"
#include "engine/widgets.hpp"

// What the header shows over an opened screen: each part shown, hidden or left as it was.
struct HeaderRule {
    std::optional<bool> header{};
    std::optional<bool> backHeader{};
};
inline constexpr HeaderRule kFullHeader{true, true};
inline constexpr HeaderRule kHeaderWithoutBack{true, false};
inline constexpr HeaderRule kNoHeader{false, false};
inline constexpr HeaderRule kHeaderAsItWas{};

struct ScreenRow {
    std::string id{};                 // the ChangeTabs argument
    engine::Node* canvas = nullptr;   // shown while the screen is open
    std::string title{};              // translation key on the transition page; empty: no page
    HeaderRule header = kFullHeader;
    bool scaleIn = true;              // the canvas grows in as it opens
    bool backKeyGoesHome = true;      // the back key returns from here to the main screen
    // After the canvas, header and title are shown, in the order they were registered.
    std::vector<std::function<void()>> onOpen{};
    // On every DisableAll, before the canvases close, whether this screen was open or not:
    // a hook undoes what its screen changed and must be harmless on a closed screen.
    std::vector<std::function<void()>> onLeave{};
};

// A popup or panel over the screens: while it shows, the back key presses its own way out
// instead of leaving the screen under it.
struct PopupRow {
    engine::Node* popup = nullptr;
    engine::Button* close = nullptr;
};

class ScreenTable {
public:
    // Adds a row; an id that is already taken is a wiring mistake and throws.
    ScreenRow& Add(ScreenRow row);
    ScreenRow* Find(std::string_view id);
    // Registers a hook on a screen already added; an unknown id throws.
    void OnOpen(std::string_view id, std::function<void()> hook);
    void OnLeave(std::string_view id, std::function<void()> hook);
    // Nodes that are no screen but close with every screen change.
    void CloseWithScreens(engine::Node* node) { closedWithScreens_.push_back(node); }
    // Every leave hook runs, then every screen and every node closed with them hides.
    void CloseAll();
    void AddPopup(engine::Node& popup, engine::Button& close) { popups_.push_back({&popup, &close}); }
    // The popup drawn over every other that shows; none when no popup shows.
    const PopupRow* TopmostPopup(const engine::Scene& scene) const;

    bool IsOpen(std::string_view id) const;
    engine::Node* Canvas(std::string_view id) const;
    std::deque<ScreenRow>& rows() { return rows_; }

private:
    ScreenRow& Row(std::string_view id);
    std::deque<ScreenRow> rows_;  // a deque: rows keep their address as others are added
    std::vector<engine::Node*> closedWithScreens_;
    std::vector<PopupRow> popups_;
};
