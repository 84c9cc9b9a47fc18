import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Window 2.3
import RavelinUI 2.0
import "../1.0/" as Internal
import "../1.0/fontfamilies.js" as FontFamilies

// A light combo box that mirrors syncSource[syncProperty] (see SyncedComboBox); its editable field is
// the 1.0 TextField.
Internal.SyncedComboBox {
    id: control

    // The fill of the indicator and the background, and the colour of the border.
    readonly property color __stateColor: !enabled || pressed ? "#E1E2E6" : hovered || activeFocus ? "#F2F3F6" : "#ECEEF2"

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: 24
    leftPadding: 8
    rightPadding: 32
    font.family: FontFamilies.sansFamily(["Arial"])
    font.pixelSize: 12

    indicator: Rectangle {
        x: control.width - width
        y: (control.height - height) / 2
        width: 24
        height: 24
        radius: 4
        color: control.__stateColor

        Rectangle {
            width: parent.width / 2
            height: parent.height
            color: parent.color
        }
        Image {
            anchors.centerIn: parent
            source: control.enabled ? "resources/combo-indicator-enabled.png" : "resources/combo-indicator-disabled.png"
        }
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 24
        radius: 4
        color: control.editable ? "transparent" : control.__stateColor
        border.width: control.editable ? 1 : 0
        border.color: control.__stateColor
    }

    contentItem: Loader {
        sourceComponent: control.editable ? editor : closedText
        focus: true
    }

    Component {
        id: closedText
        Text {
            text: control.displayText
            font: control.font
            color: control.enabled ? "#17181A" : "#BABCC2"
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    Component {
        id: editor
        Internal.ComboBoxEditor {
            combo: control
            leftPadding: 0
            rightPadding: 0
            topPadding: 0
            bottomPadding: 0
            color: enabled ? "#17181A" : "#BABCC2"
        }
    }

    delegate: Internal.ComboBoxRow {
        id: row
        combo: control
        height: 24
        leftPadding: 8
        rightPadding: 8
        textColor: "#17181A"
        markedTextColor: "#FFFFFF"

        background: Rectangle {
            x: 4
            width: row.width - 8
            radius: 4
            visible: row.marked
            color: Theme.gSelectionBackgroundColor
        }
    }

    popup: T.Popup {
        y: control.height
        width: Math.max(control.width, control.__delegateMaxImplicitWidth)
        height: Math.min(contentItem.implicitHeight, control.Window.height / 2 - topMargin - bottomMargin)
                + topPadding + bottomPadding
        topPadding: 8
        bottomPadding: 8
        modal: true

        contentItem: Internal.ComboBoxList {
            combo: control
            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            radius: 4
            border.width: 1
            border.color: "#C8CACF"
        }
    }
}
