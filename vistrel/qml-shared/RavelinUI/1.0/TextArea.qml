import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import RavelinUI 1.0
import "." as Internal
import "textsync.js" as TextSync

// A multi-line text input in the theme's text-area font. Tab and Backtab into it select all its text.
T.TextArea {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0, contentHeight + topPadding + bottomPadding)
    leftPadding: 2
    rightPadding: 6
    topPadding: 2
    bottomPadding: 2

    font: Theme.gTextAreaFont
    color: enabled ? Theme.gTextAreaColorEnabled : Theme.gTextAreaColorDisabled
    selectByMouse: true

    onActiveFocusChanged: TextSync.followFocus(control, false)

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 150
        color: control.enabled ? Theme.gTextAreaBackgroundEnabled : Theme.gTextAreaBackgroundDisabled
    }

    Internal.TextContextMenu {
        target: control
    }
}
