import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import RavelinUI 2.0
import "../1.0/fontfamilies.js" as FontFamilies

// A push button in the 2.0 look: grey at rest, green when it has the focus.
T.Button {
    id: control

    text: "button"
    implicitWidth: Math.max(background.implicitWidth, contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Theme.gButtonHeight
    leftPadding: 16
    rightPadding: 16
    topPadding: 4
    bottomPadding: 4
    font.family: FontFamilies.sansFamily(["Arial", "Helvetica", "Verdana"])
    font.pixelSize: 12
    font.bold: true

    contentItem: Text {
        text: control.text
        font: control.font
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 40
        implicitHeight: control.height
        radius: 4
        color: !control.enabled ? "#E1E2E6"
                                : control.pressed ? (control.activeFocus ? "#7aa024" : "#838996")
                                : control.hovered ? (control.activeFocus ? "#a4d33c" : "#9CA2B0")
                                : control.activeFocus ? "#92be2c" : "#9198A7"
    }
}
