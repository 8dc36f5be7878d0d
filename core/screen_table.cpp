/*
 * Keeps the registered screens, popups and extra nodes, and answers which of them are open or on
 * top. Screens are looked up by scanning the rows for the id, which stays unique because adding
 * refuses a taken one. Registering a hook on an unknown id throws, while Find and Canvas give
 * null, which IsOpen reports as closed.
 */
#include "core/screen_table.hpp"

#include <algorithm>
#include <stdexcept>

ScreenRow& ScreenTable::Add(ScreenRow row) {
    if (Find(row.id)) throw std::logic_error("screen added twice: " + row.id);
    return rows_.emplace_back(std::move(row));
}

ScreenRow* ScreenTable::Find(std::string_view id) {
    for (ScreenRow& row : rows_)
        if (row.id == id) return &row;
    return nullptr;
}

ScreenRow& ScreenTable::Row(std::string_view id) {
    if (ScreenRow* row = Find(id)) return *row;
    throw std::logic_error("no screen " + std::string(id));
}

void ScreenTable::OnOpen(std::string_view id, std::function<void()> hook) { Row(id).onOpen.push_back(std::move(hook)); }
void ScreenTable::OnLeave(std::string_view id, std::function<void()> hook) { Row(id).onLeave.push_back(std::move(hook)); }

void ScreenTable::CloseAll() {
    // A hook must not add rows, or leave hooks to its own row: growing either container here would
    // invalidate these loops' iterators.
    for (const ScreenRow& row : rows_)
        for (const auto& hook : row.onLeave) hook();
    for (const ScreenRow& row : rows_) SetShown(row.canvas, false);
    for (engine::Node* n : closedWithScreens_) SetShown(n, false);
}

bool ScreenTable::IsOpen(std::string_view id) const {
    const engine::Node* canvas = Canvas(id);
    return canvas && canvas->activeInHierarchy();
}

engine::Node* ScreenTable::Canvas(std::string_view id) const {
    for (const ScreenRow& row : rows_)
        if (row.id == id) return row.canvas;
    return nullptr;
}

const PopupRow* ScreenTable::TopmostPopup(const engine::Scene& scene) const {
    std::vector<const PopupRow*> shown;
    for (const PopupRow& row : popups_)
        if (row.popup->activeInHierarchy()) shown.push_back(&row);
    // The draw order is worked out only when two or more popups show.
    if (shown.size() <= 1) return shown.empty() ? nullptr : shown.front();
    const std::vector<engine::Node*> order = engine::DrawOrder(scene);
    // A later place in the draw order lies on top: of places 4 and 9, 9 wins.
    auto drawn = [&order](const PopupRow* row) { return std::find(order.begin(), order.end(), row->popup) - order.begin(); };
    return *std::max_element(shown.begin(), shown.end(), [&](auto* a, auto* b) { return drawn(a) < drawn(b); });
}
