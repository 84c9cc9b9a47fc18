import QtQuick 2.9
import "../1.0/" as Internal

// A multi-line text input with a light, rounded frame (see TextAreaBase).
Internal.TextAreaBase {
    id: control

    color: enabled ? "#17181A" : "#BABCC2"

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 150
        radius: 4
        border.width: 1
        border.color: "#ECEEF2"
    }
}
