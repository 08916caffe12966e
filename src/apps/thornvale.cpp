/*
 * Hands the module's start on the stage to Window::run, whose result becomes the exit code.
 */
#include "module/Entry.h"
#include "platform/display/Stage.h"
#include "platform/host/Window.h"

int main()
{
    using namespace thornvale;
    return Window::run([] { startModule(Stage::instance()); });
}
