import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2 as Quick
import RavelinUI 2.1

// The confirmation before the privileged run that updates the installation.
ColumnLayout {
    id: page

    spacing: 16

    Component.onCompleted: Qt.callLater(function() { proceed.forceActiveFocus() })

    Title {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 32
        text: "Before we start"
        color: "white"
    }

    Label {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 550
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: "<p>Velumo Installer is about to install Adobe Illustrator plugins.</p><br/><p>You may be prompted to give administrative privileges to Velumo Installer to perform this operation. Please do so as otherwise the plugins will not be installed.</p>"
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 16

        // Returns once the privileged run has ended.
        Button {
            id: proceed
            objectName: "continue"
            Layout.preferredWidth: 150
            text: "Continue"
            onClicked: {
                var next = app.pluginsInstaller.install() ? "AfterInstallPage.qml" : "ErrorInstallPage.qml"
                page.Quick.StackView.view.push(Qt.resolvedUrl(next))
            }
        }

        Button {
            objectName: "cancel"
            Layout.preferredWidth: 75
            text: "Cancel"
            onClicked: page.Quick.StackView.view.pop()
        }
    }

    Item {
        Layout.fillHeight: true
    }
}
