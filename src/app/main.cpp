/*
 * Hands the command line to RunCli and returns its result as the exit status.
 */
#include "app/Cli.h"

int main(int argc, char** argv) { return cavekey::RunCli(argc, argv); }
