/*
 * Leaves the widget untouched: the body ignores its argument, so even a null pointer is accepted.
 */
#include "window/windowtabbing.h"

void disableWindowTabbing(QWidget *) { }
