#pragma once

// Registers the controller as the QML type App (module "Velumo" 1.0) and the pointer types its
// properties hand out; does nothing after its first call. Main thread.
void registerQmlTypes();
