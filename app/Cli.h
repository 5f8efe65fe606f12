#pragma once

namespace trackside::app {

// The trackside command line: scenario, check, and (without a command) the game.
int RunCli(int argc, char** argv);

}  // namespace trackside::app
