import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import RavelinUI 2.1
import "../1.0/" as Internal
import "../1.0/fontfamilies.js" as FontFamilies

// A check box drawn as a switch at the right of its text, mirroring `checked` through syncSource.
T.CheckBox {
    id: control

    property alias syncSource: sync.syncSource
    property alias syncProperty: sync.syncProperty
    readonly property alias syncValue: sync.mirrored
    // How the text is read; PlainText for text from outside the program, so no markup in it renders.
    property int textFormat: Text.AutoText
    // The colour of the text.
    property color color: Theme.gLabelColor

    text: "checkbox"
    implicitWidth: leftPadding + contentItem.implicitWidth + spacing + indicator.implicitWidth + rightPadding
    implicitHeight: 12
    padding: 0
    spacing: 6
    font.family: FontFamilies.sansFamily(["Arial"])
    font.pixelSize: 12

    indicator: Internal.SwitchIndicator {
        control: control
        color: !control.enabled ? "#3A3A42"
                                : control.checkState !== Qt.Unchecked
                                  ? (control.pressed ? Theme.gCheckBoxCheckedPressedBackgroundColor
                                                     : Theme.gCheckBoxCheckedBackgroundColor)
                                  : (control.pressed ? "#666A75" : "#9198A7")
        knobColor: control.enabled ? "white" : "#42424A"
    }

    contentItem: Label {
        text: control.text
        textFormat: control.textFormat
        font: control.font
        color: control.color
        leftPadding: control.leftPadding
        verticalAlignment: Text.AlignVCenter
    }

    Internal.ValueSync {
        id: sync
        value: control.checked
        onFollow: control.checked = newValue
    }
}
