import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import RavelinUI 1.0
import "." as Internal

// A square progress bar in the 1.0 look.
T.ProgressBar {
    id: control

    implicitWidth: Math.max(background.implicitWidth, contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Theme.gProgressBarHeight

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: Theme.gProgressBarHeight
        color: control.enabled ? Theme.gProgressBarBackgroundEnabled : Theme.gProgressBarBackgroundDisabled
    }

    contentItem: Internal.ProgressContent {
        control: control
        indicatorColor: control.enabled ? Theme.gProgressBarActiveColor : Theme.gProgressBarBackgroundDisabled
        indicatorRadius: 0
        clip: true
    }
}
