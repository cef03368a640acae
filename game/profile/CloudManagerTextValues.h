#pragma once
// Texts of the cloud-save dialogs (there is no cloud save; kept for the dialogs' wording).
class CloudManagerTextValues {
public:
    static constexpr const char* RestoreFromCloud = "Restore From Cloud";
    static constexpr const char* CloudSaveAvailable = "Cloud Save Available";
    static constexpr const char* CloudOutOfSynch = "Cloud Out Of Synch";
    static constexpr const char* WouldYouLikeToUseCloud = "Would You Like To Use Cloud Save Data?";
};
