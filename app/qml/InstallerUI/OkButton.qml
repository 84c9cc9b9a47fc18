import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2 as Quick
import RavelinUI 2.1

// The button that closes a result page and shows the list of installations again.
Button {
    objectName: "ok"
    Layout.alignment: Qt.AlignHCenter
    Layout.preferredWidth: 150
    text: "OK"
    // The button sits directly in its page, which is what the stack holds.
    onClicked: parent.Quick.StackView.view.parent.resetToIllustrators()
}
