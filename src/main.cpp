/*
 * Hands the command line to AppShell::run and returns its result as exit code.
 */
#include "app/shell/AppShell.h"

int main(int argc, char** argv) { return AppShell::run(argc, argv); }
