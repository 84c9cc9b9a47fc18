import QtQuick 2.9
import RavelinUI 2.0

// A caption with a colour well at the right.
Item {
    id: control

    property alias title: label.text
    property alias color: well.color
    property alias syncSource: well.syncSource
    property alias syncProperty: well.syncProperty
    readonly property alias syncValue: well.syncValue
    readonly property alias label: label
    readonly property alias colorWell: well
    // The least room between the caption and the well.
    property real spacing: 5

    // The user chose a colour in the dialog.
    signal accepted()

    implicitWidth: label.implicitWidth + well.implicitWidth + spacing
    implicitHeight: well.implicitHeight

    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
    }

    ColorWell {
        id: well
        x: Math.max(control.width - width, label.implicitWidth + control.spacing)
        anchors.verticalCenter: parent.verticalCenter
        onAccepted: control.accepted()
    }
}
