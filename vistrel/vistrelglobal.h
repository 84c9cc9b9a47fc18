#pragma once

#include <QtCore/qglobal.h>

// What libVistrel exports to the programs that link it.
#if defined(VISTREL_LIBRARY)
#    define VISTREL_EXPORT Q_DECL_EXPORT
#else
#    define VISTREL_EXPORT Q_DECL_IMPORT
#endif

// Registers the library's resource tree (the RavelinUI module under ":/qml-shared"), as the library's
// loading already does, and returns 1.
VISTREL_EXPORT int dummyVistrel();
