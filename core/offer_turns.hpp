#pragma once
// The timed offers take turns over the main screen. Their panels lie on one layer, shown only
// while the main screen is open and nothing stands over it (the title, the Friend's panel), so an
// offer never covers another screen's buttons or texts; and one popup is up at a time: an offer
// whose time comes while another popup is shown waits until that one is gone.
#include <vector>

#include "engine/scene.hpp"

class PopupQueue;

class OfferTurns : public engine::Component {
public:
    // Wired in the scene.
    engine::Node* layer = nullptr;        // the offers' parent, shown and hidden here
    engine::Node* mainScreen = nullptr;
    std::vector<engine::Node*> covering;  // while one of these is shown the layer is hidden
    std::vector<engine::Node*> popups;    // the popups that take turns, the offers' panels among them
    const PopupQueue* queue = nullptr;    // while popups wait in line there, the offers wait too

    // Whether the offer with this panel may open now: the layer is up and no other popup is shown.
    bool MayOpen(const engine::Node* panel) const;
    void Update() override { SetShown(layer, LayerWanted()); }

private:
    bool LayerWanted() const;
    bool Up(const engine::Node* popup) const;
};

// For an offer with no turns wired (a test's own scene): it opens whenever its time comes.
inline bool MayOpen(const OfferTurns* turns, const engine::Node* panel) { return !turns || turns->MayOpen(panel); }
