// How the game starts. Every platform starts the services, mounts the assets, sizes the screen and
// then starts the first scene.
#pragma once

namespace tamberlode {

// The desktop and the web each define this: all of `main` once the types are registered.
int RunGame(int argc, char** argv);

// A bundle that is missing or damaged is thrown now, and not in the middle of a run.
void MountAssets();

// Brings in the scene "Startup" and starts its components, with no time passing.
void StartFirstScene();

// From now on the log's errors and exceptions go to standard error too.
void EchoProblems();

}  // namespace tamberlode
