// The program itself, with the start-up probe installed as soon as the application exists.
#include "StartupProbe.h"
#include "app/shell/AppShell.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    qAddPreRoutine(installStartupProbe);
    return AppShell::run(argc, argv);
}
