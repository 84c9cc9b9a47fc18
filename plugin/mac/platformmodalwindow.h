#pragma once

#include "plugin/modalwindow.h"

#include "platform/modalloop.h"

namespace plugin {

// The modal window over our platform's modal loop: no window is needed to anchor the loop here.
// Run on the host's main thread; Stop from any thread.
class PlatformModalWindow : public ModalWindow
{
public:
    void Run() override;
    void Stop() override;

private:
    platform::ModalLoop m_loop;
};

} // namespace plugin
