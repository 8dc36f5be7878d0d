#include "core/offer_turns.hpp"

#include "core/popup_queue.hpp"

bool OfferTurns::LayerWanted() const {
    if (!Shown(mainScreen)) return false;
    for (const engine::Node* n : covering)
        if (Shown(n)) return false;
    return true;
}

// A popup on the layer counts as up while the layer hides it too: it comes back with the layer.
bool OfferTurns::Up(const engine::Node* popup) const {
    if (!popup || popup->parent() != layer) return Shown(popup);
    return popup->activeSelf();
}

bool OfferTurns::MayOpen(const engine::Node* panel) const {
    if (!LayerWanted() || (queue && queue->Busy())) return false;
    for (const engine::Node* n : popups)
        if (n != panel && Up(n)) return false;
    return true;
}
