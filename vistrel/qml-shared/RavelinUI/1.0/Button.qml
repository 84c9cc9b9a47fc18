import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import RavelinUI 1.0

// A push button in the 1.0 look: square, in the theme's button colours.
T.Button {
    id: control

    text: "button"
    implicitWidth: Math.max(background.implicitWidth, contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Theme.gButtonHeight
    leftPadding: Theme.gButtonPaddingH
    rightPadding: Theme.gButtonPaddingH
    font: Theme.gButtonFont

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
        color: !control.enabled ? Theme.gButtonColorDisabled
                                : control.pressed ? (control.activeFocus ? Theme.gButtonColorPressedFocused
                                                                         : Theme.gButtonColorPressed)
                                : control.hovered ? (control.activeFocus ? Theme.gButtonColorHoverFocused
                                                                         : Theme.gButtonColorHover)
                                : control.activeFocus ? Theme.gButtonColorEnabledFocused : Theme.gButtonColorEnabled
    }
}
