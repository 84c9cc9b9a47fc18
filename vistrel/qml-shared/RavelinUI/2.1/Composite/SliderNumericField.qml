import QtQuick 2.9
import RavelinUI 2.1
import "." as Internal
import "../../1.0/" as Shared

// A caption over a slider, with the number and its units at the right of the caption; the slider
// and the number follow each other.
Internal.NumericFieldRow {
    id: control

    readonly property alias slider: slider
    property real sliderFrom: from
    property real sliderTo: to
    property int verticalSpacing: 8
    // Whether the number follows the slider while it is dragged; otherwise it is taken on release.
    property bool live: true

    from: 0
    to: 100
    __unitsColor: enabled ? "#9198A7" : "#BABCC2"
    implicitWidth: Math.max(label.implicitWidth + numericField.implicitWidth + __unitsWidth, slider.implicitWidth)
    implicitHeight: slider.y + slider.implicitHeight

    Slider {
        id: slider
        y: control.label.height + control.verticalSpacing
        width: control.width
        from: control.sliderFrom
        to: control.sliderTo
    }

    Shared.SliderFieldLink {
        slider: slider
        field: control.numericField
        live: control.live
        format: function(value) { return control.numericField.__validText(String(value)) }
    }
}
