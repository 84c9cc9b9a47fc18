import QtQuick 2.9
import RavelinUI 1.0

// The right-click menu of a text input: Cut, Copy, Paste and Select All on target.
MouseArea {
    // The text item that the menu serves.
    property Item target

    anchors.fill: parent
    acceptedButtons: Qt.RightButton
    preventStealing: true

    onPressed: target.forceActiveFocus()
    onReleased: {
        var position = target.mapToGlobal(mouse.x, mouse.y)
        Ui.showPopupMenu(position.x, position.y, [
            { name: "Cut", shortcut: StandardKey.Cut, enabled: target.selectedText, action: function() { target.cut() } },
            { name: "Copy", shortcut: StandardKey.Copy, enabled: target.selectedText, action: function() { target.copy() } },
            { name: "Paste", shortcut: StandardKey.Paste, enabled: target.canPaste, action: function() { target.paste() } },
            { type: "separator" },
            { name: "Select All", shortcut: StandardKey.SelectAll, enabled: target.text, action: function() { target.selectAll() } }
        ])
    }
}
