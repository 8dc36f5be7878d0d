// The settings screen ("config"): the two volumes, the language, the policy, the credits, the
// store page and the name the Friend was given.
#include "core/front_door_views.hpp"
#include "core/idle_game.hpp"
#include "core/music_manager.hpp"
#include "core/player_data.hpp"
#include "core/screen_table.hpp"
#include "core/settings_manager.hpp"
#include "core/slider_drag.hpp"
#include "core/sound_manager.hpp"
#include "core/start_menu_manager.hpp"
#include "core/ui_kit.hpp"
#include "engine/localization.hpp"

namespace {
// A mixer's "vol" is in decibels: -80 is silent, 0 full.
constexpr float kSilentDb = -80;
constexpr float kFullDb = 0;

// The line that names the Friend, kept up to date with the record and the language.
class FriendNameLine : public engine::Component {
public:
    PlayerData* data = nullptr;
    void Update() override {
        const std::string text = engine::StripRichText(scene().Get<engine::Localization>().Text("friendNameLine"));
        const size_t at = text.find("{0}");
        const std::string name = FriendNameForDisplay(data->friendName);
        node().GetComponent<engine::Label>()->text =
            at == std::string::npos ? text : text.substr(0, at) + name + text.substr(at + 3);
    }
};

class LanguageMark : public engine::Component {
public:
    std::string language;
    void Update() override {
        const std::string& current = scene().Get<engine::Localization>().LanguageName();
        if (current == shownFor_) return;
        shownFor_ = current;
        auto* image = node().GetComponent<engine::Image>();
        if (!image) return;
        const bool chosen = current == language;
        image->outline = chosen;
        image->outlineColor = theme::kCandle;
        image->color = chosen ? theme::kButtonPressed : theme::kButton;
    }

private:
    std::string shownFor_;
};

// A second control for one volume: it shows the first one's level and moves it, so both
// stay one setting whichever is touched (and the level saved with the record shows at launch).
class VolumeMirror : public engine::Component {
public:
    engine::Slider* level = nullptr;
    void OnEnable() override { Follow(); }  // right as its panel opens
    void Update() override { Follow(); }

private:
    void Follow() {
        auto* own = node().GetComponent<engine::Slider>();
        if (own->value() != level->value()) own->SetValueWithoutNotify(level->value());
    }
};

engine::Button& CaptionButton(engine::Scene& scene, engine::Node& parent, const std::string& name,
                              const std::string& key, std::function<void()> call, engine::Vec2 anchor) {
    engine::Button& b = ui::MakeButton(scene, &parent, name, std::move(call));
    b.node().rect.Place(anchor, {440, 110});
    b.node().rect.pivot = {0.5f, 0.5f};  // centred on its place: buttons stand side by side
    ui::Caption(scene, &b.node(), name + "Text", key, theme::kSmallSize).node().rect.Stretch(10, 6, 10, 6);
    return b;
}
engine::Slider& VolumeSlider(engine::Scene& scene, engine::Node& parent, const std::string& name,
                             const std::string& captionKey, float y, std::function<void(float)> set) {
    ui::Caption(scene, &parent, name + "Caption", captionKey, theme::kTextSize, theme::kDimText)
        .node().rect.Place({0.5f, y}, {860, 70}, {0, -70});
    engine::Node& n = ui::Panel(scene, &parent, name, {0.06f, 0.045f, 0.07f, 1}, 22);
    n.rect.Place({0.5f, y}, {760, 44});
    n.GetComponent<engine::Image>()->raycastTarget = true;
    n.GetComponent<engine::Image>()->outline = true;
    n.GetComponent<engine::Image>()->outlineColor = theme::kPanelEdge;
    auto& slider = n.AddComponent<engine::Slider>();
    // The fill up to the level and a candle-coloured knob on it; the slider moves both.
    engine::Node& fill = ui::Panel(scene, &n, "fill", theme::kBloodRed, 22);
    fill.rect.Stretch();
    slider.fillRect = &fill;
    engine::Node& handle = ui::Panel(scene, &n, "handle", theme::kCandle, 33);
    handle.rect.Place({0, 0.5f}, {66, 66});
    handle.rect.pivot = {0.5f, 0.5f};  // centred on the level, whatever its anchor
    slider.handleRect = &handle;
    slider.minValue = kSilentDb;
    slider.maxValue = kFullDb;
    slider.SetValueWithoutNotify(kFullDb);
    slider.onValueChanged = std::move(set);
    n.AddComponent<SliderDrag>();
    return slider;
}

}  // namespace

void MarkWhenCurrent(engine::Node& button, const std::string& language) {
    button.AddComponent<LanguageMark>().language = language;
}

engine::Slider& MirrorVolume(engine::Scene& scene, engine::Node& parent, const std::string& name,
                             const std::string& captionKey, float y, engine::Slider& level) {
    engine::Slider& mirror = VolumeSlider(scene, parent, name, captionKey, y, [&level](float v) { level.SetValue(v); });
    mirror.node().AddComponent<VolumeMirror>().level = &level;
    return mirror;
}

engine::Node& BuildSettingsScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, SettingsManager& settings,
                                  SoundManager& sound, MusicManager& music) {
    engine::Node& screen = ui::Panel(scene, &canvas, "questGroup", theme::kNight);
    screen.rect.Stretch();
    ui::Caption(scene, &screen, "title", "settings", theme::kTitleSize, theme::kPaleText, engine::FontFace::Display)
        .node().rect.Place({0.5f, 0.17f}, {960, 130});

    // The settings manager moves the sliders to the saved volumes at start; the music manager
    // copies its slider into the record every frame.
    settings.sfxSlider = &VolumeSlider(scene, screen, "sfxSlider", "effectsVolume", 0.3f,
                                       [&sound](float v) { sound.SetVolume(v); });
    settings.musicSlider = music.musicSlider = &VolumeSlider(scene, screen, "musicSlider", "musicVolume", 0.41f,
                                                             [&music](float v) { music.SetVolume(v); });

    const auto languages = scene.Get<engine::Localization>().Languages();
    for (size_t i = 0; i < languages.size(); ++i) {
        const std::string language = languages[i];
        const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(languages.size());
        engine::Button& button = CaptionButton(scene, screen, "ChangeLanguage(" + language + ")", "language" + language,
                                               [&settings, language] { settings.ChangeLanguage(language); }, {x, 0.5f});
        MarkWhenCurrent(button.node(), language);
    }
    CaptionButton(scene, screen, "OpenCredits", "credits", [&settings] { settings.OpenCredits(); }, {0.25f, 0.6f});
    CaptionButton(scene, screen, "RateUs", "rateUs", [&settings] { settings.RateUs(); }, {0.75f, 0.6f});

    engine::Label& name = ui::Text(scene, &screen, "friendNameText", "", theme::kTextSize, theme::kDusk);
    name.node().rect.Place({0.5f, 0.69f}, {900, 120});
    name.node().AddComponent<FriendNameLine>().data = game.data;

    CaptionButton(scene, screen, "PolityTab", "privacy", [&settings] { settings.PolityTab(); }, {0.5f, 0.78f});
    // Over the whole screen but its header, opaque, with its title and its own way back.
    engine::Node& policy = ui::Panel(scene, &screen, "polityTab", theme::kPanel, theme::kCorner);
    policy.GetComponent<engine::Image>()->color.a = 1;
    policy.rect.Stretch(30, theme::kHeaderHeight + 20, 30, 260);  // above the way back to the room
    policy.GetComponent<engine::Image>()->raycastTarget = true;
    policy.GetComponent<engine::Image>()->outline = true;
    policy.GetComponent<engine::Image>()->outlineColor = theme::kPanelEdge;
    ui::Caption(scene, &policy, "policyTitle", "policyTitle", theme::kTitleSize * 0.8f, theme::kCandle,
                engine::FontFace::Display)
        .node().rect.Place({0.5f, 0}, {940, 150}, {0, 30});
    engine::Label& text = ui::Caption(scene, &policy, "policyText", "policyText", theme::kTextSize * 0.9f);
    text.alignment = engine::TextAlign::TopLeft;
    text.node().rect.Stretch(60, 220, 60, 220);
    engine::Button& close = CaptionButton(scene, policy, "ClosePolityTab", "close",
                                          [&settings] { settings.ClosePolityTab(); }, {0.5f, 0.94f});
    scene.Get<ScreenTable>().AddPopup(policy, close);
    settings.polityTab = &policy;
    policy.SetActive(false);

    ui::BackButton(scene, &screen, game);
    screen.SetActive(false);
    return screen;
}
