// The prototypes no scene of the game holds, each placed in a small scene of its own.
#include <gtest/gtest.h>

#include "core/empty_components.hpp"
#include "core/enemy_spawner.hpp"
#include "core/game_core.hpp"
#include "core/test_controller.hpp"
#include "engine/random.hpp"

namespace {

class Prototype : public ::testing::Test {
protected:
    // The fixed seed makes the random draws repeat from run to run.
    Prototype() { scene.Provide(std::make_shared<engine::Random>(7)); }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) scene.Tick(dt);
    }
    engine::Scene scene;
};

class Quiz : public Prototype {
protected:
    // The quiz gets all its nodes and texts before the first frame, which brings it to its opening
    // state: the start button on, the answer buttons off.
    void SetUp() override {
        quiz = &scene.CreateNode("quiz").AddComponent<GameCore>();
        quiz->Question = &scene.CreateNode("Question").AddComponent<engine::Label>();
        quiz->Answer = &scene.CreateNode("Answer").AddComponent<engine::Label>();
        quiz->BackGround = &scene.CreateNode("BackGround").AddComponent<engine::Image>();
        quiz->PlayingBackground = "playing";
        quiz->MainBackground = "main";
        quiz->StartButton = &scene.CreateNode("StartButton");
        quiz->NextButton = &scene.CreateNode("NextButton");
        quiz->Yes = &scene.CreateNode("Yes");
        quiz->No = &scene.CreateNode("No");
        for (int i = 0; i < GameCore::kQuestions; ++i) {
            quiz->Questions[static_cast<size_t>(i)] = "Question " + std::to_string(i) + "?";
            quiz->QuestionAnswers[static_cast<size_t>(i)] = "Because " + std::to_string(i) + ".";
            // Yes is the right answer to questions 0, 3, 6 and so on, and no to the others, so
            // both outcomes occur for both buttons.
            quiz->QuestionsWC[static_cast<size_t>(i)] = i % 3 == 0;
        }
        Frames(1);
    }
    GameCore* quiz = nullptr;
};

TEST_F(Quiz, EveryQuestionJudgesBothAnswersWithItsOwnExplanation) {
    EXPECT_TRUE(quiz->StartButton->activeSelf());
    EXPECT_FALSE(quiz->Yes->activeSelf());
    quiz->StartGame();
    EXPECT_EQ(quiz->BackGround->sprite, "playing");
    for (int i = 0; i < GameCore::kQuestions; ++i) {
        const bool yesIsRight = i % 3 == 0;
        const std::string because = "Because " + std::to_string(i) + ".";
        ASSERT_EQ(quiz->Question->text, "Question " + std::to_string(i) + "?");
        // 1 stands for yes and 0 for no. Both are tried on the same question, which works because
        // answering hides the question's node but leaves its text in place until NextQuestion.
        quiz->AnswerQuestion(1);
        EXPECT_EQ(quiz->Answer->text, (yesIsRight ? "Correct! " : "Wrong! ") + because) << i;
        quiz->AnswerQuestion(0);
        EXPECT_EQ(quiz->Answer->text, (yesIsRight ? "Wrong! " : "Correct! ") + because) << i;
        EXPECT_TRUE(quiz->NextButton->activeSelf());
        EXPECT_FALSE(quiz->Question->node().activeSelf());
        quiz->NextQuestion();
    }
    // After the fifteenth the quiz is over and can begin again.
    EXPECT_TRUE(quiz->StartButton->activeSelf());
    for (engine::Node* n : {quiz->Yes, quiz->No, quiz->NextButton}) EXPECT_FALSE(n->activeSelf());
    EXPECT_FALSE(quiz->Question->node().activeSelf());
    EXPECT_EQ(quiz->BackGround->sprite, "main");
}

TEST_F(Quiz, AQuestionThatIsNoneOfTheListLeavesBothTextsAsTheyWere) {
    quiz->StartGame();
    // The quiz finds its place by the text on the label, not by a counter. A text that matches no
    // entry therefore gives AnswerQuestion nothing to judge and NextQuestion nothing to move on
    // from.
    quiz->Question->text = "Who is under the bed?";
    quiz->Answer->text = "before";
    quiz->AnswerQuestion(1);
    EXPECT_EQ(quiz->Answer->text, "before");
    quiz->NextQuestion();
    EXPECT_EQ(quiz->Question->text, "Who is under the bed?");
}

TEST_F(Prototype, PageSwitcherShowsOnePageAndWrapsAround) {
    auto& pages = scene.CreateNode("pages").AddComponent<DemoSpace::TestController>();
    for (int i = 0; i < 3; ++i) pages.PageObject.push_back(&scene.CreateNode("page" + std::to_string(i)));
    pages.NextPageBtn = &scene.CreateNode("next").AddComponent<engine::Button>();
    Frames(1);
    // The switcher starts on page 0, so four clicks on three pages lead to 1, 2, back to 0 and on
    // to 1.
    for (int expected : {1, 2, 0, 1}) {
        pages.NextPageBtn->Click();
        EXPECT_EQ(pages.m_CurrentIndex, expected);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pages.PageObject[static_cast<size_t>(i)]->activeSelf(), i == expected);
    }
}

TEST_F(Prototype, HomingMoverStepsByItsSpeedAndStopsOnItsTarget) {
    struct Case {
        float speed, dt;
        engine::Vec3 from;
        float expectedY;
    };
    // The target lies at y 15. The first mover steps 4 × 0.5 = 2, from 10 to 12, and loses its z
    // of 3 without that shortening the step. The second would step 6, to 16, but stops at 15. The
    // third is already there and stays.
    const Case cases[] = {{4, 0.5f, {0, 10, 3}, 12}, {10, 0.6f, {0, 10, 0}, 15}, {10, 0.6f, {0, 15, 0}, 15}};
    for (const Case& c : cases) {
        engine::Node& n = scene.CreateNode("mover");
        auto& mover = n.AddComponent<FollowPlayerIA>();
        // Equal bounds leave the speed draw a single outcome, so the expected positions can be
        // exact.
        mover.speedMin = mover.speedMax = c.speed;
        n.SetPosition(c.from);
        Frames(1, c.dt);
        EXPECT_FLOAT_EQ(n.position().x, 0);
        EXPECT_FLOAT_EQ(n.position().y, c.expectedY) << c.speed << " " << c.dt;
        EXPECT_FLOAT_EQ(n.position().z, 0);
        scene.DestroyImmediate(n);
    }
}

TEST_F(Prototype, HomingMoverEndsInAColliderAreaOnly) {
    scene.AddTag("Colliders");
    engine::Node& wall = scene.CreateNode("wall");
    wall.SetTag("Colliders");
    wall.AddComponent<TriggerArea2D>().size = {4, 2};
    wall.SetPosition({0, 12, 0});
    engine::Node& other = scene.CreateNode("other");  // an untagged area lets it through
    other.AddComponent<TriggerArea2D>().size = {4, 2};
    other.SetPosition({0, 6, 0});
    engine::Node& n = scene.CreateNode("mover");
    auto& mover = n.AddComponent<FollowPlayerIA>();
    mover.speedMin = mover.speedMax = 4;
    n.SetPosition({0, 4, 0});
    // Each frame moves the mover 4 × 0.5 = 2, so it goes from 4 to 6, the centre of the untagged
    // area, and on to 8.
    Frames(2, 0.5f);  // through the untagged area
    EXPECT_FALSE(n.destroyed());
    // It passes 10 and reaches 12, the centre of the wall, on the second of these frames; the
    // third leaves room for its removal.
    Frames(3, 0.5f);  // into the wall
    EXPECT_EQ(scene.Find("mover"), nullptr);
}

TEST_F(Prototype, SpawnerMakesAnEnemyEveryIntervalUnderItsParent) {
    engine::Node& parent = scene.CreateNode("spawn");
    auto& spawner = scene.CreateNode("spawner").AddComponent<EnemySpawner>();
    // Equal bounds fix the interval at 1 second, where it would otherwise be drawn.
    spawner.enemyIntervalMin = spawner.enemyIntervalMax = 1;
    spawner.spawn = &parent;
    spawner.enemyPrefab = [](engine::Scene& s, engine::Node* p) -> engine::Node& { return s.CreateNode("enemy", p); };
    // 55 frames of 1/50 second make 1.1 seconds, enough for one enemy; the next 50 bring the total
    // to 2.1 and the second enemy.
    Frames(55, 1.0f / 50);
    EXPECT_EQ(parent.childCount(), 1);
    Frames(50, 1.0f / 50);
    ASSERT_EQ(parent.childCount(), 2);
    for (engine::Node* enemy : parent.children()) {
        // The x position is drawn, so it is checked against its range; height and scale are fixed
        // and checked by value.
        EXPECT_GE(enemy->position().x, -5);
        EXPECT_LE(enemy->position().x, 5);
        EXPECT_FLOAT_EQ(enemy->position().y, -13);
        EXPECT_FLOAT_EQ(enemy->localScale.x, 5);
        EXPECT_FLOAT_EQ(enemy->localScale.z, 5);
    }
}

TEST_F(Prototype, EmptyComponentsSitInASceneAndDoNothing) {
    engine::Node& n = scene.CreateNode("empty");
    n.AddComponent<QuestManager>();
    n.AddComponent<Teste>();
    n.AddComponent<TowerDefense>();
    n.AddComponent<TutorialManager>();
    n.AddComponent<ChapterCutscene>();
    n.AddComponent<DiaryManager>();
    n.AddComponent<EventManager>();
    n.AddComponent<GameQuest>();
    n.AddComponent<AttackEnemy>();
    n.AddComponent<MinigameManager>();
    Frames(3);
    // Ten were added above, and after three frames none has removed itself or brought in another.
    EXPECT_EQ(n.components().size(), 10u);
}

}  // namespace
