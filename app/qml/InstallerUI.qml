import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2 as Quick
import RavelinUI 2.1

// The installer window: the host installations found, a confirmation, then the result, as a stack
// of pages that cross-fade. The application's controller is the context property `app`.
Rectangle {
    id: root

    // Shows the list again, built anew, so it reflects what an installation changed.
    function resetToIllustrators() {
        stack.clear()
        stack.push(Qt.resolvedUrl("InstallerUI/IllustratorsSelector.qml"), {}, Quick.StackView.Immediate)
    }

    width: 800
    height: 500
    color: "#303038"

    Component.onCompleted: {
        app.window.resize(width, height)
        app.pluginsInstaller.findIllustrators()
    }

    Quick.StackView {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        anchors.margins: 24
        clip: true
        initialItem: Qt.resolvedUrl("InstallerUI/IllustratorsSelector.qml")

        pushEnter: FadeIn {}
        pushExit: FadeOut {}
        popEnter: FadeIn {}
        popExit: FadeOut {}
        replaceEnter: FadeIn {}
        replaceExit: FadeOut {}
    }

    component FadeIn: Transition {
        PropertyAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: 200
        }
    }

    component FadeOut: Transition {
        PropertyAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: 200
        }
    }
}
