#pragma once

// How long a test waits for something the event loop brings (a shown window, a menu, a deferred
// call): long enough for a loaded machine under sanitizers; a test never fails for being slow.
constexpr int generousWait = 30000;
