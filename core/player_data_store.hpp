#pragma once
// Where Save and Load of the main player record hand over. The persistence package's scene
// save and scene load take this place when they arrive; until then the last saved values are
// kept in memory with the scene, so a new scene (a restart) starts without a saved record.
class PlayerData;

void SavePlayerRecord(const PlayerData& record);
// Writes the saved values back into record; leaves it as it is when nothing was saved.
void LoadPlayerRecord(PlayerData& record);
