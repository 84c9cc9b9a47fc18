import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import "../1.0/" as Internal

// A slider without a handle: a rounded track filled in green up to the value.
T.Slider {
    id: control

    implicitWidth: Math.max(background.implicitWidth, handle.implicitWidth + leftPadding + rightPadding)
    implicitHeight: 8
    padding: 0

    handle: Item {}
    background: Internal.RoundedSliderTrack {
        control: control
        fillColor: "#92be2c"
    }
}
