#pragma once

#include <QString>

// Runs this test program again as a child process with `variable` set to `value` in its
// environment, for work that would hang the test if the code it guards waited for ever: the child
// that has not ended within a generous wait is killed. The child's exit code; -1 when it crashed or
// had to be killed.
int runSelfAsChild(const QString &variable, const QString &value);
