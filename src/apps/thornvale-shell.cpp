/*
 * Hands TrannelMain's launch to Window::run, whose result becomes the exit code.
 */
#include "platform/host/Window.h"
#include "shell/TrannelMain.h"

int main()
{
    using namespace thornvale;
    return Window::run([] { TrannelMain::launch(); });
}
