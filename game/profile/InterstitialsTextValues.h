/*
 * Compile-time constants grouped under one name, so reading them needs no instance and no loading.
 */
#pragma once
// Texts of the advert dialogs.
class InterstitialsTextValues {
public:
    static constexpr const char* VideoAdvert = "Video Advert";
    static constexpr const char* NoContentAvailable = "No Content Available";
    static constexpr const char* AnErrorHasOccurred = "An Error Has Occurred";
};
