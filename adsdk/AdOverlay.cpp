/*
 * Keeps banners as plain records that the setters change, and lets Tick bring the UI strips into
 * line with them and reserve the screen edges they cover. The full-screen advert is one set of
 * objects, built hidden and reused: ShowFullscreen fills it and stops game time, Tick runs the
 * countdown and pays the reward, and Close hides it and restores time. A set shownEvents_ is what
 * marks a full-screen advert as showing. The UI objects can vanish from outside, so their handles
 * are tested, and EnsureRoot rebuilds the tree when the root is gone.
 */
#include "adsdk/AdOverlay.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "adsdk/AdNetwork.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ReservedSpace.h"
#include "engine/ui/Text.h"

namespace trackside::adsdk {

namespace {

constexpr double kTimeTolerance = 1e-6;
const glm::vec4 kWhite{1.0f};
const glm::vec4 kMarkerColour{0.98f, 0.80f, 0.15f, 1.0f};

// The size is added to the span between the anchors. Equal anchors thus give an object of exactly
// that size, while anchors from 0 to 1 with a size of 0 fill the parent.
engine::GameObject& UiObject(engine::World& world, const char* name, engine::Transform& parent,
                             glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size,
                             glm::vec2 pivot = {0.5f, 0.5f}, glm::vec2 position = {0.0f, 0.0f}) {
    engine::GameObject& o = world.CreateObject(name, &parent);
    auto& r = o.AddComponent<engine::RectTransform>();
    r.SetAnchors(anchorMin, anchorMax);
    r.SetPivot(pivot);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return o;
}

engine::GameObject& Stretched(engine::World& world, const char* name, engine::Transform& parent) {
    return UiObject(world, name, parent, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
}

engine::Text& Label(engine::GameObject& o, const char* text, int fontSize, glm::vec4 colour) {
    auto& t = o.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = engine::TextAnchor::MiddleCenter;
    t.color = colour;
    // Labels let the pointer through, so a click on the text reaches the button beneath it.
    t.raycastTarget = false;
    return t;
}

// The yellow "Ad" tag every advert carries in its top-left corner.
void Marker(engine::World& world, engine::Transform& parent) {
    auto& marker =
        UiObject(world, "Marker", parent, {0.0f, 1.0f}, {0.0f, 1.0f}, {36.0f, 22.0f}, {0.0f, 1.0f});
    marker.AddComponent<engine::Image>().color = kMarkerColour;
    Label(Stretched(world, "Label", marker.transform()), "Ad", 14, {0.0f, 0.0f, 0.0f, 1.0f});
}

// A width of 0 means the full width of the screen, and BuildStrip picks the anchors by it.
// Adaptive takes 8% of the height but at least 50: a height of 1080 gives 86, and 600 gives 50
// instead of 48.
glm::vec2 BannerSize(AdSize size, glm::ivec2 screen) {
    switch (size) {
        case AdSize::Adaptive:
            return {0.0f, std::max(50.0f, std::round(screen.y * 0.08f))};
        case AdSize::Smart:
            return {0.0f, screen.y > 720 ? 90.0f : 50.0f};
        case AdSize::MediumRectangle:
            return {300.0f, 250.0f};
    }
    return {0.0f, 50.0f};
}

}  // namespace

AdOverlay::AdOverlay(AdNetwork& network) : network_(network) {
    banners_.reserve(8);
}

AdOverlay::~AdOverlay() = default;

void AdOverlay::EnsureRoot() {
    if (!root_) {
        engine::World& world = network_.world();
        engine::GameObject& o = world.CreateObject("AdOverlay");
        auto& canvas = o.AddComponent<engine::Canvas>();
        canvas.sortingOrder = kSortingOrder;
        canvas.keepClearOfReserved = false;
        world.DontDestroyOnLoad(&o);
        // Set before the children are built, since BuildFullscreen hangs its objects under root_.
        root_ = &o;
        // Banners first, so that the full-screen advert lies above them.
        bannersRoot_ = &Stretched(world, "Banners", o.transform());
        BuildFullscreen();
        // Strips of an earlier root are gone with it; with the handles empty, SyncBanner builds
        // them again.
        for (Banner& b : banners_) b.strip = nullptr;
    }
}

// Callers hold an id and not an index, because Tick erases removed records and so shifts the ones
// behind them.
int AdOverlay::AddBanner(AdSize size, AdPosition position, std::shared_ptr<AdEvents> events) {
    Banner b;
    b.id = nextBannerId_++;
    b.size = size;
    b.position = position;
    b.events = std::move(events);
    banners_.push_back(std::move(b));
    return banners_.back().id;
}

void AdOverlay::SetBannerAdvert(int id, const Advert& advert) {
    for (Banner& b : banners_)
        if (b.id == id) {
            b.advert = advert;
            b.hasAdvert = true;
            b.changed = true;
        }
}

void AdOverlay::SetBannerVisible(int id, bool visible) {
    for (Banner& b : banners_)
        if (b.id == id) b.visible = visible;
}

// Only marks it: the strip goes in the next service phase, never from a destructor that may
// run while the world itself is being torn down.
void AdOverlay::RemoveBanner(int id) {
    for (Banner& b : banners_)
        if (b.id == id) {
            b.removed = true;
            b.events.reset();
        }
}

engine::GameObject& AdOverlay::BuildStrip(const Banner& banner) {
    engine::World& world = network_.world();
    // The anchors and the pivot share the same edge, so the strip grows inwards from it. A
    // full-width banner at the top gets anchors (0, 1) to (1, 1) and hangs down; a medium
    // rectangle at the bottom left has both anchors and the pivot at (0, 0).
    const glm::vec2 size = BannerSize(banner.size, world.device().screen);
    const float y = banner.position == AdPosition::Top ? 1.0f : 0.0f;
    const float x = banner.position == AdPosition::BottomLeft ? 0.0f : 0.5f;
    const bool fullWidth = size.x == 0.0f;
    const glm::vec2 anchorMin{fullWidth ? 0.0f : x, y};
    const glm::vec2 anchorMax{fullWidth ? 1.0f : x, y};
    EnsureRoot();
    engine::GameObject& strip =
        UiObject(world, engine::EnumNames<AdSize>::Names()[static_cast<size_t>(banner.size)].data(),
                 bannersRoot_->transform(), anchorMin, anchorMax, size, {x, y});
    strip.AddComponent<engine::Image>();
    // A box is no strip the canvases can leave out; dialogs keep their controls clear of it.
    if (!fullWidth) strip.AddComponent<engine::ReservedSpace>();
    // The listener captures the id and not the banner, whose address changes when banners_ grows
    // or is erased from.
    const int id = banner.id;
    auto& button = strip.AddComponent<engine::Button>();
    button.keyboardFocus = false;  // the keyboard's Tab goes to the game's controls
    button.onClick.AddListener([this, id] { OpenBannerPage(id); });
    Label(Stretched(world, "Advertiser", strip.transform()), "", 22, kWhite);
    Marker(world, strip.transform());
    return strip;
}

void AdOverlay::SyncBanner(Banner& banner) {
    // Just the strip goes here; Tick erases the record once its loop over the banners is done.
    if (banner.removed) {
        if (banner.strip) network_.world().Destroy(banner.strip.Get());
        return;
    }
    // A strip is built the first time its banner is both shown and filled. After that, hiding and
    // showing switch the same object off and on.
    const bool show = banner.visible && banner.hasAdvert;
    if (show && !banner.strip) {
        banner.strip = &BuildStrip(banner);
        // A new strip is blank, so the advert is written to it even if an earlier strip already
        // had it.
        banner.changed = true;
    }
    engine::GameObject* strip = banner.strip.Get();
    if (!strip) return;
    if (banner.changed) {
        strip->GetComponent<engine::Image>()->color = banner.advert.colour;
        strip->transform().Find("Advertiser")->gameObject().GetComponent<engine::Text>()->text =
            banner.advert.advertiser;
        banner.changed = false;
    }
    if (strip->activeSelf() != show) strip->SetActive(show);
}

void AdOverlay::ReserveBannerStrips() {
    int top = 0;
    int bottom = 0;
    // Strips on the same edge lie over each other, so the tallest one counts and not the sum:
    // heights of 50 and 90 at the top reserve 90. Both values are written on each call, also as 0,
    // which gives the space back when a strip is hidden or removed.
    for (const Banner& b : banners_) {
        const engine::GameObject* strip = b.strip.Get();
        if (!strip || !strip->activeSelf() || b.position == AdPosition::BottomLeft) continue;
        const auto* rect = strip->GetComponent<engine::RectTransform>();
        if (!rect || rect->anchorMin().x != 0.0f || rect->anchorMax().x != 1.0f) continue;  // a box
        int& reserved = b.position == AdPosition::Top ? top : bottom;
        reserved = std::max(reserved, static_cast<int>(std::lround(rect->sizeDelta().y)));
    }
    engine::DeviceInfo& device = network_.world().device();
    device.reservedTop = top;
    device.reservedBottom = bottom;
}

void AdOverlay::BuildFullscreen() {
    engine::World& world = network_.world();
    engine::GameObject& root = Stretched(world, "Fullscreen", root_->transform());
    root.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.85f};  // takes every pointer
    screen_.root = &root;

    auto& panel =
        UiObject(world, "Panel", root.transform(), {0.15f, 0.15f}, {0.85f, 0.85f}, {0.0f, 0.0f});
    screen_.panel = &panel.AddComponent<engine::Image>();
    screen_.advertiser = &Label(Stretched(world, "Advertiser", panel.transform()), "", 56, kWhite);
    auto& caption = UiObject(world, "Caption", panel.transform(), {0.0f, 0.0f}, {1.0f, 0.0f},
                             {0.0f, 60.0f}, {0.5f, 0.0f});
    screen_.caption = &Label(caption, "", 24, kWhite);
    Marker(world, panel.transform());

    auto& countdown = UiObject(world, "Countdown", root.transform(), {1.0f, 1.0f}, {1.0f, 1.0f},
                               {240.0f, 60.0f}, {1.0f, 1.0f}, {-24.0f, -24.0f});
    screen_.countdownText = &Label(countdown, "", 28, kWhite);
    screen_.countdown = &countdown;

    // Shares the top-right corner with the countdown; ShowFullscreen and Tick switch them so that
    // one of the two shows.
    auto& close = UiObject(world, "Close", root.transform(), {1.0f, 1.0f}, {1.0f, 1.0f},
                           {96.0f, 96.0f}, {1.0f, 1.0f}, {-24.0f, -24.0f});
    close.AddComponent<engine::Image>().color = {0.15f, 0.15f, 0.15f, 0.9f};
    close.AddComponent<engine::Button>().onClick.AddListener([this] { Close(); });
    Label(Stretched(world, "Label", close.transform()), "X", 40, kWhite);
    screen_.close = &close;
    root.SetActive(false);
}

bool AdOverlay::ShowFullscreen(const Advert& advert, std::shared_ptr<AdEvents> events,
                               bool rewarded) {
    // Without events there would be nothing to mark the advert as showing, so that case is refused
    // as well.
    if (shownEvents_ || !events) return false;
    EnsureRoot();
    screen_.panel->color = advert.colour;
    screen_.advertiser->text = advert.advertiser;
    screen_.caption->text = advert.caption;
    rewarded_ = rewarded;
    rewardPaid_ = false;
    shownAt_ = network_.world().time().frameStartRealTime;
    // No countdown value equals -1, so the first ShowCountdown writes its text even if the last
    // advert ended on the same number.
    shownSeconds_ = -1;
    screen_.countdown->SetActive(rewarded);
    screen_.close->SetActive(!rewarded);
    if (rewarded)
        ShowCountdown(
            static_cast<int>(std::ceil(network_.settings().rewardedCountdown - kTimeTolerance)));
    screen_.root->SetActive(true);

    engine::World& world = network_.world();
    // The test at the top keeps a second advert from getting here and saving the 0 set below as
    // the scale to give back.
    timeScaleBefore_ = world.time().timeScale;
    world.SetTimeScale(0.0f);
    shownEvents_ = std::move(events);
    network_.Deliver(shownEvents_->onAdOpening);
    return true;
}

void AdOverlay::Close() {
    if (!shownEvents_) return;
    // The events move to a local first, so the overlay already counts as free when onAdClosed
    // runs, and a repeated Close returns early. The local keeps the callbacks alive until the
    // delivery is over.
    const std::shared_ptr<AdEvents> events = std::move(shownEvents_);
    shownEvents_.reset();
    if (screen_.root) screen_.root->SetActive(false);
    network_.world().SetTimeScale(timeScaleBefore_);
    network_.Deliver(events->onAdClosed);
}

void AdOverlay::ShowCountdown(int seconds) {
    // Tick asks for this every frame while the countdown runs, but the text changes just when the
    // whole second does.
    if (seconds == shownSeconds_ || !screen_.countdownText) return;
    shownSeconds_ = seconds;
    // Room for any 32-bit int, whose longest form has 11 characters.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, seconds).ptr;
    std::string& text =
        screen_.countdownText->text;  // short enough to stay in place: no allocation
    text.assign("Reward in ");
    text.append(digits, end);
}

void AdOverlay::Tick() {
    // The order matters: strips are destroyed before their records are erased, since the record
    // holds the handle, and the edges are measured last, from the strips as they now stand.
    for (Banner& b : banners_) SyncBanner(b);
    std::erase_if(banners_, [](const Banner& b) { return b.removed; });
    ReserveBannerStrips();

    if (!shownEvents_) return;
    // Closing is needed even with the objects gone, because it restores the time scale, which
    // would otherwise stay at 0.
    if (!screen_.root) {
        // Someone destroyed the overlay under the advert: count it as closed.
        Close();
        return;
    }
    engine::World& world = network_.world();
    if (rewarded_ && !rewardPaid_) {
        // Measured in real time, as game time stands still. With a countdown of 5 and 1.2 seconds
        // gone, 3.8 remain and the text says 4. The tolerance keeps rounding noise from adding a
        // second: 3.0000005 shows 3, not 4.
        const double remaining =
            network_.settings().rewardedCountdown - (world.time().frameStartRealTime - shownAt_);
        if (remaining > kTimeTolerance) {
            ShowCountdown(static_cast<int>(std::ceil(remaining - kTimeTolerance)));
            return;
        }
        // Set before the delivery, so the reward is paid once; from here on, the back key may
        // close the advert too.
        rewardPaid_ = true;
        screen_.countdown->SetActive(false);
        screen_.close->SetActive(true);
        const auto& earned = shownEvents_->onUserEarnedReward;
        const Reward& reward = network_.settings().reward;
        if (earned) network_.Deliver([&earned, &reward] { earned(reward); });
    }
}

void AdOverlay::TakeBackKey() {
    if (!shownEvents_ || !screen_.root) return;
    engine::Input& input = network_.world().input();
    if (!input.GetKeyDown("Escape")) return;
    // Taken even while the countdown runs and the advert cannot close, so that the key does not
    // reach the game behind it.
    input.ConsumeKeyDown("Escape");
    if (!rewarded_ || rewardPaid_) Close();
}

void AdOverlay::OpenBannerPage(int id) {
    for (const Banner& b : banners_)
        if (b.id == id && b.hasAdvert && !b.removed) {
            // The page shares the banner's events, so its close is still reported if the banner is
            // removed meanwhile. While another full-screen advert shows, the call returns false
            // and the click does nothing.
            ShowFullscreen(b.advert, b.events, false);
            return;
        }
}

}  // namespace trackside::adsdk
