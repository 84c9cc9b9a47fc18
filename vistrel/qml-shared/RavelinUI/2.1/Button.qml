import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import RavelinUI 2.1
import "../1.0/fontfamilies.js" as FontFamilies

// A push button in the 2.1 look: dark at rest, the theme's yellow when focused, hovered or pressed.
T.Button {
    id: control

    text: "button"
    implicitWidth: Math.max(background.implicitWidth, contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: 32
    leftPadding: 16
    rightPadding: 16
    topPadding: 4
    bottomPadding: 4
    font.family: FontFamilies.sansFamily(["Arial", "Helvetica", "Verdana"])
    font.pixelSize: 12
    font.bold: false

    contentItem: Text {
        text: control.text
        font: control.font
        color: !control.enabled ? "#3a3a42"
                                : control.activeFocus || control.pressed || control.hovered ? "#1e1e23" : "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 40
        implicitHeight: control.height
        radius: 4
        color: !control.enabled ? "#202028"
                                : control.pressed ? Theme.gButtonFocusedPressedBackgroundColor
                                : control.hovered ? Theme.gButtonFocusedHoveredBackgroundColor
                                : control.activeFocus ? Theme.gButtonFocusedBackgroundColor : "#3A3A42"
    }

    // Presses go through to the button; this area only shows that the button can be clicked.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
