/*
 * Runs the skill tree against the player's record. Skills chooses a skill and fills the info
 * panel, BuySkills buys whatever is chosen there and then calls Skills again to redraw it. Update
 * drives the counters at all times but refreshes the marks only while the screen is shown. One
 * index serves kSkills and the filters, markers and ready arrays alike.
 */
#include "worlds/skill_tree_manager.hpp"

#include <fmt/format.h>

#include "core/notation.hpp"
#include "core/player_data.hpp"
#include "core/popup_queue.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/tween.hpp"

namespace {

// There is no range check: callers must first rule out the negative index of an unknown key or a
// missing parent.
const Skill& Row(int index) { return kSkills[static_cast<std::size_t>(index)]; }

// Accepts a null label and writes only a changed text, which suits the calls made on each frame.
void SetText(engine::Label* label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

}  // namespace

void SkillTreeManager::Start() {
    Skills("everything sees");
    isZoom = false;
    // The tree starts at its plain size, the info panel under it.
    scene().tweens().Rewind("zoom");
}

bool SkillTreeManager::Open(int index) const {
    const Skill& s = Row(index);
    // The parent test comes first so that Row is not called with the root's negative parent.
    return !(data->*s.flag) && (s.parent < 0 || data->*Row(s.parent).flag);
}

void SkillTreeManager::Skills(const std::string& key) {
    // Restarts before the key is checked, so an unknown key still plays the tween but leaves the
    // panel and the chosen skill as they were.
    scene().tweens().Restart("treeTab_scale");
    const int index = SkillIndex(key);
    if (index < 0) return;
    skill = key;
    FillPanel(index);
}

void SkillTreeManager::FillPanel(int index) {
    const Skill& s = Row(index);
    const auto& loc = scene().Get<engine::Localization>();
    // Remembered so that Update can refill the panel once the language differs.
    language_ = loc.LanguageName();
    SetText(skillName, loc.Text(s.nameKey) + s.nameSuffix);
    SetText(skillText, loc.Text(s.textKey));
    if (skillImage) skillImage->sprite = s.sprite;
    SetText(skillPrice, scene().Get<Notation>().Format(static_cast<float>(s.price), "F2"));
    SetShown(purchasedObj, data->*s.flag);
    // Depends on the parent and the purchase, not on the souls held; with too few souls the button
    // can be pressed, but BuySkills returns.
    if (auto* button = buyButton ? buyButton->GetComponent<engine::Button>() : nullptr) button->interactable = Open(index);
}

void SkillTreeManager::BuySkills(const std::string&) {
    const int index = SkillIndex(skill);
    if (index < 0) return;
    const Skill& s = Row(index);
    // The purchase checks the parent itself: the button's state alone would let a stale panel buy.
    if (data->souls < HugeNumber(s.price) || !Open(index)) return;
    // Set before the hook runs, so the hook sees the skill as bought and its price not yet taken.
    data->*s.flag = true;
    if (s.onPurchase) s.onPurchase(*data);
    data->souls = data->souls - HugeNumber(s.price);
    CountUp(data->purchasedSkills);
    if (auto* button = buyButton ? buyButton->GetComponent<engine::Button>() : nullptr) button->interactable = false;
    // The lock overlay serves only as the place of the burst: it covers the skill's button, so its
    // centre is the button's.
    if (engine::Node* at = filters[static_cast<std::size_t>(index)]; soulFx && at) {
        const engine::Vec2 centre = at->Center();
        scene().Instantiate(soulFx, primeGroup, {centre.x, centre.y, 0});
    }
    SoundManager::PlaySound("buy");
    Skills(skill);
}

void SkillTreeManager::Update() {
    tickTime += scene().time.deltaTime;
    // A long frame is paid in full: from 0, a delta of 2.5 s gives two ticks and leaves 0.5 s for
    // later.
    while (tickTime >= kTickSeconds) {
        tickTime -= kTickSeconds;
        ScytheCount();
    }
    // Comes after the ticks, so the counters grow while the screen is closed.
    if (!Shown(primeGroup)) return;
    const int shownSkill = SkillIndex(skill);
    if (shownSkill >= 0 && scene().Get<engine::Localization>().LanguageName() != language_) FillPanel(shownSkill);
    ShowTreeState();
}

void SkillTreeManager::ShowTreeState() {
    for (int i = 0; i < kSkillCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const Skill& s = Row(i);
        const bool bought = data->*s.flag;
        SetShown(markers[at], bought);
        // The root is skipped, so its overlay keeps the hidden state the view gave it.
        if (s.parent >= 0) SetShown(filters[at], !(data->*Row(s.parent).flag));
        SetShown(ready[at], Open(i) && data->souls >= HugeNumber(s.price));
    }
    SetText(soulsText, scene().Get<Notation>().Format(data->souls, "F2"));
}

void SkillTreeManager::ScytheCount() {
    struct Counter {
        bool PlayerData::*skill;
        int SkillTreeManager::*cooldown;
        int every;
        int PlayerData::*count;
        int gain;
    };
    static constexpr Counter kCounters[] = {
        {&PlayerData::scytheIsBought, &SkillTreeManager::scytheCooldown, 50, &PlayerData::scytheCount, 1},
        {&PlayerData::hungryEyesIsBought, &SkillTreeManager::hungryEyesCooldown, 50, &PlayerData::hungryEyesCount, 100},
        {&PlayerData::candleIsBought, &SkillTreeManager::candleCooldown, 30, &PlayerData::candleCount, 1000},
    };
    for (const Counter& c : kCounters) {
        // An unbought skill's cooldown stands still, so the first gain needs the full count of
        // ticks after the purchase.
        if (!(data->*c.skill)) continue;
        // With every at 50, the tick that raises the cooldown from 49 to 50 pays the gain and
        // starts again from 0.
        if (++(this->*c.cooldown) >= c.every) {
            data->*c.count += c.gain;
            this->*c.cooldown = 0;
        }
    }
}

void SkillTreeManager::Zoom() {
    isZoom = !isZoom;
    auto& tweens = scene().tweens();
    if (!isZoom) {
        tweens.SmoothRewind("zoom");
        tweens.Restart("skilltreeTab");
        SetShown(skillTab, true);
    } else {
        tweens.Restart("zoom");
        // The enlarged tree moves down into the info panel's room, so the panel stays hidden until
        // the zoom ends.
        SetShown(skillTab, false);
    }
}

// The souls are the player's at once; the popup that tells of them may wait its turn.
void SkillTreeManager::OpenSoulsPopup(float value) {
    data->souls = data->souls + HugeNumber(value);
    // The value is captured by copy because the popup may open after this call has returned.
    ShowInTurn(popups, popupTab, [this, value] {
        SetShown(popupTab, true);
        scene().tweens().Restart("soulsPopup");
        SetText(soulsPopupText, fmt::format("+{} {}", value, scene().Get<engine::Localization>().Text("souls")));
    });
}

void SkillTreeManager::CloseTab(engine::Node* obj) {
    SoundManager::PlaySound("close");
    // Puts the card back to its starting scale for the next opening, whichever node is being
    // closed.
    scene().tweens().Rewind("soulsPopup");
    SetShown(obj, false);
}
