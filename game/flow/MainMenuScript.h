#pragma once
// The main menu: the play screen, settings, the level screen with its modes, the garage where
// train models are bought with cash and the chosen level is started, and the loading screen.
// It grants the first-start cash, collects rewarded-ad cash earned here and hands every choice
// to the game scene through the preference store. Buttons call the operations below with an
// option code; the back key (Escape) closes the open dialog or steps back one screen, and on the
// play screen asks before the game ends. A purchase that takes more than half the cash asks too.
#include <string>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/GameObject.h"

namespace trackside {

namespace engine {
class AudioClip;
class AudioSource;
class Text;
}  // namespace engine

class ModeSelection;
class VehicleDatabase;

class MainMenuScript final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(MainMenuScript)
  public:
    enum class MainMenuState {
        PlayScreen = 0,
        SettingsScreen,
        LevelSelectionScreen,
        VehicleSelectionScreen,
        LoadingScreen
    };

    static constexpr int kFirstStartCash = 5000;
    static constexpr int kRewardedCash = 2000;
    // Game time the messages stay.
    static constexpr float kLessCashMessageTime = 10.0f;
    static constexpr float kNoInternetTime = 2.0f;

    void Awake() override;
    void Start() override;
    // The cash label, rewarded-ad cash and the back key.
    void Update() override;

    // 0 social page, 1 share link, 2 settings, 3 the makers' store page, 4 level screen.
    void playScreenOptions(int option);
    void setting_back();
    // 0 to the garage with the chosen level, 1 back to the play screen.
    void levelScreenOption(int option);
    // 0 back to the level screen, 1 play, 2 previous vehicle, 3 next vehicle.
    void carSelectionOptions(int option);
    void buyVehicle();
    // The purchase dialog's Buy and Cancel.
    void ConfirmPurchase();
    void CancelPurchase();
    // The quit dialog's Yes and No.
    void ConfirmQuit();
    void CancelQuit();
    void switchSoundStatus();
    void switchMusicStatus();
    void CallVideoAds();
    void disappearMessage();
    void disableNoInternetPanel();
    void buttonClick();
    // The game's own store page, to rate it.
    void RateUs();
    // Entries for scenes of other modes (customisation 4, portrait 5, zigzag 6, police chase 7,
    // parking 8): each loads its scene when the build has it; otherwise one line, and the menu
    // stays.
    void CustomiseVehicle();
    void LoadPortraitMode();
    void LoadZigZagMode();
    void LoadPoliceChaseMode();
    void LoadUnlockParkingMode();
    // Chooses a portrait level up to "PortraitLevelsUnlocked" and opens the garage for it.
    void SelectPortraitModeLevel(int levelToSelect);
    void OpenGaragePanelForPortrait();

    // Called by the level buttons.
    void selectLevel(int clickedLevel);
    void HasTutorial();
    void SelectStationManagerLevel(int buildIndexOfLevel);

    // The price after the remote "PriceMultiple" (when above 0), rounded down.
    static int GetUpdatedVehiclePrice(int originalPrice);

    engine::Ptr<ModeSelection> modeSelection;
    engine::Ptr<engine::AudioClip> click;
    engine::Ptr<engine::AudioSource> bgMusic;
    engine::Ptr<VehicleDatabase> database;
    MainMenuState currentState = MainMenuState::PlayScreen;
    engine::Ptr<engine::GameObject> playScreenCanvas;
    engine::Ptr<engine::GameObject> settingsScreenCanvas;
    engine::Ptr<engine::GameObject> levelScreenCanvas;
    engine::Ptr<engine::GameObject> vehicleSelectionCanvas;
    engine::Ptr<engine::GameObject> loadingScrenCanvas;
    engine::Ptr<engine::GameObject> NoInternetCanvas;
    engine::Ptr<engine::GameObject> soundOn;
    engine::Ptr<engine::GameObject> soundOff;
    engine::Ptr<engine::GameObject> musicOn;
    engine::Ptr<engine::GameObject> musicOff;
    int selectedLevel = 0;
    engine::Ptr<engine::Text> vehicleNameText;
    engine::Ptr<engine::Text> vehiclePricePlaceHolder;
    engine::Ptr<engine::Text> cashPlaceHolder;
    engine::Ptr<engine::GameObject> buyButton;
    engine::Ptr<engine::GameObject> modifyButton;
    engine::Ptr<engine::GameObject> playGarageButton;
    // The message box; its child text label shows the message.
    engine::Ptr<engine::GameObject> displayMessageText;
    std::string lessCashMessage;
    std::string selectVehicleMessage;
    // Asks before the game ends (Yes, No).
    engine::Ptr<engine::GameObject> quitDialog;
    // Asks before a dear purchase (Buy, Cancel); its first child text label shows the question.
    engine::Ptr<engine::GameObject> buyConfirmDialog;

  private:
    void SendMenuStart();
    void ShowScreen(MainMenuState state);
    void OpenDialog(engine::GameObject& dialog);
    void ShowMessage(const std::string& message);
    void SetSound(bool on);
    void SetMusic(bool on);
    void UpdateGarageLabels();
    void ShowCash();
    void StepBack();
    // Escape closes the dialog on top first; false when none is open.
    bool CloseOpenDialog();
    void Purchase(int vehicle, int price);
    // Loads a scene of another mode behind the loading screen, or logs that the build has none.
    void LoadModeScene(int index, const char* mode);

    bool hasTutorial = false;
    // The vehicle the purchase dialog asks about, -1 for none.
    int pendingPurchase_ = -1;
    // The cash the label shows, so that it is rewritten only when the cash changes.
    int shownCash_ = -1;
    engine::Ptr<engine::AudioSource> clickSource_;
};

}  // namespace trackside

TRACKSIDE_ENUM(trackside::MainMenuScript::MainMenuState, "PlayScreen", "SettingsScreen",
               "LevelSelectionScreen", "VehicleSelectionScreen", "LoadingScreen")
