import QtQuick 2.9
import "../1.0/" as Internal

// A multi-line text input on a dark, square field (see TextAreaBase).
Internal.TextAreaBase {
    id: control

    color: enabled ? "#8d8e8d" : "#BABCC2"

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 150
        color: "#212126"
        border.width: 1
        border.color: "#000000"
    }
}
