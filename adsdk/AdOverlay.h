#pragma once
// The shown adverts, as engine UI on a top-sorted canvas ("AdOverlay") that survives scene
// loads: banner strips at their positions, and one full-screen advert at a time with a close
// button (Escape closes it too while the button shows). A rewarded advert counts down on real
// time before its close button appears and its reward is paid. While a full-screen advert
// shows, game time stands still; closing it gives back the time scale it found.
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "adsdk/AdTypes.h"
#include "adsdk/Advert.h"
#include "engine/Object.h"

namespace trackside::engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace trackside::engine

namespace trackside::adsdk {

class AdNetwork;

class AdOverlay {
  public:
    static constexpr int kSortingOrder = 32000;

    explicit AdOverlay(AdNetwork& network);
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    // Banner strips, by the id AddBanner gives. The strip follows in the service phase; a click
    // on it opens the advertiser's page, reported through the banner's events.
    int AddBanner(AdSize size, AdPosition position, std::shared_ptr<AdEvents> events);
    void SetBannerAdvert(int id, const Advert& advert);
    void SetBannerVisible(int id, bool visible);
    void RemoveBanner(int id);

    // Shows a full-screen advert and reports its opening; false when one is already showing.
    bool ShowFullscreen(const Advert& advert, std::shared_ptr<AdEvents> events, bool rewarded);
    // The close button: hides the advert, gives back the time scale and reports the close.
    void Close();

    // Once a frame (service phase): banner strips, the countdown.
    void Tick();
    // Before the scene's updates: a full-screen advert takes the back key, and closes on it once
    // its close button shows.
    void TakeBackKey();

  private:
    struct Banner {
        int id = 0;
        AdSize size = AdSize::Adaptive;
        AdPosition position = AdPosition::Top;
        std::shared_ptr<AdEvents> events;
        Advert advert;
        bool hasAdvert = false;
        bool visible = false;
        bool changed = true;
        bool removed = false;
        engine::Ptr<engine::GameObject> strip;
    };
    struct Fullscreen {
        engine::Ptr<engine::GameObject> root;
        engine::Ptr<engine::Image> panel;
        engine::Ptr<engine::Text> advertiser;
        engine::Ptr<engine::Text> caption;
        engine::Ptr<engine::GameObject> countdown;
        engine::Ptr<engine::Text> countdownText;
        engine::Ptr<engine::GameObject> close;
    };

    void EnsureRoot();
    void SyncBanner(Banner& banner);
    // The game's canvases keep clear of the full-width strips that show.
    void ReserveBannerStrips();
    engine::GameObject& BuildStrip(const Banner& banner);
    void BuildFullscreen();  // under the root, hidden
    void OpenBannerPage(int id);
    void ShowCountdown(int seconds);

    AdNetwork& network_;
    engine::Ptr<engine::GameObject> root_;
    engine::Ptr<engine::GameObject> bannersRoot_;
    std::vector<Banner> banners_;
    int nextBannerId_ = 1;

    Fullscreen screen_;
    std::shared_ptr<AdEvents> shownEvents_;
    bool rewarded_ = false;
    bool rewardPaid_ = false;
    double shownAt_ = 0.0;
    int shownSeconds_ = -1;
    float timeScaleBefore_ = 1.0f;
};

}  // namespace trackside::adsdk
