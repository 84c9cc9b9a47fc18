import QtQuick 2.9

// Placeholder that keeps the module complete until this control is written.
Item {
}
