#pragma once
// The pool warm-up of the game scene's start, so that a run hands out models the pools
// already hold instead of copying templates mid-run.
//
// To warm a template is to take a copy from its pool and give it back at once; the pool
// hands the same copy to the next request, so a template warmed any number of times holds
// one idle copy. The three rounds below give every listed bus, obstacle and pickup template
// that one copy (a bus colour never drawn is copied when first needed).
//
// One copy is not what a run needs: a street holds several taxis or fences at once. So the
// warm-up then tops each obstacle template up to what the loaded segments put on the live
// track together (TopUpObstacles). Mystery boxes stay at one: one idle copy is what allows a
// mystery box on the track, so a second would allow two.
class csVelmor;

class TrackPrewarm {
public:
    // Segments whose obstacles stand on the live track at once, counted for the worst of
    // each kind. The track holds about 14 cells, more while a long segment is queued whole;
    // the heavy segments are seldom neighbours, so three of the heaviest for a kind is the
    // bound (10-minute rides of the shipped level and of one long segment need no copy
    // beyond it). Rejected: the worst tile times the cell count, about five times the copies.
    static constexpr int kSegmentsOnTrack = 3;
    // Ordinary pickups stand at least 9 s of riding apart; the live track is at most about
    // 35 s of riding at the slowest run speed, so four of one kind at once is the most.
    static constexpr int kPickupsOnTrack = 4;

    static void CreateBuses(const csVelmor& velmor);
    static void CreateInitialObstacles(const csVelmor& velmor);
    static void CreatePowerups(const csVelmor& velmor);
    // Idle copies of every pickup template but the mystery box up to kPickupsOnTrack.
    static void TopUpPowerups(const csVelmor& velmor);
    // Idle copies of each obstacle template up to kSegmentsOnTrack times the most of its kind
    // in one segment (no fewer than on one tile); each colour of a bus kind alike.
    static void TopUpObstacles(const csVelmor& velmor);
};
