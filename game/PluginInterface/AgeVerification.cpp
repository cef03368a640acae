/*
 * Keeps the player's age in two stored preferences, a chosen flag and the age itself, and runs the
 * listeners when the age changes. While the flag is unset, the age reported is the configured
 * default and not the stored one.
 */
#include "game/PluginInterface/AgeVerification.h"

#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/PluginInterface/KTBaseDefaults.h"

namespace PluginInterface {

namespace {
// Built on first use, so adding a listener does not depend on the start-up order of other static
// objects.
std::vector<std::function<void()>>& listeners() {
    static std::vector<std::function<void()>> l;
    return l;
}
}  // namespace

bool AgeVerification::HasSelectedAge() { return engine::PlayerPrefs::getInt("HasSelectedAgeNew", 0) == 1; }

void AgeVerification::SetHasSelectedAge(bool selected) { engine::PlayerPrefs::setInt("HasSelectedAgeNew", selected ? 1 : 0); }

int AgeVerification::SelectedAge() {
    return HasSelectedAge() ? engine::PlayerPrefs::getInt("SelectedAgeNew", 0) : KTBaseDefaults::Instance().defaultUserAge;
}

void AgeVerification::SetSelectedAge(int age) {
    if (age == SelectedAge()) return;
    engine::PlayerPrefs::setInt("SelectedAgeNew", age);
    // Copied: a listener may add another.
    auto current = listeners();
    for (auto& l : current) l();
}

void AgeVerification::AddListenerAgeUpdated(std::function<void()> listener) { listeners().push_back(std::move(listener)); }

// Drops the listeners only; the stored flag and age stay.
void AgeVerification::Reset() { listeners().clear(); }

}  // namespace PluginInterface
