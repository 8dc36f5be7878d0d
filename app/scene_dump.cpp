#include "app/scene_dump.hpp"

#include <nlohmann/json.hpp>

#include "engine/widgets.hpp"

std::string DumpScene(const engine::Scene& scene) {
    nlohmann::ordered_json nodes = nlohmann::ordered_json::array();
    scene.ForEachNode([&](engine::Node& n) {
        nlohmann::ordered_json entry;
        entry["path"] = n.Path();
        entry["name"] = n.name;
        entry["shown"] = n.activeInHierarchy();
        if (auto* label = n.GetComponent<engine::Label>()) entry["text"] = label->text;
        else if (auto* field = n.GetComponent<engine::InputField>()) entry["text"] = field->text;
        if (auto* button = n.GetComponent<engine::Button>()) entry["interactable"] = button->interactable;
        nodes.push_back(std::move(entry));
    });
    nlohmann::ordered_json out;
    out["frame"] = scene.time.frameCount;
    out["time"] = scene.time.time;
    out["nodes"] = std::move(nodes);
    return out.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
