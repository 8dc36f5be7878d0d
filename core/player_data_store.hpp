#pragma once
// Where Save and Load of the main player record hand over to the persistence package's scene
// save and scene load (all save groups).
class PlayerData;

void SavePlayerRecord(PlayerData& record);
// Writes the saved values back into record; leaves it as it is when nothing was saved.
void LoadPlayerRecord(PlayerData& record);
