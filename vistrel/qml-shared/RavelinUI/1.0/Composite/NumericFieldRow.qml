import QtQuick 2.9
import RavelinUI 1.0

// What the 1.0 number composites share: a caption and an 80 wide number field; the composite places
// them and sizes itself.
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

    // The field accepted its text.
    signal accepted()
    // Forwarded from the field.
    signal ignored()

    function accept(text) {
        return field.accept(text)
    }

    Label {
        id: label
    }

    NumericField {
        id: field
        width: 80
        onAccepted: control.accepted()
        onIgnored: control.ignored()
    }
}
