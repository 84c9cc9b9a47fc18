import QtQuick 2.9
import RavelinUI 1.0
import "../" as Internal

// A caption with a colour well at the right, joined by a dotted leader.
Item {
    id: control

    property alias title: label.text
    property alias color: well.color
    property alias syncSource: well.syncSource
    property alias syncProperty: well.syncProperty
    readonly property alias syncValue: well.syncValue
    readonly property alias label: label
    readonly property alias colorWell: well

    // The user chose a colour in the dialog.
    signal accepted()

    implicitWidth: label.implicitWidth + well.width + 30
    implicitHeight: Theme.gInputLineHeight

    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
    }

    Internal.DottedLeader {
        caption: label
        input: well
    }

    ColorWell {
        id: well
        width: 100
        height: Theme.gInputLineHeight
        x: Math.max(control.width - width, label.implicitWidth + 7)
        anchors.verticalCenter: parent.verticalCenter
        onAccepted: control.accepted()
    }
}
