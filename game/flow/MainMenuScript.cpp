/*
 * Runs the menu as a set of screens, with ShowScreen as the one place here that changes
 * currentState and the canvases. Buttons call in with option codes, and a choice moves along the
 * screens: selectLevel keeps the level in a member, levelScreenOption stores it and opens the
 * garage, and carSelectionOptions stores the vehicle and loads the game or tutorial scene. Cash
 * and ownership live in PrefsManager, and the garage labels are redrawn from there after a
 * purchase or a reward. Update polls for the reward that CallVideoAds asked for and sends Escape
 * to an open dialog before the screen beneath.
 */
#include "game/flow/MainMenuScript.h"

#include <cmath>
#include <string>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/WexAdCaller.h"
#include "game/core/CustomAnalytics.h"
#include "game/core/PrefsManager.h"
#include "game/flow/ExternalLink.h"
#include "game/flow/ModeSelection.h"
#include "game/flow/Norv.h"
#include "game/flow/SoundToggles.h"
#include "game/flow/VehicleDatabase.h"

namespace trackside {

TRACKSIDE_TYPE(MainMenuScript, engine::Behaviour) {
    using M = MainMenuScript;
    t.Field("modeSelection", &M::modeSelection).Doc("the mode screen of the level screen");
    t.Field("click", &M::click).Doc("button click sound");
    t.Field("bgMusic", &M::bgMusic).Doc("menu music source");
    t.Field("database", &M::database).Doc("the garage's vehicles");
    t.Field("currentState", &M::currentState)
        .Doc("screen shown: play, settings, level selection, garage or loading");
    t.Field("playScreenCanvas", &M::playScreenCanvas).Doc("the play screen");
    t.Field("settingsScreenCanvas", &M::settingsScreenCanvas).Doc("the settings screen");
    t.Field("levelScreenCanvas", &M::levelScreenCanvas).Doc("the level selection screen");
    t.Field("vehicleSelectionCanvas", &M::vehicleSelectionCanvas).Doc("the garage screen");
    t.Field("loadingScrenCanvas", &M::loadingScrenCanvas)
        .Doc("loading canvas, shown while a scene loads");
    t.Field("NoInternetCanvas", &M::NoInternetCanvas)
        .Doc("no-internet notice, shown for 2 s when a rewarded ad cannot be asked for");
    t.Field("soundOn", &M::soundOn).Doc("sound toggle face shown while sound is on");
    t.Field("soundOff", &M::soundOff).Doc("sound toggle face shown while sound is off");
    t.Field("musicOn", &M::musicOn).Doc("music toggle face shown while music is on");
    t.Field("musicOff", &M::musicOff).Doc("music toggle face shown while music is off");
    t.Field("selectedLevel", &M::selectedLevel)
        .Doc("level index chosen on the level screen; -1 before any clear")
        .Range(-1, 999);
    t.Field("vehicleNameText", &M::vehicleNameText)
        .Doc("garage label with the browsed vehicle's name");
    t.Field("vehiclePricePlaceHolder", &M::vehiclePricePlaceHolder)
        .Doc("garage label with the browsed vehicle's price");
    t.Field("cashPlaceHolder", &M::cashPlaceHolder).Doc("label with the player's cash");
    t.Field("buyButton", &M::buyButton)
        .Doc("garage buy button, shown while the browsed vehicle is not owned");
    t.Field("modifyButton", &M::modifyButton)
        .Doc("garage customisation button, shown for an owned vehicle");
    t.Field("playGarageButton", &M::playGarageButton)
        .Doc("garage play button, shown while the browsed vehicle is owned");
    t.Field("displayMessageText", &M::displayMessageText)
        .Doc("message box; its child text label shows the message");
    t.Field("lessCashMessage", &M::lessCashMessage)
        .Doc("message shown for 10 s when the cash does not cover the price");
    t.Field("selectVehicleMessage", &M::selectVehicleMessage)
        .Doc("message shown when play is pressed on a vehicle not owned");
    t.Field("quitDialog", &M::quitDialog)
        .Doc("asks before the back key quits; without it the game quits at once");
    t.Field("buyConfirmDialog", &M::buyConfirmDialog)
        .Doc("asks before a purchase of more than half the cash");
    // Invoke names its target by string further down: SendMenuStart, disappearMessage and
    // disableNoInternetPanel. Rename one of these and its string has to change with it, here and
    // at the call.
    t.Method("playScreenOptions", &M::playScreenOptions);
    t.Method("setting_back", &M::setting_back);
    t.Method("levelScreenOption", &M::levelScreenOption);
    t.Method("carSelectionOptions", &M::carSelectionOptions);
    t.Method("buyVehicle", &M::buyVehicle);
    t.Method("ConfirmPurchase", &M::ConfirmPurchase);
    t.Method("CancelPurchase", &M::CancelPurchase);
    t.Method("ConfirmQuit", &M::ConfirmQuit);
    t.Method("CancelQuit", &M::CancelQuit);
    t.Method("switchSoundStatus", &M::switchSoundStatus);
    t.Method("switchMusicStatus", &M::switchMusicStatus);
    t.Method("CallVideoAds", &M::CallVideoAds);
    t.Method("disappearMessage", &M::disappearMessage);
    t.Method("disableNoInternetPanel", &M::disableNoInternetPanel);
    t.Method("buttonClick", &M::buttonClick);
    t.Method("RateUs", &M::RateUs);
    t.Method("CustomiseVehicle", &M::CustomiseVehicle);
    t.Method("LoadPortraitMode", &M::LoadPortraitMode);
    t.Method("LoadZigZagMode", &M::LoadZigZagMode);
    t.Method("LoadPoliceChaseMode", &M::LoadPoliceChaseMode);
    t.Method("LoadUnlockParkingMode", &M::LoadUnlockParkingMode);
    t.Method("SelectPortraitModeLevel", &M::SelectPortraitModeLevel);
    t.Method("OpenGaragePanelForPortrait", &M::OpenGaragePanelForPortrait);
    t.Method("selectLevel", &M::selectLevel);
    t.Method("HasTutorial", &M::HasTutorial);
    t.Method("SelectStationManagerLevel", &M::SelectStationManagerLevel);
    t.Method("SendMenuStart", &M::SendMenuStart);
}

namespace {

using MainMenuState = MainMenuScript::MainMenuState;

// Seconds to wait for the analytics client before the menu's start event is sent anyway.
constexpr float kMenuStartDelay = 0.5f;

// Build indices of the other modes' scenes.
constexpr int kCustomiseScene = 4;
constexpr int kPortraitScene = 5;
constexpr int kZigZagScene = 6;
constexpr int kPoliceChaseScene = 7;
constexpr int kParkingScene = 8;

// A reference with no object is passed over, as in SetText and IsActive below. This is what lets
// the menu run with the parts that Awake has warned about missing.
void SetActive(const engine::Ptr<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetText(const engine::Ptr<engine::Text>& label, std::string text) {
    if (engine::Text* l = label.Get()) l->text = std::move(text);
}

// Asks for the state in the hierarchy: a dialog that is switched on under a hidden parent counts
// as closed and does not use up an Escape press.
bool IsActive(const engine::Ptr<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o && o->activeInHierarchy();
}

}  // namespace

void MainMenuScript::Awake() {
    // This warns and goes on; the code below checks its references again where it uses them.
    engine::WarnMissing(
        "MainMenuScript on " + GetName(),
        {{static_cast<bool>(database), "database"},
         {playScreenCanvas && settingsScreenCanvas && levelScreenCanvas && vehicleSelectionCanvas &&
              loadingScrenCanvas,
          "screens"},
         {static_cast<bool>(NoInternetCanvas), "NoInternetCanvas"},
         {soundOn && soundOff && musicOn && musicOff, "sound and music toggle faces"},
         {vehicleNameText && vehiclePricePlaceHolder && cashPlaceHolder, "garage labels"},
         {buyButton && playGarageButton, "garage buttons"},
         {static_cast<bool>(displayMessageText), "displayMessageText"},
         {quitDialog && buyConfirmDialog, "quit and purchase dialogs"},
         {static_cast<bool>(bgMusic), "bgMusic"}},
        "the parts that need them do nothing");
    // The click source sits on this same object. Without one, buttonClick is silent and the volume
    // changes for ads skip it.
    clickSource_ = gameObject().GetComponent<engine::AudioSource>();

    // The message times count in game time, so a time scale of 0 left from play would keep the
    // notices on screen.
    world().SetTimeScale(1.0f);
    // Only a missing key is turned into "on"; a stored "off" has a key and is kept. Start reads
    // both settings, so the defaults have to be in place by then.
    if (!engine::Prefs::HasKey("Sound")) PrefsManager::SetSound(true);
    if (!engine::Prefs::HasKey("Music")) PrefsManager::SetMusic(true);
}

void MainMenuScript::Start() {
    if (CustomAnalytics::isInitiated())
        SendMenuStart();
    else
        Invoke("SendMenuStart", kMenuStartDelay);
    // The presence of the key is what counts, not its value, so the 5000 cash is granted once per
    // preference store. Unlocking vehicle 0 matters as much: the garage refuses to start a level
    // with a vehicle that is not owned.
    if (!engine::Prefs::HasKey("FirstTime")) {
        engine::Prefs::SetInt("FirstTime", 1);
        PrefsManager::IncreaseCash(kFirstStartCash);
        PrefsManager::SetUnlockedVehicle(0);
    }
    SetSound(PrefsManager::GetSound());
    SetMusic(PrefsManager::GetMusic());
    // This overrides whatever currentState the scene carried, so the menu opens on the play
    // screen.
    ShowScreen(MainMenuState::PlayScreen);
    WexAdCaller::SetAdCall(AdType::MREC, AdLocation::MREC, false);
    ShowCash();
}

void MainMenuScript::SendMenuStart() {
    CustomAnalytics::eventMessage("Menu_S");
}

void MainMenuScript::Update() {
    // Asking again on each update is cheap, because ShowCash writes the label only when the amount
    // differs from the one shown.
    ShowCash();
    // The reward is paid and consumed in the same pass: for as long as RewardPending stays true,
    // each update would add another 2000. The volumes go to full rather than to a remembered
    // level.
    if (WexAdCaller::RewardPending()) {
        PrefsManager::IncreaseCash(kRewardedCash);
        if (engine::AudioSource* source = clickSource_.Get()) source->volume = 1.0f;
        if (engine::AudioSource* music = bgMusic.Get()) music->volume = 1.0f;
        WexAdCaller::ConsumeReward();
        UpdateGarageLabels();
    }
    // One press does one thing. StepBack runs only if no dialog was there to close, so Escape on a
    // dialog leaves the screen beneath where it is.
    if (world().input().GetKeyDown("Escape") && !CloseOpenDialog()) StepBack();
}

// Closes one dialog per call in a fixed order: quit, purchase, message. With a purchase question
// and a message both open, the first Escape cancels the purchase and the second clears the
// message. The closing goes through the dialogs' own cancel methods, so that pendingPurchase_ is
// reset too.
bool MainMenuScript::CloseOpenDialog() {
    if (IsActive(quitDialog)) {
        CancelQuit();
    } else if (IsActive(buyConfirmDialog)) {
        CancelPurchase();
    } else if (IsActive(displayMessageText)) {
        disappearMessage();
    } else {
        return false;
    }
    return true;
}

void MainMenuScript::StepBack() {
    switch (currentState) {
        case MainMenuState::PlayScreen:
            // Without its dialog the back key ends the game at once, as it always did.
            if (engine::GameObject* dialog = quitDialog.Get())
                OpenDialog(*dialog);
            else
                ConfirmQuit();
            break;
        case MainMenuState::SettingsScreen:
        case MainMenuState::LevelSelectionScreen:
            ShowScreen(MainMenuState::PlayScreen);
            break;
        case MainMenuState::VehicleSelectionScreen:
            ShowScreen(MainMenuState::LevelSelectionScreen);
            break;
        // The scene load has been asked for by now, so the back key must not bring another screen
        // up over it.
        case MainMenuState::LoadingScreen:
            break;
    }
}

// Exactly one screen is shown; the loading screen covers whatever was last.
void MainMenuScript::ShowScreen(MainMenuState state) {
    // StepBack decides by this value, so a canvas switched on without going through here would
    // leave the back key out of step with what is seen. Dialogs are not touched by a change of
    // screen.
    currentState = state;
    SetActive(playScreenCanvas, state == MainMenuState::PlayScreen);
    SetActive(settingsScreenCanvas, state == MainMenuState::SettingsScreen);
    SetActive(levelScreenCanvas, state == MainMenuState::LevelSelectionScreen);
    SetActive(vehicleSelectionCanvas, state == MainMenuState::VehicleSelectionScreen);
    SetActive(loadingScrenCanvas, state == MainMenuState::LoadingScreen);
}

void MainMenuScript::playScreenOptions(int option) {
    buttonClick();
    switch (option) {
        case 0:
            ExternalLink::Open("menu.socialPage");
            break;
        case 1:
            ExternalLink::Open("menu.shareLink");
            break;
        case 2:
            ShowScreen(MainMenuState::SettingsScreen);
            break;
        case 3:
            ExternalLink::Open("menu.makersStorePage");
            break;
        case 4:
            // With no mode screen and nothing cleared, the count gives 0 - 1 = -1. That value may
            // be stored as it is: LevelController opens its first level for an index below 0.
            ShowScreen(MainMenuState::LevelSelectionScreen);
            // Straight on where the player left; without a mode screen, as the count of clears
            // says.
            if (ModeSelection* modes = modeSelection.Get())
                selectedLevel = modes->PreselectNextLevel();
            else
                selectedLevel = PrefsManager::GetTotalLevelsCleared() - 1;
            break;
        case 5:
        case 6:
            break;  // entries with no address
        default:
            engine::Log::Info("Invalid argument in Play Screen Dialogue");
    }
}

void MainMenuScript::setting_back() {
    ShowScreen(MainMenuState::PlayScreen);
}

void MainMenuScript::levelScreenOption(int option) {
    buttonClick();
    if (option == 0) {
        // Until this point the choice lives only in selectedLevel, so going back from the level
        // screen stores nothing. The stored index is what the game scene and the analytics event
        // read later.
        engine::Prefs::SetInt("LoadLevel", selectedLevel);
        PrefsManager::SetSelectedLevel(selectedLevel);
        ShowScreen(MainMenuState::VehicleSelectionScreen);
        // The labels and the camera show the same vehicle: the one browsed last.
        if (VehicleDatabase* vehicles = database.Get()) vehicles->GoToVehicle(vehicles->counter);
        UpdateGarageLabels();
    } else if (option == 1) {
        ShowScreen(MainMenuState::PlayScreen);
    } else {
        engine::Log::Info("Invalid entry in level screen options");
    }
}

void MainMenuScript::carSelectionOptions(int option) {
    buttonClick();
    VehicleDatabase* vehicles = database.Get();
    switch (option) {
        case 0:
            ShowScreen(MainMenuState::LevelSelectionScreen);
            break;
        case 1: {
            if (!vehicles) return;
            const int counter = vehicles->counter;
            // UpdateGarageLabels hides the play button for a vehicle that is not owned; this test
            // holds for a call that comes some other way. It returns before anything is stored or
            // loaded.
            if (!PrefsManager::GetUnlockedVehicle(counter)) {
                // No timer is set for this message, unlike the one for too little cash. It stays
                // until disappearMessage is called, by Escape for one.
                ShowMessage(selectVehicleMessage);
                return;
            }
            ShowScreen(MainMenuState::LoadingScreen);
            // Stored before the load is asked for, so that the next scene finds the vehicle that
            // was on show.
            PrefsManager::SetSelectedVehicle(counter);
            vehicles->GoToVehicle(counter);
            // hasTutorial speaks for the level chosen last: selectLevel clears it and HasTutorial
            // sets it.
            world().LoadScene(hasTutorial ? Norv::TUTORIAL_INDEX : Norv::GAMESCENE_INDEX);
            CustomAnalytics::eventMessage("Menu_C_" +
                                          std::to_string(PrefsManager::GetSelectedLevel()));
            break;
        }
        case 2:
            if (vehicles) vehicles->PreviousVehicle();
            UpdateGarageLabels();
            break;
        case 3:
            if (vehicles) vehicles->NextVehicle();
            UpdateGarageLabels();
            break;
        default:
            engine::Log::Info("Invalid argument in Play Screen Dialogue");
    }
}

void MainMenuScript::RateUs() {
    ExternalLink::Open("menu.rateUsPage");
}

void MainMenuScript::LoadModeScene(int index, const char* mode) {
    // Only the number of scenes is tested, not which scene sits at the index. A build of 5 scenes
    // has indices 0 to 4, so customisation (4) loads while portrait mode (5) logs its line. The
    // test comes before ShowScreen, because nothing would take the loading screen away again if no
    // load followed.
    if (index >= static_cast<int>(world().BuildList().size())) {
        engine::Log::Info(std::string("This game has no ") + mode + " scene (scene " +
                          std::to_string(index) + "); the menu stays");
        return;
    }
    ShowScreen(MainMenuState::LoadingScreen);
    world().LoadScene(index);
}

void MainMenuScript::CustomiseVehicle() {
    // The vehicle is handed over only to a scene that is there to take it.
    const VehicleDatabase* vehicles = database.Get();
    // This is the same test as in LoadModeScene, made early because the vehicle must be stored
    // before the load. Change the two together, or a press that loads nothing could still alter
    // the selected vehicle.
    if (vehicles && kCustomiseScene < static_cast<int>(world().BuildList().size()))
        PrefsManager::SetSelectedVehicle(vehicles->counter);
    LoadModeScene(kCustomiseScene, "vehicle customisation");
}

void MainMenuScript::LoadPortraitMode() {
    LoadModeScene(kPortraitScene, "portrait mode");
}

void MainMenuScript::LoadZigZagMode() {
    LoadModeScene(kZigZagScene, "zigzag mode");
}

void MainMenuScript::LoadPoliceChaseMode() {
    LoadModeScene(kPoliceChaseScene, "police chase mode");
}

void MainMenuScript::LoadUnlockParkingMode() {
    LoadModeScene(kParkingScene, "parking mode");
}

void MainMenuScript::SelectPortraitModeLevel(int levelToSelect) {
    // The limit is inclusive: with 3 unlocked, level 3 passes and level 4 is turned away without a
    // message.
    if (engine::Prefs::GetInt("PortraitLevelsUnlocked") < levelToSelect) return;
    engine::Prefs::SetInt("CurrentPortraitLevel", levelToSelect);
    OpenGaragePanelForPortrait();
}

void MainMenuScript::OpenGaragePanelForPortrait() {
    ShowScreen(MainMenuState::VehicleSelectionScreen);
}

int MainMenuScript::GetUpdatedVehiclePrice(int originalPrice) {
    const float multiple = engine::Prefs::GetFloat("PriceMultiple");
    // Written as a negated comparison so that a NaN also falls back to the original price, as 0
    // and negative multiples do.
    if (!(multiple > 0.0f)) return originalPrice;
    // Multiplied as double and floored: 0.75 times a price of 1001 is 750.75, so the player pays
    // 750. The labels, the cash test and the purchase all take their price from here and so agree.
    return static_cast<int>(std::floor(static_cast<double>(multiple) * originalPrice));
}

void MainMenuScript::buyVehicle() {
    VehicleDatabase* vehicles = database.Get();
    const VehicleProps* vehicle = vehicles ? vehicles->Current() : nullptr;
    // Only an unowned vehicle is for sale: buying one twice would take the price twice.
    if (!vehicle || PrefsManager::GetUnlockedVehicle(vehicles->counter)) return;
    const int price = GetUpdatedVehiclePrice(vehicle->PriceOfVeh);
    const int cash = PrefsManager::GetCash();
    // Cash equal to the price is enough.
    if (cash < price) {
        ShowMessage(lessCashMessage);
        Invoke("disappearMessage", kLessCashMessageTime);
        return;
    }
    // With 5000 cash a price of 2500 is bought at once, since 2500 * 2 is not above 5000, while
    // 2501 opens the question. The doubling is done in long long because a price above about 1.07
    // billion would overflow an int. Without a dialog in the scene the purchase goes through
    // unasked.
    engine::GameObject* dialog = buyConfirmDialog.Get();
    // More than half the cash in one go is worth a second thought.
    if (dialog && static_cast<long long>(price) * 2 > cash) {
        // The vehicle is remembered by index, so that Buy applies to the one named in the question
        // even if another is browsed by then.
        pendingPurchase_ = vehicles->counter;
        OpenDialog(*dialog);
        if (auto* question = dialog->GetComponentInChildren<engine::Text>())
            question->text = "Buy " + vehicle->NameOfVeh + " for " + std::to_string(price) +
                             "?\nYou have " + std::to_string(cash) + ".";
        return;
    }
    Purchase(vehicles->counter, price);
}

void MainMenuScript::ConfirmPurchase() {
    // Copied first, because CancelPurchase closes the dialog and sets the index back to -1. A
    // second press of Buy therefore finds -1 and ends at the range test below.
    const int vehicle = pendingPurchase_;
    CancelPurchase();
    VehicleDatabase* vehicles = database.Get();
    if (!vehicles || vehicle < 0 || vehicle >= static_cast<int>(vehicles->allVehicles.size()))
        return;
    // The price is worked out again from the vehicle and the multiple stored now, not carried over
    // from the question.
    const int price = GetUpdatedVehiclePrice(vehicles->allVehicles[vehicle].PriceOfVeh);
    // The cash may have changed while the dialog was open (a rewarded ad, for one).
    if (PrefsManager::GetUnlockedVehicle(vehicle) || PrefsManager::GetCash() < price) return;
    Purchase(vehicle, price);
}

void MainMenuScript::CancelPurchase() {
    pendingPurchase_ = -1;
    SetActive(buyConfirmDialog, false);
}

// Makes no tests of its own: the caller must have checked that the vehicle is not owned and that
// the cash covers the price. With 5000 cash and a price of 1500, adding -1500 leaves 3500. The
// labels come last, since they read back both values stored here.
void MainMenuScript::Purchase(int vehicle, int price) {
    PrefsManager::SetUnlockedVehicle(vehicle);
    PrefsManager::IncreaseCash(-price);
    UpdateGarageLabels();
}

// Reached from the quit dialog's Yes and also straight from StepBack when the scene has no dialog.
void MainMenuScript::ConfirmQuit() {
    engine::Log::Info("MainMenuScript: back on the play screen quits the application");
    world().application().Quit();
}

void MainMenuScript::CancelQuit() {
    SetActive(quitDialog, false);
}

void MainMenuScript::UpdateGarageLabels() {
    const VehicleDatabase* vehicles = database.Get();
    const VehicleProps* vehicle = vehicles ? vehicles->Current() : nullptr;
    // With no vehicle to show, the labels and buttons keep their last state.
    if (!vehicle) return;
    const bool owned = PrefsManager::GetUnlockedVehicle(vehicles->counter);
    SetText(vehicleNameText, vehicle->NameOfVeh);
    // An owned train is no longer for sale: its price would read as an offer to buy it again.
    SetText(vehiclePricePlaceHolder,
            owned ? std::string("Owned")
                  : "Price : " + std::to_string(GetUpdatedVehiclePrice(vehicle->PriceOfVeh)));
    // Forgetting the shown amount makes ShowCash write the label even if the cash has not changed;
    // -1 works for this as long as cash is not negative.
    shownCash_ = -1;
    ShowCash();
    // Buying excludes the other two: an owned vehicle can be modified and played, one not owned
    // can only be bought.
    SetActive(buyButton, !owned);
    SetActive(modifyButton, owned);
    SetActive(playGarageButton, owned);
}

void MainMenuScript::ShowCash() {
    const int cash = PrefsManager::GetCash();
    if (cash == shownCash_) return;
    shownCash_ = cash;
    SetText(cashPlaceHolder, "Cash : " + std::to_string(cash));
}

// The keyboard's focus goes into the dialog with it: Enter must not press a button beneath.
void MainMenuScript::OpenDialog(engine::GameObject& dialog) {
    dialog.SetActive(true);
    engine::EventSystem& events = world().Service<engine::EventSystem>();
    // If nothing holds the focus, none is given, so a player who does not use the keyboard sees no
    // button picked out.
    if (!events.focused()) return;
    if (auto* first = dialog.GetComponentInChildren<engine::Selectable>()) events.SetFocus(first);
}

void MainMenuScript::ShowMessage(const std::string& message) {
    engine::GameObject* box = displayMessageText.Get();
    // Without the box the message is dropped, and the caller carries on as if it had been shown.
    if (!box) return;
    OpenDialog(*box);
    if (auto* label = box->GetComponentInChildren<engine::Text>()) label->text = message;
}

void MainMenuScript::disappearMessage() {
    SetActive(displayMessageText, false);
}

void MainMenuScript::CallVideoAds() {
    if (world().device().reachable) {
        // This only asks for the ad. The cash is added later, when Update sees the reward pending.
        WexAdCaller::SetAdCall(AdType::Reward, AdLocation::MenuReward, true);
        // Quiet while the ad plays; the reward's collection turns the sound back up.
        if (engine::AudioSource* source = clickSource_.Get()) source->volume = 0.0f;
        if (engine::AudioSource* music = bgMusic.Get()) music->volume = 0.0f;
        return;
    }
    SetActive(NoInternetCanvas, true);
    Invoke("disableNoInternetPanel", kNoInternetTime);
}

void MainMenuScript::disableNoInternetPanel() {
    SetActive(NoInternetCanvas, false);
}

// Needs both the source and the clip; with either one missing the buttons still work, without a
// sound.
void MainMenuScript::buttonClick() {
    engine::AudioSource* source = clickSource_.Get();
    if (source && click) source->PlayOneShot(click.Get());
}

// The stored setting decides the new state, not the toggle face on show; the music switch works
// the same way.
void MainMenuScript::switchSoundStatus() {
    SetSound(!PrefsManager::GetSound());
}

void MainMenuScript::switchMusicStatus() {
    SetMusic(!PrefsManager::GetMusic());
}

void MainMenuScript::SetSound(bool on) {
    ApplySoundSetting(on, soundOn.Get(), soundOff.Get());
}

void MainMenuScript::SetMusic(bool on) {
    ApplyMusicSetting(on, musicOn.Get(), musicOff.Get(), bgMusic.Get());
}

void MainMenuScript::selectLevel(int clickedLevel) {
    // Station manager mode is a stored setting and outlives the menu, so choosing a career level
    // has to switch it off again.
    PrefsManager::SetStationManagerMode(false);
    selectedLevel = clickedLevel;
    // A tutorial belongs to the level it was chosen for, not to the next choice.
    hasTutorial = false;
}

// Must be called after selectLevel for the same level, since selectLevel clears the flag. The flag
// then lasts through the garage until play is pressed there.
void MainMenuScript::HasTutorial() {
    hasTutorial = true;
}

void MainMenuScript::SelectStationManagerLevel(int buildIndexOfLevel) {
    // Goes straight to its scene, past the garage. The level has its own stored entry, so the
    // career choice in selectedLevel is left alone, and both values are written before the load.
    PrefsManager::SetSelectedSMLevel(buildIndexOfLevel);
    PrefsManager::SetStationManagerMode(true);
    ShowScreen(MainMenuState::LoadingScreen);
    world().LoadScene(Norv::STATIONMANAGER_INDEX);
}

}  // namespace trackside
