/*
 * Compile-time string constants for the rating prompt, usable without creating an object or
 * allocating memory.
 */
#pragma once
// Texts of the rating dialog.
class RatingsTextValues {
public:
    static constexpr const char* RateThisApp = "Rate This App";
    static constexpr const char* AreYouEnjoyingThisApp = "Are You Enjoying This App?";
    static constexpr const char* WouldYouLikeToRateThisApp = "Would You Like To Rate This App?";
};
