/*
 * Forwards Run and Stop straight to one platform modal loop.
 */
#include "plugin/mac/platformmodalwindow.h"

namespace plugin {

void PlatformModalWindow::Run()
{
    m_loop.run();
}

void PlatformModalWindow::Stop()
{
    m_loop.stop();
}

} // namespace plugin
