#pragma once

class QWidget;

// Keeps the widget's window out of the desktop's automatic window tabs. This platform groups no
// windows into tabs, so there is nothing to turn off and the widget is left as it is. GUI thread.
void disableWindowTabbing(QWidget *widget);
