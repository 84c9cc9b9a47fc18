#include "vistrel/vistrelglobal.h"

// The resource tree's own static initialiser registers it when the library loads; this makes the
// same call again, which Qt ignores for a tree that is already registered.
int dummyVistrel()
{
    Q_INIT_RESOURCE(qmlshared);
    return 1;
}
