#pragma once
// Texts of the social-network dialogs.
class FacebookTextValues {
public:
    static constexpr const char* Failed = "Failed";
    static constexpr const char* FailedToPost = "Failed To Post";
};
