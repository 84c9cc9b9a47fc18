import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import RavelinUI 1.0
import "." as Internal

// A check box in the 1.0 look: a box image before its text, mirroring `checked` through syncSource.
T.CheckBox {
    id: control

    property alias syncSource: sync.syncSource
    property alias syncProperty: sync.syncProperty
    readonly property alias syncValue: sync.mirrored
    // How the text is read; PlainText for text from outside the program, so no markup in it renders.
    property int textFormat: Text.AutoText

    text: "checkbox"
    implicitWidth: leftPadding + indicator.implicitWidth + (text ? spacing + contentItem.contentWidth : 0) + rightPadding
    implicitHeight: Theme.gCheckBoxHeight
    padding: 0
    spacing: 6
    font: Theme.gLabelFont

    indicator: Image {
        readonly property string checkName: ["unchecked", "indeterminate", "checked"][control.checkState]
        readonly property string stateName: !control.enabled ? "-disabled"
                                                              : control.pressed ? "-pressed" : control.hovered ? "-hover" : ""

        source: "resources/checkbox-" + checkName + stateName + ".png"
        width: Theme.gCheckBoxHeight
        height: Theme.gCheckBoxHeight
        x: !control.text ? (control.width - width) / 2
                         : control.mirrored ? control.width - width - control.rightPadding : control.leftPadding
        y: (control.height - height) / 2
    }

    contentItem: Label {
        text: control.text
        textFormat: control.textFormat
        font: control.font
        leftPadding: control.mirrored ? 0 : control.indicator.width + control.spacing
        rightPadding: control.mirrored ? control.indicator.width + control.spacing : 0
        horizontalAlignment: control.mirrored ? Text.AlignRight : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }

    Internal.ValueSync {
        id: sync
        value: control.checked
        onFollow: control.checked = newValue
    }
}
