/*
 * Copies remote settings into value assets and announces the result. Awake makes the newest
 * controller the recorded one, Start subscribes to the analytics client, and each remote update
 * then runs ApplyRemoteValues, which goes through the four asset lists and raises the channel.
 * OnDestroy undoes both the subscription and the record. Each asset's own name is the remote key,
 * so renaming an asset changes which value it receives.
 */
#include "game/core/RemoteConfigController.h"

#include <cctype>

#include "analytics/AnalyticsClient.h"
#include "engine/GameObject.h"
#include "engine/Instances.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"

namespace trackside {

TRACKSIDE_TYPE(RemoteConfigController, engine::Behaviour) {
    t.Field("intValuesRC", &RemoteConfigController::intValuesRC)
        .Doc("integer assets set from remote values by asset name (above 0 only)");
    t.Field("floatValuesRC", &RemoteConfigController::floatValuesRC)
        .Doc("float assets set from remote values by asset name (above 0 only)");
    t.Field("boolValuesRC", &RemoteConfigController::boolValuesRC)
        .Doc("boolean assets set from remote values by asset name (true or false)");
    t.Field("stringValuesRC", &RemoteConfigController::stringValuesRC)
        .Doc("text assets set from remote values by asset name");
    t.Field("onRemoteConfigDownload", &RemoteConfigController::onRemoteConfigDownload)
        .Doc("raised after every update of the remote values");
}

const char* RemoteConfigController::KeyName(Keys key) {
    switch (key) {
        case Keys::Ads_InGame:
            return "Ads_InGame";
        case Keys::PriceMultiple:
            return "PriceMultiple";
        case Keys::LevelClearRewardMultiple:
            return "LevelClearRewardMultiple";
        case Keys::RewardedAdMultiple:
            return "RewardedAdMultiple";
        case Keys::TestAds:
            return "TestAds";
        case Keys::Ads_AD:
            return "Ads_AD";
        case Keys::Ads_UN:
            return "Ads_UN";
    }
    // Reached only by a number cast to Keys that matches no enumerator.
    return "";
}

RemoteConfigController* RemoteConfigController::Instance() {
    engine::World* world = engine::World::TryCurrent();
    return world ? engine::RecordedInstance<RemoteConfigController>(*world).Get() : nullptr;
}

// The newcomer replaces the recorded controller instead of giving way to it, so a scene's own
// controller takes over from one carried across a load.
void RemoteConfigController::Awake() {
    engine::Ptr<RemoteConfigController>& recorded =
        engine::RecordedInstance<RemoteConfigController>(world());
    if (RemoteConfigController* old = recorded.Get(); old && old != this) {
        world().DestroyImmediate(&old->gameObject());
    }
    // Recorded after the old object is destroyed, because the old controller's OnDestroy empties
    // the record when it still finds itself there.
    recorded = this;
    world().DontDestroyOnLoad(&gameObject());
}

void RemoteConfigController::Start() {
    analytics::AnalyticsClient* client = analytics::Client();
    if (!client) {
        engine::Log::Info("Remote configuration: no analytics service; values stay as authored");
        return;
    }
    // The callback holds a bare pointer to this controller, so the handle must be kept for
    // OnDestroy to remove it; otherwise an update could call into a destroyed object.
    listenerHandle_ = client->AddRemoteUpdatedListener([this] { ApplyRemoteValues(); });
}

void RemoteConfigController::OnDestroy() {
    // Handle 0 means that Start registered nothing, for instance because there was no client.
    if (listenerHandle_ != 0) {
        if (analytics::AnalyticsClient* client = analytics::Client())
            client->RemoveRemoteUpdatedListener(listenerHandle_);
        listenerHandle_ = 0;
    }
    engine::Ptr<RemoteConfigController>& recorded =
        engine::RecordedInstance<RemoteConfigController>(world());
    // Cleared only by its current holder: a controller that was already replaced must not wipe out
    // its successor's record.
    if (recorded.Get() == this) recorded = nullptr;
}

namespace {

// Case is ignored, so "True", the spelling ApplyRemoteValues sends as its fallback, is accepted.
// "1" and "yes" give no value. The unsigned char cast is needed because tolower is undefined for
// negative character values.
std::optional<bool> ParseBool(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

void KeepUnparsed(const std::string& name, const std::string& text, const char* type) {
    engine::Log::Warning("Remote value " + name + " = \"" + text + "\" is not " + type +
                         "; keeping the authored value");
}

}  // namespace

// May run many times in a session. Values are written into the assets themselves, so the fallback
// on a later run is the result of the earlier one.
void RemoteConfigController::ApplyRemoteValues() {
    analytics::AnalyticsClient* client = analytics::Client();
    if (!client) return;
    for (auto& v : stringValuesRC)
        if (v) v->value = client->GetRemoteString(v->GetName(), v->value);
    for (auto& v : intValuesRC) {
        if (!v) continue;
        // The current value goes along as the fallback text; if it comes back, it parses to the
        // same number and nothing changes.
        const std::string text = client->GetRemoteString(v->GetName(), std::to_string(v->value));
        if (auto n = engine::ParseInt(text)) {
            // "25" is stored, "0" and "-3" are dropped without a message, and "abc" takes the
            // warning branch.
            if (*n > 0) v->value = *n;
        } else {
            KeepUnparsed(v->GetName(), text, "an integer");
        }
    }
    for (auto& v : floatValuesRC) {
        if (!v) continue;
        const std::string text =
            client->GetRemoteString(v->GetName(), engine::FormatFloat(v->value));
        if (auto n = engine::ParseFloat(text)) {
            if (*n > 0) v->value = *n;
        } else {
            KeepUnparsed(v->GetName(), text, "a number");
        }
    }
    for (auto& v : boolValuesRC) {
        if (!v) continue;
        // Unlike the numbers, both outcomes are stored, so a remote value can also switch a flag
        // off.
        const std::string text = client->GetRemoteString(v->GetName(), v->value ? "True" : "False");
        if (auto b = ParseBool(text))
            v->value = *b;
        else
            KeepUnparsed(v->GetName(), text, "true or false");
    }
    // Raised after all four lists, so a listener reads a finished set, and also when no value has
    // changed.
    if (onRemoteConfigDownload) onRemoteConfigDownload->Raise();
}

}  // namespace trackside
