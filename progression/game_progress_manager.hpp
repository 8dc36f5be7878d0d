#pragma once
// The game level and the main screen's chapters: the boss figures and the chapter props that
// the reset key hides. The chain and the stages come with the progression subsystem.
#include <vector>

#include "engine/scene.hpp"

class GameProgressManager : public engine::Component {
public:
    std::vector<engine::Node*> bosses;  // the 22 boss figures, in chain order
    std::vector<std::vector<engine::Node*>> chapterScenes;  // the props of the twelve chapters

    void DisableBosses() {
        for (engine::Node* b : bosses)
            if (b) b->SetActive(false);
    }
    void DisableObjects() {
        for (auto& chapter : chapterScenes)
            for (engine::Node* prop : chapter)
                if (prop) prop->SetActive(false);
    }
};
