import QtQuick 2.9

// The content of the progress bars: the indicator, `position` of the width long from the left when
// determinate, a moving piece (see IndeterminateMotion) when indeterminate.
Item {
    // The progress bar this content belongs to.
    property Item control
    property color indicatorColor
    property real indicatorRadius
    readonly property alias indicator: indicator
    readonly property alias motion: motion

    implicitWidth: 116
    implicitHeight: control.height

    Rectangle {
        id: indicator
        x: control.indeterminate ? motion.xOffset : 0
        width: control.indeterminate ? motion.indicatorWidth : control.position * parent.width
        height: parent.height
        radius: indicatorRadius
        color: indicatorColor
    }

    IndeterminateMotion {
        id: motion
        active: control.indeterminate
        contentWidth: parent.width
    }
}
