/*
 * Creates the application object first, then returns whatever the startup sequence returns.
 */
#include "app/Startup.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv)
{
    ui::Application app(argc, argv);
    return Startup::run();
}
