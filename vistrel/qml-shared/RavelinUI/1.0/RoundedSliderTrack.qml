import QtQuick 2.9

// The track of the 2.x sliders: a rounded bar filled from its start up to the slider's position,
// the fill drawn only while the slider is enabled.
Rectangle {
    // The slider this track belongs to.
    property Item control
    property color fillColor

    readonly property bool horizontal: control.orientation === Qt.Horizontal

    implicitWidth: horizontal ? 200 : 8
    implicitHeight: horizontal ? 8 : 200
    x: control.leftPadding
    y: control.topPadding
    width: control.availableWidth
    height: control.availableHeight
    radius: Math.min(width, height) / 2
    color: control.enabled ? "#ECEEF2" : "#E1E2E6"

    Rectangle {
        visible: control.enabled
        y: horizontal ? 0 : parent.height - height
        width: horizontal ? control.position * parent.width : parent.width
        height: horizontal ? parent.height : control.position * parent.height
        radius: parent.radius
        color: fillColor
    }
}
