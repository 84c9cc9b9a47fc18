import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Window 2.3
import RavelinUI 2.1
import "../1.0/" as Internal
import "../1.0/fontfamilies.js" as FontFamilies

// A dark combo box that mirrors syncSource[syncProperty] (see SyncedComboBox).
Internal.SyncedComboBox {
    id: control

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
        color: !control.enabled || control.pressed ? "#1F1E24" : "#3A3A42"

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
        color: control.editable ? "transparent" : !control.enabled || control.pressed ? "#1F1E24" : "#3A3A42"
        border.width: control.editable ? 1 : 0
        border.color: !control.enabled ? "#1F1E24" : control.pressed ? "#ECEEF2" : "#3A3A42"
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
            color: control.enabled ? "#FFFFFF" : "#BABCC2"
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    Component {
        id: editor
        TextField {
            id: field
            focus: true
            syncSource: control.syncSource
            syncProperty: control.syncProperty
            acceptValidator: control.acceptValidator
            __textUpdateHandler: null
            __syncValue: __synced ? syncSource[syncProperty] : undefined
            leftPadding: 0
            rightPadding: 0
            topPadding: 0
            bottomPadding: 0
            font: control.font
            // The closed text's colours: the field has no fill of its own over the dark page.
            color: enabled ? "#FFFFFF" : "#BABCC2"
            background: null

            Internal.ComboBoxEditorLink {
                combo: control
                editor: field
            }
        }
    }

    delegate: Internal.ComboBoxRow {
        id: row
        combo: control
        height: 24
        leftPadding: 8
        rightPadding: 8
        textColor: Theme.gLabelColor
        markedTextColor: Theme.gSelectionTextColor

        background: Rectangle {
            x: 4
            width: row.width - 8
            radius: 4
            visible: row.marked
            color: Theme.gComboBoxDelegateHoveredBackgroundColor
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
            color: "#3A3A42"
            border.width: 1
            border.color: "#212126"
        }
    }
}
