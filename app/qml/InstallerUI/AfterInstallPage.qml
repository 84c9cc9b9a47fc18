import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2 as Quick
import RavelinUI 2.1

// The result of an installation that succeeded.
ColumnLayout {
    id: page

    spacing: 16

    Component.onCompleted: Qt.callLater(function() { ok.forceActiveFocus() })

    Title {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 32
        text: "Plugins installation updated"
        color: "white"
    }

    Label {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 500
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: "<p>Velumo Installer has successfully configured the plugins for Adobe Illustrators you selected.<br/><br/>Now you can run Illustrator and use the plugin from the menu:<br/><b>Objects → Ravelin → Velumo...</b></p>"
    }

    OkButton {
        id: ok
    }

    Item {
        Layout.fillHeight: true
    }
}
