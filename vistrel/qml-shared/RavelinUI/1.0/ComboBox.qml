import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Window 2.3
import RavelinUI 1.0
import "." as Internal

// A combo box with a drop-down image that mirrors syncSource[syncProperty] (see SyncedComboBox).
Internal.SyncedComboBox {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Theme.gInputLineHeight
    leftPadding: padding + (mirrored ? indicator.width + spacing : 0)
    rightPadding: padding + (mirrored ? 0 : indicator.width + spacing)
    font: Theme.gComboBoxFont

    indicator: Image {
        x: control.mirrored ? 0 : control.width - width
        y: (control.height - height) / 2
        width: Theme.gInputLineHeight
        height: Theme.gInputLineHeight
        source: "resources/combo-down%1-%2.png".arg(control.editable ? "" : "-2")
                .arg(!control.enabled ? "disabled" : control.pressed ? "pressed" : control.hovered ? "hover" : "normal")
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 22
        color: control.enabled ? Theme.gComboBoxBackgroundEnabled : Theme.gComboBoxBackgroundDisabled
    }

    contentItem: Loader {
        sourceComponent: control.editable ? editor : closedText
        focus: true
    }

    Component {
        id: closedText
        Text {
            leftPadding: 3
            rightPadding: 3
            topPadding: 2
            bottomPadding: 2
            text: control.displayText
            font: control.font
            color: control.enabled ? Theme.gComboBoxColorEnabled : Theme.gComboBoxColorDisabled
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    Component {
        id: editor
        Internal.ComboBoxEditor {
            combo: control
            leftPadding: 5
            rightPadding: 5
        }
    }

    delegate: Internal.ComboBoxRow {
        id: row
        combo: control
        height: 22
        leftPadding: 6
        rightPadding: 6
        textColor: Theme.gComboBoxColorEnabled
        markedTextColor: Theme.gSelectionTextColor

        background: Rectangle {
            visible: row.marked
            color: Theme.gSelectionBackgroundColor
        }
    }

    popup: T.Popup {
        y: control.height
        width: Math.max(control.width, control.__delegateMaxImplicitWidth)
        height: Math.min(contentItem.implicitHeight, control.Window.height - topMargin - bottomMargin)
        padding: 0

        contentItem: Internal.ComboBoxList {
            combo: control

            Rectangle {
                z: 10
                width: parent.width
                height: parent.height
                color: "transparent"
                border.color: Theme.gPopupBorderColor
                border.width: Theme.gPopupBorderWidth
            }
        }

        background: Rectangle {}
    }
}
