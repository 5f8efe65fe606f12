/*
 * Polls the pad each frame and turns its buttons into the same pauseGame and pauseElements calls
 * that the session's own Escape handling makes.
 */
#include "game/flow/PadPause.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "game/flow/SessionController.h"

namespace trackside {

TRACKSIDE_TYPE(PadPause, engine::Behaviour) {
    t.Field("session", &PadPause::session)
        .Doc("session controller that the pad's Start and B buttons pause and resume")
        .Required();
}

namespace {
// The pause dialog's action code of its resume button.
constexpr int kResumeAction = 2;
}  // namespace

void PadPause::Start() {
    // Warns once here; Update then returns early on each frame without a session.
    if (!session)
        engine::Log::Warning("PadPause on " + GetName() +
                             " has no session; the pad does not pause");
}

void PadPause::Update() {
    SessionController* game = session.Get();
    if (!game) return;
    const engine::Input& in = world().input();
    using State = SessionController::GameState;
    const bool start = in.GetPadButtonDown(engine::PadButton::Start);
    // The else matters: pausing changes currentState at once, so a separate second test would let
    // the same Start press resume the game again.
    if (game->currentState == State::isGamePlay && start)
        game->pauseGame();
    else if (game->currentState == State::isPause &&
             (start || in.GetPadButtonDown(engine::PadButton::B)))
        game->pauseElements(kResumeAction);
}

}  // namespace trackside
