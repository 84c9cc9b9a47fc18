import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import RavelinUI 2.1
import "../1.0/" as Internal
import "../1.0/fontfamilies.js" as FontFamilies

// A check box drawn as a rounded box before its text, mirroring `checked` through syncSource.
T.CheckBox {
    id: control

    property alias syncSource: sync.syncSource
    property alias syncProperty: sync.syncProperty
    readonly property alias syncValue: sync.mirrored
    // White box with an orange mark, for dark backgrounds.
    property bool inverted: false

    text: "checkbox"
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: 16
    padding: 0
    spacing: 8
    font.family: FontFamilies.sansFamily(["Arial"])
    font.pixelSize: 12

    indicator: Internal.ClassicBox {
        control: control
        checkedColor: control.pressed ? Theme.gCheckBoxCheckedPressedBackgroundColor
                                      : Theme.gCheckBoxCheckedBackgroundColor
        invertedMarkColor: Theme.gSelectionBackgroundColor
        markImage: Qt.resolvedUrl(control.inverted ? "resources/classic-checkbox-check-orange.png"
                                                   : "resources/classic-checkbox-check-white.png")
    }

    contentItem: Label {
        text: control.text
        font: control.font
        leftPadding: control.indicator.width + control.spacing
        verticalAlignment: Text.AlignVCenter
    }

    Internal.ValueSync {
        id: sync
        value: control.checked
        onFollow: control.checked = newValue
    }
}
