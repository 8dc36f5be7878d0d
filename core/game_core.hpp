#pragma once
// A yes-or-no quiz screen, kept from an early prototype; no scene of the game holds it.
#include <array>
#include <string>

#include "engine/widgets.hpp"

class GameCore : public engine::Component {
public:
    static constexpr int kQuestions = 15;

    engine::Label* Question = nullptr;
    engine::Label* Answer = nullptr;
    engine::Image* BackGround = nullptr;
    std::string PlayingBackground, MainBackground;  // sprite names
    engine::Node* StartButton = nullptr;
    engine::Node* NextButton = nullptr;
    engine::Node* Yes = nullptr;
    engine::Node* No = nullptr;
    std::array<std::string, kQuestions> Questions{};
    std::array<std::string, kQuestions> QuestionAnswers{};
    std::array<bool, kQuestions> QuestionsWC{};  // true: "yes" is the right answer

    void Start() override;
    void StartGame();
    void AnswerQuestion(int answer);  // non-zero is yes
    void NextQuestion();

private:
    // The question shown, found by its text; -1 when it is none of them.
    int CurrentQuestion() const;
};
