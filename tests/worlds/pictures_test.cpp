// Every picture of the tree and the shop names a sprite of the game's book (an unknown one
// would show the placeholder).
#include "../app/game_fixture.hpp"
#include "tests/sdl/game_books.hpp"

namespace {

class WorldPictures : public GameFixture {};

TEST_F(WorldPictures, EverySpriteIsInTheBook) {
    int pictures = 0;
    for (const char* screen : {"MainCanvas/primeGroup", "MainCanvas/monsterShopGroup"})
        node(screen).Visit(true, [&](const engine::Node& n) {
            if (auto* image = n.GetComponent<engine::Image>(); image && !image->sprite.empty()) {
                ++pictures;
                EXPECT_NE(sdl_test::Books().sprites.Find(image->sprite), nullptr) << n.Path() << ": " << image->sprite;
            }
            return true;
        });
    EXPECT_GE(pictures, 30 + 70);
}

}  // namespace
