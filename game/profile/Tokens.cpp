/*
 * Stores the amount and the flag through PlayerData's secure entries, under keys each subclass
 * supplies.
 */
#include "game/profile/Tokens.h"

#include "engine/core/Log.h"
#include "game/profile/PlayerData.h"

bool Tokens::CanReceive() const { return PlayerData::GetBoolSecure(TokenCanReceive(), true); }
void Tokens::SetCanReceive(bool value) { PlayerData::SetBoolSecure(TokenCanReceive(), value); }

int Tokens::CurrentTokens() const { return PlayerData::GetIntSecure(TokenAmount(), 0); }

void Tokens::SetCurrentTokens(int value) {
    PlayerData::SetIntSecure(TokenAmount(), value);
    m_CurrentTokens = value;
    // Runs after the amount is stored, and again on any later write at the maximum.
    if (value >= MaxTokens()) MaxedOut();
}

void Tokens::MaxedOut() { engine::Log::warning("Not Implemented Maxed Out"); }
