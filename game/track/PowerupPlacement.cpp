/*
 * Decides, slot by slot, which pickups a new cell receives. CreatePowerups sends letter slots to
 * LetterSlot and rolls the others itself against the run controller's timer; winners go through
 * Place, which resolves the kind, and PutInCell, which takes a model from the pool. Letters come
 * from the daily task manager instead, and join the same powerUps list. State is shared through
 * that timer and the GameData flags, so the order of slots in a tile affects the result.
 */
#include "game/track/PowerupPlacement.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "game/foundation/PoolingManager.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameConstants.h"
#include "game/profile/GameData.h"
#include "game/profile/NorvashRemoteConfig.h"
#include "game/track/KTPowerupDefinition.h"
#include "game/track/LetterMaterial.h"
#include "game/track/PowerUpObject.h"
#include "game/track/RunRider.h"
#include "game/track/csVelmor.h"

namespace {
constexpr int kRollRange = 100;  // a roll is 0..99
}

// All rolls go through here, so a scripted Range controls them completely. The number and order of
// draws therefore matter to such a script.
int PowerupPlacement::Draw(int min, int maxExclusive) {
    return Range ? Range(min, maxExclusive) : engine::Random::range(min, maxExclusive);
}

// The list must not be empty: the draw is used as an index without a check.
PowerUpType PowerupPlacement::GetRandomPowerupIndexFromArray(const csVelmor& velmor) {
    const auto& kinds = velmor.randomPowerupsForSpawn;
    return kinds[static_cast<size_t>(Draw(0, static_cast<int>(kinds.size())))];
}

void PowerupPlacement::CreatePowerups(csVelmor& velmor, const stCell::Ref& cell) {
    if (!cell || !cell->tileDefinition || cell->tileDefinition->Powerups.empty()) return;
    const KTTile::Ref tile = cell->tileDefinition;  // held: placing never changes the tile, but be sure
    cell->powerUps.reserve(cell->powerUps.size() + tile->Powerups.size());
    for (const KTPowerupDefinition& slot : tile->Powerups) {
        if (slot.Type == PowerUpType::DailyTaskLetter) {
            LetterSlot(velmor, cell, slot);
            continue;
        }
        // Read afresh for each slot, so a pickup placed by an earlier slot of this cell already
        // holds back the later ones.
        const float sinceLast = velmor.timeSincePowerupSpawned;
        bool place = sinceLast > GameConstants::TimeBeforePowerupSpawn;
        // After the long wait the slot wins outright and no number is drawn.
        if (!place) {
            const int r = Draw(0, kRollRange);
            float threshold = slot.Chance;
            if (slot.UseGlobalChance) {
                const float speed = GameData::PlayerRunSpeed;
                // The chance shrinks as the run gets faster. The floor keeps a very low or zero
                // speed from inflating it or dividing by zero.
                const float s = std::max(speed, NorvashRemoteConfig::MinSpeed());
                threshold = (speed >= 0.7f ? GameConstants::GlobalPowerupChanceHighSpeed : GameConstants::GlobalPowerupChance) / s;
            }
            // The roll may equal the threshold: with 20, the rolls 0 to 20 win, which is 21 in
            // 100, and a threshold of 0 still wins on a roll of 0. A winning roll is lost if the
            // last pickup is too recent.
            place = !(threshold < static_cast<float>(r)) && sinceLast > GameConstants::MinTimeBetweenPowerups;
        }
        if (!place) continue;
        // Also for a kind that has no model: the slot had its turn.
        velmor.timeSincePowerupSpawned = 0.0f;
        Place(velmor, cell, slot.Type, cell->cellPosition + slot.Position);
    }
}

// Letter slots neither read nor reset the timer of the ordinary slots, so a letter or a box from
// here does not delay other pickups.
void PowerupPlacement::LetterSlot(csVelmor& velmor, const stCell::Ref& cell, const KTPowerupDefinition& slot) {
    const glm::vec3 position = cell->cellPosition + slot.Position;
    if (DailyTaskManager::SpawningLetters) {
        const int r = Draw(0, kRollRange);
        const float chance = slot.UseGlobalChance ? GameConstants::GlobalLetterChance : slot.Chance;
        // While letters are due, a lost roll ends the slot; it does not fall through to the
        // mystery box.
        if (!(chance >= static_cast<float>(r)) || !DailyTaskManager::Manager) return;
        KTManagedGameObject* letter = DailyTaskManager::Manager->SpawnLetter(position);
        if (!letter) return;  // a letter is already out, or the word is done
        if (engine::GameObject* go = letter->gameObject()) {
            if (auto* look = go->getComponentInChildren<LetterMaterial>(true)) {
                // Written on each spawn because the model is reused and the texture changes with
                // the letter.
                if (look->letterMat && DailyTaskManager::Manager->m_CurrentTexture)
                    look->letterMat->texture = DailyTaskManager::Manager->m_CurrentTexture;
            }
        }
        cell->powerUps.push_back(std::make_unique<PowerUpObject>(letter, PowerUpType::DailyTaskLetter));
        return;
    }
    // No letters due: the slot may give a mystery box, once the run is under way.
    const float running = velmor.m_GamePlayer ? velmor.m_GamePlayer->TimeRunning() : 0.0f;
    // Without a rider the running time is zero, which counts as too early for a box.
    if (GameData::GotMysteryBoxThisRun || running < GameConstants::TimeBeforePowerupSpawn) return;
    const int r = Draw(0, kRollRange);
    const float threshold = slot.UseGlobalChance ? GameData::MysteryBoxChance : slot.Chance;
    // Strict, unlike the rolls above: a threshold of 20 wins on 0 to 19, exactly 20 in 100, and 0
    // never wins.
    if (threshold > static_cast<float>(r)) Place(velmor, cell, PowerUpType::MysteryBox, position);
}

void PowerupPlacement::Place(csVelmor& velmor, const stCell::Ref& cell, PowerUpType kind, const glm::vec3& position) {
    if (kind == PowerUpType::Random) {
        // The drawn kind is what the cell records, so the rider never collects a "Random". It goes
        // straight to PutInCell and so passes by the mystery box test below.
        const PowerUpType drawn = GetRandomPowerupIndexFromArray(velmor);
        PutInCell(cell, velmor.PowerupTemplates.TemplateFor(drawn), drawn, position);
        return;
    }
    engine::GameObject* prefab = velmor.PowerupTemplates.TemplateFor(kind);
    if (kind == PowerUpType::MysteryBox) {
        // One mystery box at a time: only while its one pooled model is idle.
        if (!prefab || GameData::GotMysteryBoxThisRun || !PoolingManager::GetIsOneInPool(prefab)) return;
    }
    PutInCell(cell, prefab, kind, position);
}

// The last step for all pickups except letters. Without a template or a pooled model the cell is
// left as it was, so its list holds no entry without a model at this point.
void PowerupPlacement::PutInCell(const stCell::Ref& cell, engine::GameObject* prefab, PowerUpType kind,
                                 const glm::vec3& position) {
    if (!prefab) return;
    KTManagedGameObject* model = PoolingManager::Create(prefab, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!model) return;
    cell->powerUps.push_back(std::make_unique<PowerUpObject>(model, kind));
}
