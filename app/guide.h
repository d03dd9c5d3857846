#pragma once

namespace vostrel::app {

// The program: reads the command line, then starts the guide as it asks and runs it until it
// ends. Returns the process's exit status.
int runGuide(int argc, char *argv[]);

} // namespace vostrel::app
