import QtQuick 2.9

// The switch of the 2.x check boxes: a rounded track whose knob sits right when checked, left when
// unchecked and in the middle, with a bar in it, when partially checked.
Rectangle {
    // The check box this switch belongs to.
    property Item control
    property color knobColor

    implicitWidth: 20
    implicitHeight: 12
    width: 20
    height: 12
    radius: 10
    x: Math.max(control.width - width - control.rightPadding,
                control.contentItem.contentWidth + control.spacing + control.leftPadding)
    y: (control.height - height) / 2

    Rectangle {
        id: knob
        width: 8
        height: 8
        radius: 4
        y: 2
        x: control.checkState === Qt.Checked ? parent.width - width - 2
           : control.checkState === Qt.PartiallyChecked ? (parent.width - width) / 2 : 2
        color: knobColor

        Behavior on x {
            NumberAnimation { duration: 100 }
        }

        Rectangle {
            anchors.centerIn: parent
            width: 6
            height: 2
            radius: 1
            color: knob.parent.color
            opacity: control.checkState === Qt.PartiallyChecked ? 1 : 0

            Behavior on opacity {
                NumberAnimation { duration: 100 }
            }
        }
    }
}
