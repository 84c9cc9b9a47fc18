import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import RavelinUI 2.0
import "../1.0/" as Internal

// A check box drawn as a switch at the right of its text, mirroring `checked` through syncSource.
T.CheckBox {
    id: control

    property alias syncSource: sync.syncSource
    property alias syncProperty: sync.syncProperty
    readonly property alias syncValue: sync.mirrored
    // How the text is read; PlainText for text from outside the program, so no markup in it renders.
    property int textFormat: Text.AutoText

    text: "checkbox"
    implicitWidth: leftPadding + contentItem.implicitWidth + spacing + indicator.implicitWidth + rightPadding
    implicitHeight: 12
    padding: 0
    spacing: 6

    indicator: Internal.SwitchIndicator {
        control: control
        color: !control.enabled ? "#E1E2E6"
                                : control.checkState !== Qt.Unchecked ? (control.pressed ? "#7aa024" : "#92be2c")
                                                                      : (control.pressed ? "#666A75" : "#9198A7")
        knobColor: "white"
    }

    contentItem: Label {
        text: control.text
        textFormat: control.textFormat
        leftPadding: control.leftPadding
        verticalAlignment: Text.AlignVCenter
    }

    Internal.ValueSync {
        id: sync
        value: control.checked
        onFollow: control.checked = newValue
    }
}
