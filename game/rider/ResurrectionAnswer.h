#pragma once
// The two answers of the revive offer, as the rider controller takes them.
class ResurrectionAnswer {
public:
    virtual ~ResurrectionAnswer() = default;
    virtual void OnMenuResurrect() = 0;  // a revive was paid (gems or an advert)
    virtual void SendToDeathMenu() = 0;  // declined: the run ends
};
