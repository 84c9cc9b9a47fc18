import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import "../1.0/" as Internal

// A rounded progress bar in green, with a soft shadow under a determinate indicator.
T.ProgressBar {
    id: control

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
        indicatorColor: control.enabled ? "#92be2c" : "#F0F0F0"
        indicatorRadius: 30
        clip: control.indeterminate

        Internal.IndicatorShadow {
            anchors.fill: content.indicator
            source: content.indicator
            color: "#33EA6C06"
            visible: !control.indeterminate && control.enabled
        }
    }
}
