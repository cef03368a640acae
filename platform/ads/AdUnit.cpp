/*
 * Simulates an advert's life with flags in a shared State: create starts a load, show presents
 * what was loaded, and closing a full-screen advert starts the next load. Delayed work goes to
 * ServiceThread and finds the State again through a weak pointer, so a load or full-screen show
 * still pending when the AdUnit goes away ends quietly. The flags change under the State's mutex,
 * which is released before load results and full-screen events reach the callbacks, because a
 * callback may call back into the same AdUnit.
 */
#include "platform/ads/AdUnit.h"

#include <mutex>
#include <random>

#include "platform/core/PlatformSettings.h"
#include "platform/core/ServiceThread.h"
#include "platform/device/DeviceInfo.h"

namespace platform {

struct AdUnit::State {
    std::mutex mutex;
    AdvertKind kind;
    std::shared_ptr<AdCallbacks> callbacks;
    std::string key;
    int position = 0;
    bool created = false;
    bool loading = false;
    bool loaded = false;
    // For a full-screen advert this lasts from the moment the show goes ahead until the overlay
    // reports the close.
    bool showing = false;
    // Final: nothing clears it, so a destroyed unit neither loads nor shows again.
    bool destroyed = false;
};

namespace {
// The fill draw is the service's own, never the game's random source: the game's runs stay
// the same whatever the advert network does.
bool drawFill(double fillRate) {
    static std::mutex m;
    static std::mt19937 rng(PlatformSettings::get().ads.seed);
    std::lock_guard lock(m);
    // The draw lies in [0, 1) and the comparison is strict, so a rate of 1.0 fills every time and
    // 0.0 never does.
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < fillRate;
}

void startLoad(const std::shared_ptr<AdUnit::State>& s) {
    {
        std::lock_guard lock(s->mutex);
        // A load already under way is left to finish, so overlapping requests give one result.
        if (s->destroyed || s->loading) return;
        s->loading = true;
        s->loaded = false;
    }
    std::weak_ptr<AdUnit::State> weak = s;
    ServiceThread::post(PlatformSettings::get().ads.loadSeconds, [weak] {
        auto st = weak.lock();
        if (!st) return;
        const auto& settings = PlatformSettings::get();
        // Stays -1 for a successful load. An offline load fails before drawFill is reached and so
        // uses up no draw.
        int code = -1;
        std::string message;
        if (!settings.online) {
            code = 2;
            message = "Network error: no internet connection";
        } else if (!drawFill(settings.ads.fillRate)) {
            code = 3;
            message = "No fill";
        }
        {
            std::lock_guard lock(st->mutex);
            // destroy may have run during the delay; the result is then dropped without a
            // callback.
            if (st->destroyed) return;
            st->loading = false;
            st->loaded = code < 0;
        }
        if (code < 0)
            st->callbacks->onAdLoaded();
        else
            st->callbacks->onAdFailedToLoad(code, message);
    });
}
}  // namespace

AdUnit::AdUnit(AdvertKind kind, std::shared_ptr<AdCallbacks> callbacks) : state_(std::make_shared<State>()) {
    state_->kind = kind;
    state_->callbacks = callbacks ? std::move(callbacks) : std::make_shared<AdCallbacks>();
}

AdUnit::~AdUnit() { destroy(); }

void AdUnit::setData(const std::string& unitKey, int, int, int position) {
    std::lock_guard lock(state_->mutex);
    state_->key = unitKey;
    state_->position = position;
}

void AdUnit::create() {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->created || state_->destroyed) return;
        state_->created = true;
    }
    startLoad(state_);
}

bool AdUnit::isReady() const {
    std::lock_guard lock(state_->mutex);
    return state_->loaded && !state_->showing && !state_->destroyed;
}

void AdUnit::show() {
    auto s = state_;
    {
        std::lock_guard lock(s->mutex);
        if (s->destroyed) return;
        // A banner needs no overlay: it turns visible and reports an impression, and asking again
        // while it shows does nothing. Neither this nor hide clears loaded, so hide followed by
        // show works without a new load.
        if (s->kind == AdvertKind::Banner) {
            if (s->loaded && !s->showing) {
                s->showing = true;
                ServiceThread::post(0, [s] { s->callbacks->onAdImpression(); });
            }
            return;
        }
        if (s->showing) return;
    }
    const auto& settings = PlatformSettings::get();
    std::weak_ptr<State> weak = s;
    ServiceThread::post(settings.callbackDelaySeconds, [weak, seconds = settings.ads.showSeconds] {
        auto st = weak.lock();
        if (!st) return;
        bool ready;
        {
            std::lock_guard lock(st->mutex);
            ready = st->loaded && !st->destroyed;
            // Set under the same lock as the readiness check, so destroy cannot slip in between
            // the two.
            if (ready && !PlatformSettings::get().ads.failToShow) st->showing = true;
        }
        if (!ready) {
            st->callbacks->onAdFailedToShow(1, "The advert isn't loaded yet");
            return;
        }
        // This failure leaves loaded set, so show can be tried again without a new load.
        if (PlatformSettings::get().ads.failToShow) {
            st->callbacks->onAdFailedToShow(0, "Internal error");
            return;
        }
        st->callbacks->onAdOpened();
        st->callbacks->onAdImpression();
        ServiceOverlay::current().presentAdvert(st->kind, seconds, [weak](bool watchedToEnd) {
            auto st2 = weak.lock();
            if (!st2) return;
            if (watchedToEnd) st2->callbacks->onAdComplete();
            {
                std::lock_guard lock(st2->mutex);
                // Cleared before onAdClosed, so a handler that asks isReady doesn't see the spent
                // advert as ready.
                st2->showing = false;
                st2->loaded = false;
            }
            st2->callbacks->onAdClosed();
            // A shown advert is spent; the next one loads at once.
            startLoad(st2);
        });
    });
}

void AdUnit::hide() {
    std::lock_guard lock(state_->mutex);
    if (state_->kind == AdvertKind::Banner) state_->showing = false;
}

int AdUnit::getHeightInPixels() const {
    const float dpi = DeviceInfo::screenDpi() > 0 ? DeviceInfo::screenDpi() : 160.0f;
    // At 300 dpi a 50 dp banner gives 50 * 300 / 160 = 93.75, and adding 0.5 before the cut makes
    // it 94. An unknown dpi counts as 160, where one dp is one pixel.
    return static_cast<int>(PlatformSettings::get().ads.bannerHeightDp * dpi / 160.0f + 0.5f);
}

void AdUnit::reShowBanner() {
    std::lock_guard lock(state_->mutex);
    if (state_->kind == AdvertKind::Banner && state_->loaded) state_->showing = true;
}

void AdUnit::setPosition(int position) {
    std::lock_guard lock(state_->mutex);
    state_->position = position;
}

bool AdUnit::isVisible() const {
    std::lock_guard lock(state_->mutex);
    return state_->showing;
}

void AdUnit::destroy() {
    std::lock_guard lock(state_->mutex);
    state_->destroyed = true;
    state_->showing = false;
    state_->loaded = false;
}

const std::string& AdUnit::unitKey() const { return state_->key; }
int AdUnit::position() const { return state_->position; }

}  // namespace platform
