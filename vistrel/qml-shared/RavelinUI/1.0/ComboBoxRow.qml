import QtQuick 2.9
import QtQuick.Controls 2.2
import "." as Internal
import "combosync.js" as ComboSync

// A row of a combo box's popup, made by the popup's list for each model row (index, model and
// modelData come from there). It is marked while hovered or while it is the box's __currentIndex, and
// shows its tool tip while hovered.
ItemDelegate {
    id: row

    // The SyncedComboBox whose row this is.
    property Item combo
    property color textColor
    property color markedTextColor
    readonly property bool marked: hovered || index === combo.__currentIndex

    function widenPopup() {
        combo.__delegateMaxImplicitWidth = Math.max(combo.__delegateMaxImplicitWidth, implicitWidth)
    }

    width: ListView.view ? ListView.view.width : implicitWidth
    // The rows are barely higher than their text, which is centred in the whole row: the style's
    // vertical padding would leave the text no height at all.
    topPadding: 0
    bottomPadding: 0
    text: combo.textRole ? (Array.isArray(combo.model) ? modelData[combo.textRole] : model[combo.textRole]) : modelData
    font: combo.font
    hoverEnabled: true

    contentItem: Text {
        text: row.text
        font: row.font
        color: row.marked ? row.markedTextColor : row.textColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    onHoveredChanged: {
        if (hovered)
            combo.__currentIndex = -1
    }
    onImplicitWidthChanged: widenPopup()
    Component.onCompleted: widenPopup()

    Internal.ElidedToolTip {
        text: ComboSync.toolTipText(row.combo, index, Array.isArray(row.combo.model) ? modelData : model)
        elideMode: row.combo.toolTipElideMode
        visible: row.hovered && text !== ""
        delay: row.combo.__immediatelyShowToolTip ? 0 : 1000
        onOpened: row.combo.__immediatelyShowToolTip = true
    }
}
