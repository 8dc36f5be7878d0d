// The shop played through the headless game: taps for sanity, buys through the screen's
// buttons, and the prices, levels and income that the scene shows afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

namespace {

TEST(ShopRunnerTest, BuysThroughTheButtonsShowInPricesLevelsAndIncome) {
    // The random suffix keeps runs at the same time out of each other's data directory.
    const auto dir = std::filesystem::temp_directory_path() / ("hi-shop-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    std::string script = " --seconds 9 --tap AcepptPolity --tap Play --name Ghost";
    // The forty taps run from 0.5 to 4.4, so the sanity is earned before the shop tab opens at 5.
    for (int i = 0; i < 40; ++i) script += " --tap Click@" + std::to_string(0.5 + 0.1 * i);
    const std::string card = "MainCanvas/upgradeGroup/scrollRect/content/";
    const std::string bat = card + "batUpgradePageCard/batUpgradePage/tierI/";
    const std::string dreamEater = card + "dreamEaterUpgradePageCard/dreamEaterUpgradePage/tierI/";
    // The single quotes keep the shell from interpreting the parentheses in the button paths.
    script += " --tap 'ChangeTabs(upgrade)@5' --tap '" + bat + "BuyClickUpgradeMax(0)@5.5'";
    script += " --tap '" + dreamEater + "BuyProductionUpgrade(0)@6'";
    // Three presses step the mode from 5 through 10 and 100 to Max, which the purchase after them
    // relies on.
    script += " --tap ChangeBuyMode@6.2 --tap ChangeBuyMode@6.4 --tap ChangeBuyMode@6.6";
    script += " --tap '" + dreamEater + "BuyProductionUpgradeMax(0)@7'";
    const auto shopDump = dir / "shop.json";
    const std::string exe = std::string(HI_GAME_EXE) + " --headless --data-dir '" + dir.string() + "'";
    ASSERT_EQ(std::system((exe + script + " --dump-scene '" + shopDump.string() + "' > /dev/null 2>&1").c_str()), 0);

    std::ifstream in(shopDump);
    const auto dump = nlohmann::json::parse(in);
    // A missing path records a failure and gives an empty string, so the report names the node
    // that was not found.
    auto text = [&](const std::string& path) -> std::string {
        for (const auto& n : dump["nodes"])
            if (n["path"] == path) return n["text"];
        ADD_FAILURE() << "no " << path;
        return "";
    };
    // Five click levels in mode 5, then the first production level and as many more as affordable.
    EXPECT_EQ(text(bat + "clickUpgradeAmountText"), "5");
    // Each level multiplies the price by 1.07: 10 * 1.07^5 is about 14.03, which shows as 14.
    EXPECT_EQ(text(bat + "BuyClickUpgrade(0)/clickUpgradeCostText"), std::to_string(std::lround(10 * std::pow(1.07, 5))));
    EXPECT_EQ(text("MainCanvas/upgradeGroup/ChangeBuyMode/buyModeText"), "Max");
    // How many levels Max reaches depends on the sanity left over, so the count is read back and
    // the expected price and income are derived from it.
    const int production = std::stoi(text(dreamEater + "productionUpgradeAmountText"));
    EXPECT_GT(production, 1);
    EXPECT_EQ(text(dreamEater + "BuyProductionUpgrade(0)/productionUpgradeCostText"),
              std::to_string(std::lround(25 * std::pow(1.09, production))));
    EXPECT_EQ(text("MainCanvas/upgradeGroup/sanitySecUpgradeText"), std::to_string(production * 7500) + "/s");
    std::filesystem::remove_all(dir);
}

}  // namespace
