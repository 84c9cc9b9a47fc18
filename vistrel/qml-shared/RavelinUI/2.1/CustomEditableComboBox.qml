import QtQuick 2.9
import RavelinUI 2.1

// A text field with a drop-down button that opens no list itself: the button, or the Down key, asks
// the owner through aboutToShowMenu to show a menu at pos, a global position (the button's bottom-left
// corner, or the field's).
TextField {
    id: control

    signal aboutToShowMenu(variant pos)

    rightPadding: 32

    Keys.onDownPressed: aboutToShowMenu(control.mapToGlobal(0, control.height))

    Rectangle {
        id: button
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        radius: 4
        color: !control.enabled || pressArea.pressed ? "#E1E2E6"
                                                      : pressArea.containsMouse || control.activeFocus ? "#F2F3F6" : "#ECEEF2"

        Rectangle {
            width: parent.width / 2
            height: parent.height
            color: parent.color
        }
        Image {
            anchors.centerIn: parent
            source: control.enabled ? "resources/combo-indicator-enabled.png" : "resources/combo-indicator-disabled.png"
        }
        MouseArea {
            id: pressArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: control.aboutToShowMenu(button.mapToGlobal(0, button.height))
        }
    }
}
