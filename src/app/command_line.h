// The command line: one table of options, each with its arguments, its line of help and what it does.
#pragma once

// Runs the option given on the command line and returns the exit status, or -1 when there is none
// and the window is to open. --data-dir DIR, before any other option, names the data folder of this
// start; the program changes into the data folder in use before it opens the window or runs an
// option that reads the data. --help and --version print and end with 0 without a window; a missing
// argument or an unknown option prints the usage to standard error and ends with 2; a data folder
// that cannot be used ends with 1.
int RunCommandLine(int argc, char** argv);
