import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2 as Quick
import RavelinUI 2.1

// The result of an installation that failed: the installer's own account of what went wrong, shown
// as plain text.
ColumnLayout {
    id: page

    spacing: 16

    Component.onCompleted: Qt.callLater(function() { ok.forceActiveFocus() })

    Title {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 32
        text: "Installation failed"
        color: "white"
    }

    Label {
        objectName: "errorTitle"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 550
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: "white"
        font.bold: true
        text: app.pluginsInstaller.errorTitle
    }

    Label {
        objectName: "errorDescription"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 550
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: app.pluginsInstaller.errorDescription
    }

    OkButton {
        id: ok
    }

    Item {
        Layout.fillHeight: true
    }
}
