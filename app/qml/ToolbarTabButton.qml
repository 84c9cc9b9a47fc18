import QtQuick 2.9
import QtQuick.Layouts 1.3

// One tab of the label window's tab bar: an icon whose image follows the tab's state.
Item {
    id: button

    property string image: ""
    property bool active: false
    property bool hovered: false
    property bool pressed: false

    signal activated()

    Layout.preferredWidth: 24
    Layout.preferredHeight: 48
    implicitWidth: 24
    implicitHeight: 48

    Image {
        anchors.fill: parent
        fillMode: Image.Pad
        source: "images/%1-%2-%3.png".arg(button.image)
                                     .arg(button.active ? "active" : "inactive")
                                     .arg(button.pressed ? "pressed" : button.hovered ? "hover" : "normal")
    }

    MouseArea {
        anchors.fill: parent
        enabled: button.enabled
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: button.hovered = true
        onExited: {
            button.hovered = false
            button.pressed = false
        }
        onPressed: button.pressed = true
        onReleased: button.pressed = false
        onClicked: button.activated()
    }
}
