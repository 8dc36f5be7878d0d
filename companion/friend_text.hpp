#pragma once
// The Friend's texts: translations, and the name the player gave, escaped wherever it is shown.
#include <string>

class FriendManager;

std::string Translate(const FriendManager& f, const std::string& key);
// The typed name as a label shows it: markup escaped, cut to the naming's limit.
std::string NameForDisplay(const FriendManager& f);
// A line of dialogue: its translation with "{name}" standing for the name, escaped.
std::string DialogueText(const FriendManager& f, const std::string& key);
