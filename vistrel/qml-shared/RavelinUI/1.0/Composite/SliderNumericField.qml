import QtQuick 2.9
import RavelinUI 1.0
import "." as Internal
import "../" as Shared

// A caption, a slider and a number field that follow each other: in one row, or with the caption
// over the slider and the field when vertical.
Internal.NumericFieldRow {
    id: control

    readonly property alias slider: slider
    property int orientation: Qt.Horizontal
    property int verticalSpacing: 3

    readonly property bool __horizontal: orientation === Qt.Horizontal

    implicitWidth: __horizontal ? label.implicitWidth + numericField.width + 30
                                : Math.max(label.implicitWidth, numericField.width + 30)
    implicitHeight: __horizontal ? Theme.gInputLineHeight : 2 * Theme.gInputLineHeight + verticalSpacing
    label.y: __horizontal ? (height - label.height) / 2 : 0
    numericField.x: Math.max(width - numericField.width, __horizontal ? label.implicitWidth + 30 : 30)
    numericField.y: __horizontal ? (height - numericField.height) / 2 : label.height + verticalSpacing

    Slider {
        id: slider
        x: control.__horizontal ? control.label.width + 7 : 0
        width: Math.max(0, control.numericField.x - 3 - x)
        y: control.numericField.y + (control.numericField.height - height) / 2
        from: control.from
        to: control.to
    }

    Shared.SliderFieldLink {
        slider: slider
        field: control.numericField
    }
}
