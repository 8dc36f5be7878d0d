#pragma once
// The floating number shown at every tap and hit, on a copy of its template.
#include "engine/huge_number.hpp"
#include "engine/widgets.hpp"

class PopupTextManager : public engine::Component {
public:
    engine::Label* text = nullptr;
    float riseSeconds = 1.0f;    // the template's rising animation, which ends in DestroyObj
    float risePixels = 220;

    // Writes the value in the game's notation, in fixed-width characters.
    void SetValueText(const HugeNumber& value);
    // Writes a text of the caller's own the same way.
    void SetText(const std::string& digits);
    // Bound to the end of the template's rising animation.
    void DestroyObj() { scene().Destroy(node()); }

    void Start() override;
};

// The template of the floating number: a label that rises and fades, then removes itself.
engine::Node& FloatingNumberPrefab(engine::Scene& scene, engine::Node* parent);
