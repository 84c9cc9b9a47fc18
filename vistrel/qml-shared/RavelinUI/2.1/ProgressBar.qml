import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import RavelinUI 2.1
import "../1.0/" as Internal

// A rounded progress bar in the theme's colour, with a soft shadow under a determinate indicator.
T.ProgressBar {
    id: control

    // color with its hue, saturation and lightness kept and its alpha set to alpha.
    function colorAlpha(color, alpha) {
        return Qt.hsla(color.hslHue, color.hslSaturation, color.hslLightness, alpha)
    }

    implicitWidth: Math.max(background.implicitWidth, contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: 8

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 8
        radius: 30
        color: control.enabled ? "#DDDFE3" : "#F0F0F0"
    }

    contentItem: Internal.ProgressContent {
        id: content
        control: control
        indicatorColor: control.enabled ? Theme.gProgressBarIndicatorColor : "#F0F0F0"
        indicatorRadius: 30
        clip: control.indeterminate

        Internal.IndicatorShadow {
            anchors.fill: content.indicator
            source: content.indicator
            color: control.colorAlpha(content.indicatorColor, 0.2)
            visible: !control.indeterminate && control.enabled
        }
    }
}
