import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import RavelinUI 1.0

// A slider in the 1.0 look: a square track, filled up to the value, with a thin bar as its handle.
T.Slider {
    id: control

    readonly property bool __horizontal: orientation === Qt.Horizontal

    implicitWidth: Math.max(background.implicitWidth, handle.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Theme.gSliderHeight
    padding: 0

    handle: Rectangle {
        implicitWidth: 3
        implicitHeight: 3
        x: control.leftPadding + (control.__horizontal ? control.visualPosition * (control.availableWidth - width) : 0)
        y: control.topPadding + (control.__horizontal ? 0 : control.visualPosition * (control.availableHeight - height))
        width: control.__horizontal ? 3 : control.availableWidth
        height: control.__horizontal ? control.availableHeight : 3
        color: control.enabled ? Theme.gSliderHandleColor : Theme.gSliderBackgroundDisabled
    }

    background: Rectangle {
        implicitWidth: control.__horizontal ? 200 : Theme.gSliderHeight
        implicitHeight: control.__horizontal ? Theme.gSliderHeight : 200
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight
        color: control.enabled ? Theme.gSliderBackgroundEnabled : Theme.gSliderBackgroundDisabled

        Rectangle {
            visible: control.enabled
            y: control.__horizontal ? 0 : parent.height - height
            width: control.__horizontal ? control.position * parent.width : parent.width
            height: control.__horizontal ? parent.height : control.position * parent.height
            color: Theme.gSliderActiveColor
        }
    }
}
