import QtQuick 2.9
import RavelinUI 2.0
import "../1.0/" as Internal

// A colour swatch that opens the colour dialog when clicked, mirroring `color` through syncSource.
Button {
    id: control

    property color color
    property alias syncSource: sync.syncSource
    property alias syncProperty: sync.syncProperty
    readonly property alias syncValue: sync.mirrored

    // The user chose a colour in the dialog.
    signal accepted()

    text: ""
    implicitWidth: 24
    implicitHeight: 24

    onClicked: {
        var chosen = Ui.openColorDialog(control.color)
        if (chosen === undefined)
            return
        control.color = chosen
        control.accepted()
    }

    Component.onCompleted: {
        background.color = Qt.binding(function() { return control.enabled ? control.color : "#E1E2E6" })
        background.border.color = Qt.binding(function() { return control.enabled ? "#9198A7" : "#E1E2E6" })
        background.border.width = 2
        background.radius = 4
    }

    Internal.ValueSync {
        id: sync
        value: control.color
        onFollow: control.color = newValue
    }

    // Clicks go through to the button; this area only shows that the well can be clicked.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
