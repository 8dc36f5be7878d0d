/*
 * Writes the state of a scene as JSON text: its nodes, its mixers and the sounds a runner has
 * collected. HeardSounds keeps a bounded tail of those sounds and a count of the ones dropped, so
 * a long run does not grow the dump without limit. DumpScene only reads both and returns the text;
 * saving it is up to the caller.
 */
#include "app/scene_dump.hpp"

#include <nlohmann/json.hpp>

#include "engine/audio.hpp"
#include "engine/widgets.hpp"

// At the limit the oldest sound makes room and is counted, so the kept sounds plus earlier_ equal
// the number added.
void HeardSounds::Add(HeardSound sound) {
    if (last_.size() == kKept) {
        last_.pop_front();
        ++earlier_;
    }
    last_.push_back(std::move(sound));
}

std::string DumpScene(const engine::Scene& scene, const HeardSounds& heard) {
    // The ordered type keeps keys as inserted, where plain json would sort them.
    nlohmann::ordered_json nodes = nlohmann::ordered_json::array();
    scene.ForEachNode([&](engine::Node& n) {
        nlohmann::ordered_json entry;
        entry["path"] = n.Path();
        entry["name"] = n.name;
        entry["shown"] = n.activeInHierarchy();
        // A label wins over an input field on the same node; with neither, the key is left out.
        if (auto* label = n.GetComponent<engine::Label>()) entry["text"] = label->text;
        else if (auto* field = n.GetComponent<engine::InputField>()) entry["text"] = field->text;
        if (auto* button = n.GetComponent<engine::Button>()) entry["interactable"] = button->interactable;
        if (auto* source = n.GetComponent<engine::AudioSource>())
            entry["audio"] = {{"clip", source->clip ? source->clip->name : ""},
                              {"playing", source->isPlaying()},
                              {"mute", source->mute},
                              {"volume", source->volume()}};
        nodes.push_back(std::move(entry));
    });
    nlohmann::ordered_json out;
    out["frame"] = scene.time.frameCount;
    out["time"] = scene.time.time;
    out["nodes"] = std::move(nodes);
    nlohmann::ordered_json mixers = nlohmann::ordered_json::object();
    for (const auto& [name, mixer] : scene.audio().mixers()) {
        float vol = 0;
        // A mixer without a vol parameter gets no entry.
        if (mixer->GetFloat("vol", vol)) mixers[name] = {{"vol", vol}};
    }
    out["mixers"] = std::move(mixers);
    nlohmann::ordered_json sounds = nlohmann::ordered_json::array();
    for (const HeardSound& h : heard.last()) sounds.push_back({{"at", h.at}, {"clip", h.clip}, {"loop", h.loop}});
    out["heard"] = std::move(sounds);
    out["heardEarlier"] = heard.earlier();
    // Invalid UTF-8 becomes a replacement character; the default handler would throw.
    return out.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
