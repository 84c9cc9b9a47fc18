import QtQuick 2.9
import RavelinUI 1.0
import "." as Internal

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

    onClicked: {
        var chosen = Ui.openColorDialog(control.color)
        if (chosen === undefined)
            return
        control.color = chosen
        control.accepted()
    }

    Component.onCompleted: {
        background.color = Qt.binding(function() { return control.enabled ? control.color : Theme.gColorWellDisabled })
        background.border.color = Qt.binding(function() {
            return control.enabled ? Theme.gColorWellBorderColor : Theme.gColorWellBorderColorDisabled
        })
        background.border.width = Qt.binding(function() { return Theme.gColorWellBorderWidth })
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
