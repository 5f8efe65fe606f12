/*
 * Runs one station stop from the trigger to handing the train back. OnTriggerEnter checks for a
 * coupled wagon, opens the doors, sets up the icons and schedules both the stop and StartSequence.
 * StartSequence listens to the wagon's completion callbacks and starts alighting, boarding, or one
 * after the other; the last callback leads to EndCutsceneTotal. The listener ids and listenedTo_
 * tie the station to the wagon it listens to, and must be cleared together.
 */
#include "game/passengers/TrainStationPassengerMovementArea.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/passengers/TrainPassengerCanvas.h"
#include "game/passengers/TrainPassengerController.h"
#include "game/train/TrainEngineControllable.h"
#include "game/train/Wagon.h"
#include "vcam/VirtualCamera.h"

namespace trackside {

TRACKSIDE_TYPE(TrainStationPassengerMovementArea, engine::Behaviour) {
    using Area = TrainStationPassengerMovementArea;
    t.Field("L1", &Area::L1).Doc("open the wagon's first left door area here");
    t.Field("L2", &Area::L2).Doc("open the second left door area");
    t.Field("R1", &Area::R1).Doc("open the first right door area");
    t.Field("R2", &Area::R2).Doc("open the second right door area");
    t.Field("currentState", &Area::currentState)
        .Doc("passengers board, alight, or first alight and then board");
    t.Field("counterOfPasssengers", &Area::counterOfPasssengers)
        .Doc("figures that board and/or alight")
        .Range(0, 1000);
    t.Field("toChangeTo", &Area::toChangeTo).Doc("station camera, priority 100 while it runs");
    t.Field("toDoOnCompleteOp", &Area::toDoOnCompleteOp).Doc("run when the station is done");
    t.Field("toDoOnStartOp", &Area::toDoOnStartOp).Doc("run when the train enters the station");
    t.Method("SetupPassengerDoors", &Area::SetupPassengerDoors);
    // OnTriggerEnter schedules this method by its name, so the two strings must agree.
    t.Method("StartSequence", &Area::StartSequence);
    t.Method("EndCutsceneTotal", &Area::EndCutsceneTotal);
}

namespace {
// The train is stopped over this long, and the passengers start walking then (game seconds).
constexpr float kStopTime = 1.0f;
constexpr int kTakeOverPriority = 100;
constexpr int kHandBackPriority = 0;
}  // namespace

// doneOnce is set only after a coupled wagon was found. A train that passes without one doesn't
// use the station up, and a later visit can still run it.
void TrainStationPassengerMovementArea::OnTriggerEnter(engine::Collider& other) {
    if (doneOnce || !other.CompareTag("Player")) return;
    Kel_SceneManager& registry = Kel_SceneManager::Instance();
    // A passenger wagon left standing on the track is not on the train: passengers would walk
    // to it wherever it stands, with the engine off until they got there.
    const TrainPassengerController* coupled = registry.passengerController.Get();
    // A passenger wagon without a Wagon component counts as coupled; only a component that says it
    // is detached turns the train away.
    const Wagon* coach = coupled ? coupled->gameObject().GetComponent<Wagon>() : nullptr;
    if (!coupled || (coach && !coach->isAttached)) {
        engine::Log::Info("TrainStationPassengerMovementArea on " + GetName() +
                          ": no passenger wagon is coupled; the train passes the station");
        return;
    }
    doneOnce = true;
    // A station that moves nobody would never be told that its passengers are done.
    if (counterOfPasssengers <= 0 || !(L1 || L2 || R1 || R2)) {
        engine::Log::Warning("TrainStationPassengerMovementArea on " + GetName() + ": " +
                             (counterOfPasssengers <= 0 ? "counterOfPasssengers is " +
                                                              std::to_string(counterOfPasssengers)
                                                        : std::string("no door area opens")) +
                             "; the station ends at once");
        // Start and end callbacks both run, in their usual order, so scene logic that relies on
        // the pair still works at a station that moves nobody.
        toDoOnStartOp.Invoke();
        EndCutsceneTotal();
        return;
    }
    TrainPassengerController* wagon = registry.passengerController.Get();
    SetupPassengerDoors(wagon);
    // SetupCanvas also stores the wagon in the canvas, which is where ServedWagon looks first a
    // second later.
    if (TrainPassengerCanvas* canvas = registry.passengerCanvas.Get()) canvas->SetupCanvas(wagon);
    registry.StopTrainIn(kStopTime);
    // Uses the same time as the stop, so that the walks begin when the train has come to rest.
    Invoke("StartSequence", kStopTime);
    toDoOnStartOp.Invoke();
}

// Writes false as well as true, so doors opened by an earlier station don't stay in use. The loop
// ends at the shorter of the two lists: a wagon with 2 areas takes only L1 and L2, and a fifth
// area would keep its flag.
void TrainStationPassengerMovementArea::SetupPassengerDoors(TrainPassengerController* train) {
    if (!train) return;
    const bool open[TrainPassengerController::kDoorAreas] = {L1, L2, R1, R2};
    for (std::size_t i = 0; i < train->allMovementAreas.size() && i < std::size(open); ++i)
        train->allMovementAreas[i].toUse = open[i];
}

// May return null: the wagon is looked up anew because it can disappear between the trigger and
// the start of the walks.
TrainPassengerController* TrainStationPassengerMovementArea::ServedWagon() const {
    Kel_SceneManager& registry = Kel_SceneManager::Instance();
    if (const TrainPassengerCanvas* canvas = registry.passengerCanvas.Get())
        if (TrainPassengerController* wagon = canvas->train.Get()) return wagon;
    return registry.passengerController.Get();
}

void TrainStationPassengerMovementArea::StartSequence() {
    if (vcam::VirtualCamera* camera = toChangeTo.Get()) camera->SetPriority(kTakeOverPriority);
    TrainPassengerController* wagon = ServedWagon();
    if (!wagon) {
        engine::Log::Warning("TrainStationPassengerMovementArea on " + GetName() +
                             ": the passenger wagon is gone; the station ends");
        EndCutsceneTotal();
        return;
    }
    // Drops listeners left from an earlier call before the ids are overwritten, since without its
    // id a listener can't be removed.
    RemoveListeners();
    listenedTo_ = wagon;
    const int amount = counterOfPasssengers;
    // Each listener runs once for this station and is removed then, so a later station on the
    // same wagon hears only its own.
    auto listenForEntry = [this, wagon] {
        entryListener_ = wagon->OnCompleteEntry.AddListener([this] { EndCutsceneTotal(); });
    };
    // In each case the listener is added before the walk starts, because the wagon can report
    // completion from within the call itself when nobody is able to walk.
    switch (currentState) {
        case EnterExitState::Entering:
            listenForEntry();
            wagon->PassengersEntering(amount);
            break;
        case EnterExitState::Exiting:
            exitListener_ = wagon->OnCompleteExit.AddListener([this] { EndCutsceneTotal(); });
            wagon->PassengersExiting(amount);
            break;
        case EnterExitState::Both:
            // Boarding starts from the alighting callback, so the groups never mix. Both use the
            // full amount: with 5, five leave and then five board.
            exitListener_ =
                wagon->OnCompleteExit.AddListener([this, wagon, amount, listenForEntry] {
                    wagon->OnCompleteExit.RemoveListener(exitListener_);
                    exitListener_ = 0;
                    listenForEntry();
                    wagon->PassengersEntering(amount);
                });
            wagon->PassengersExiting(amount);
            break;
    }
}

// May be called at any time: an id of 0 stands for no listener, and if the wagon is gone there is
// only the station's own record to clear.
void TrainStationPassengerMovementArea::RemoveListeners() {
    if (TrainPassengerController* wagon = listenedTo_.Get()) {
        wagon->OnCompleteExit.RemoveListener(exitListener_);
        wagon->OnCompleteEntry.RemoveListener(entryListener_);
    }
    exitListener_ = 0;
    entryListener_ = 0;
    listenedTo_ = nullptr;
}

// The listeners capture this station as a raw pointer, so they must not stay on the wagon after it
// is destroyed.
void TrainStationPassengerMovementArea::OnDestroy() {
    RemoveListeners();
}

// Reached from the last completion callback, from a station that moves nobody and from a missing
// wagon. The callback list runs last, when engine and camera have already been handed back.
void TrainStationPassengerMovementArea::EndCutsceneTotal() {
    RemoveListeners();
    Kel_SceneManager& registry = Kel_SceneManager::Instance();
    if (TrainPassengerCanvas* canvas = registry.passengerCanvas.Get()) canvas->CloseCanvas();
    if (TrainEngineControllable* engine = registry.activePlayerVehicle.Get())
        engine->_engineOn = true;
    if (vcam::VirtualCamera* camera = toChangeTo.Get()) camera->SetPriority(kHandBackPriority);
    toDoOnCompleteOp.Invoke();
}

}  // namespace trackside
