import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import "." as Internal

// Placeholder that keeps the module complete until this control is written.
T.TextArea {
    id: control

    Internal.TextContextMenu {
        target: control
    }
}
