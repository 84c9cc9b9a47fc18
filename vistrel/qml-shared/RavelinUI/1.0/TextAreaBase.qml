import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import "." as Internal
import "fontfamilies.js" as FontFamilies
import "textsync.js" as TextSync

// What the 2.x text areas share: a multi-line input in a monospaced font, with a placeholder that
// breaks at word boundaries. Tab and Backtab into it select all its text.
T.TextArea {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0, contentHeight + topPadding + bottomPadding)
    leftPadding: 8
    rightPadding: 8
    topPadding: 5
    bottomPadding: 5

    font.family: FontFamilies.monoFamily(["Courier New", "Courier", "Fixed", "monospace"])
    font.pixelSize: 12
    selectByMouse: true

    onActiveFocusChanged: TextSync.followFocus(control, false)

    Internal.FieldPlaceholder {
        field: control
        color: "#C8CACF"
        elide: Text.ElideNone
        wrapMode: Text.WordWrap
    }

    Internal.TextContextMenu {
        target: control
    }
}
