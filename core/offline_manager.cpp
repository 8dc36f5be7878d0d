#include "core/offline_manager.hpp"
#include "core/notation.hpp"

#include <fmt/format.h>

#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/utilities.hpp"
#include "engine/datetime.hpp"
#include "engine/localization.hpp"
#include "engine/tween.hpp"

namespace {
constexpr float kShareOfIncome = 10;  // a tenth of the income per second for every second away
constexpr int kRewardTimes = 3;
constexpr float kMessageSeconds = 2.5f, kMessageFadeSeconds = 1.5f;
}  // namespace

HugeNumber OfflineGains(const HugeNumber& incomePerSecond, double secondsAway) {
    // The seconds pass through a 32-bit float and are divided in single precision.
    return incomePerSecond * HugeNumber(static_cast<float>(secondsAway) / kShareOfIncome);
}

std::string TimeAwayText(const std::string& youWereAwayFor, double secondsAway) {
    const engine::TimeSpan away = engine::TimeSpan::FromSeconds(static_cast<double>(static_cast<float>(secondsAway)));
    return fmt::format("{}:\n<color=#B22DD6>{}</color>", youWereAwayFor, engine::FormatDaysClock(away));
}

void OfflineManager::LoadOfflineProduction() {
    PlayerData& d = *data;
    if (!d.offlineProgressCheck) return;
    const std::optional<engine::DateTime> saved = engine::UnpackDateTimeFromDouble(d.OfflineTime);
    if (!saved) return;
    const double secondsAway = (scene().Get<engine::Clock>().Now() - *saved).TotalSeconds();
    // A clock set back since the last save would make the amount negative: it pays nothing and
    // takes nothing away, and there is nothing to show.
    if (!(secondsAway >= 0)) {
        sanityGains = HugeNumber();
        return;
    }
    SetShown(rewardButton, true);
    SetShown(offlinePopup, true);
    const auto& loc = scene().Get<engine::Localization>();
    if (timeAwayText) timeAwayText->text = TimeAwayText(loc.Text("youWereAwayFor"), secondsAway);
    sanityGains = OfflineGains(game->TotalCoinsPerSecond(), secondsAway);
    d.coins = d.coins + sanityGains;
    d.coinsCollected = d.coinsCollected + sanityGains;
    if (limboGainsText)
        limboGainsText->text = loc.Text("youEarned") + ":\n<color=#1C58BA>+" + scene().Get<Notation>().Format(sanityGains, "F0") +
                               " " + loc.Text("sanity") + "</color>";
}

void OfflineManager::GetBoost() {
    const HugeNumber reward = sanityGains * kRewardTimes;
    data->coins = data->coins + reward;  // the bonus does not count as collected sanity
    SetShown(rewardAdGroup, false);
    CountUp(data->achievsCount);
    if (rewardText) {
        rewardText->text = Utilities::Fill(scene().Get<engine::Localization>().Text("offlineRewardText"),
                                           {scene().Get<Notation>().Format(reward, "F2")});
        rewardText->color.a = 1;  // the message stays a moment, then fades
        scene().tweens().FadeTo(rewardText->node(), 0, kMessageFadeSeconds, engine::Ease::Linear, kMessageSeconds);
    }
    SetShown(offlinePopup, false);
}

void OfflineManager::ClosePopup() { SetShown(offlinePopup, false); }
