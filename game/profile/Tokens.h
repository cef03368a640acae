#pragma once
// A saved counter of character or board tokens with a maximum. Reaching the maximum clears
// the "can receive" flag for good (nothing sets it back) and reports the unlock.
//
// Each kind keeps its latest object in a shared static Instance (made by the kind's Make()),
// so a token reached through Instance stays valid after the card screen that made it is gone.
#include <string>

class Tokens {
public:
    enum class TokenType : int { ERICA = 0, BUBBLES = 1, COREY = 2, ERICA_BIKE = 3, BUBBLES_BIKE = 4, COREY_BIKE = 5, SANTA = 6 };

    virtual ~Tokens() = default;

    virtual TokenType Token() const = 0;
    virtual int MaxTokens() const = 0;
    virtual std::string TokenCanReceive() const = 0;  // key of the flag
    virtual std::string TokenAmount() const = 0;      // key of the amount

    // Tamper-checked flag, true until the maximum is reached.
    virtual bool CanReceive() const;
    virtual void SetCanReceive(bool value);
    // Tamper-checked amount (0 when absent or edited); at or past the maximum: MaxedOut().
    virtual int CurrentTokens() const;
    virtual void SetCurrentTokens(int value);
    virtual void MaxedOut();

    int m_CurrentTokens = 0;
    bool m_CanReceive = false;  // kept for the save layout's sake; the stored flag is the truth
};
