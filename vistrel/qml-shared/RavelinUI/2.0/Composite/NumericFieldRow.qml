import QtQuick 2.9
import RavelinUI 2.0
import "../../1.0/" as Internal

// What the 2.0 number composites share: a caption, a flat right-aligned number field on the caption's
// baseline against the right edge, and the units after it. The composite places the caption
// vertically (captionY) and sizes itself.
Item {
    id: control

    property alias text: field.text
    property alias from: field.from
    property alias to: field.to
    property alias precision: field.precision
    property alias step: field.step
    property alias acceptValidator: field.acceptValidator
    readonly property alias acceptedText: field.acceptedText
    property alias syncSource: field.syncSource
    property alias syncProperty: field.syncProperty
    readonly property alias syncValue: field.syncValue
    property alias syncValueScale: field.syncValueScale
    property alias title: label.text
    readonly property alias label: label
    readonly property alias numericField: field
    // Shown after the number; nothing when empty.
    property string units

    property real __captionY: 0
    property color __unitsColor: enabled ? "#9198A7" : "#BABCC2"
    readonly property real __unitsWidth: unitsPart.naturalWidth

    // The field accepted its text.
    signal accepted()

    function accept(text) {
        return field.accept(text)
    }

    Label {
        id: label
        y: control.__captionY
    }

    NumericField {
        id: field
        flat: true
        horizontalAlignment: TextInput.AlignRight
        rightPadding: 0
        precision: 2
        step: 0.1
        background: Item {}
        implicitWidth: Math.min(contentWidth + leftPadding, 80)
        x: Math.max(label.width, control.width - width - unitsPart.width)
        y: label.y + label.baselineOffset - baselineOffset
        onAccepted: control.accepted()
    }

    Internal.FieldUnits {
        id: unitsPart
        objectName: "units"
        text: control.units
        caption: label
        field: field
        color: control.__unitsColor
        maximumWidth: Math.max(0, control.width - label.width - field.width)
    }
}
