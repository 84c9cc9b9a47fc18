import QtQuick 2.9

// The motion of an indeterminate progress bar's indicator: 500 ms runs of xOffset towards the next
// of three stops, chained while the bar stays indeterminate; once the indicator has left the track,
// it comes back in from the left after a 300 ms pause.
QtObject {
    id: motion

    // Whether the bar is indeterminate.
    property bool active
    property real contentWidth
    readonly property real indicatorWidth: contentWidth * 0.35
    // Where the indicator starts, relative to the content.
    property real xOffset: -indicatorWidth

    property NumberAnimation __run: NumberAnimation {
        target: motion
        property: "xOffset"
        duration: 500
        onStopped: motion.__runEnded()
    }

    property Timer __comeBack: Timer {
        interval: 300
        onTriggered: {
            motion.xOffset = -motion.indicatorWidth
            motion.__start()
        }
    }

    function __nextStop() {
        if (xOffset < 0)
            return contentWidth / 3
        if (xOffset < 2 * contentWidth / 3)
            return 2 * contentWidth / 3 + indicatorWidth
        return contentWidth + indicatorWidth
    }

    function __start() {
        __run.to = __nextStop()
        __run.start()
    }

    function __runEnded() {
        if (!active)
            return
        if (xOffset < contentWidth)
            Qt.callLater(__start)
        else
            __comeBack.start()
    }

    onActiveChanged: {
        if (!active)
            __comeBack.stop()
        __start()
    }

    // A bar that is indeterminate from the start moves too.
    Component.onCompleted: {
        if (active)
            Qt.callLater(__start)
    }
}
