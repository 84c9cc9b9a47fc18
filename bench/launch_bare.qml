import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2

// The baseline form of the launch benchmark: as many controls as the label window, laid out alike,
// with nothing behind them.
Rectangle {
    width: 600
    height: 430
    color: "#303038"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            color: "#1F1E24"

            RowLayout {
                anchors.fill: parent
                anchors.margins: 16
                Label { text: "VELUMO MAKER"; Layout.fillWidth: true }
                Repeater {
                    model: 4
                    Rectangle { width: 24; height: 24; radius: 12; color: "#8C8E8D" }
                }
            }
        }

        GridLayout {
            Layout.margins: 16
            Layout.fillWidth: true
            columns: 4
            columnSpacing: 16
            rowSpacing: 16

            Label { text: "Artwork Dimensions"; font.bold: true }
            Label { text: "Width" }
            Label { text: "100" }
            Label { text: "mm" }
            Item { width: 1 }
            Label { text: "Height" }
            Label { text: "50" }
            Label { text: "mm" }
            Label { text: "Label Parameters"; font.bold: true }
            Label { text: "Top diameter" }
            TextField { text: "38.197"; Layout.preferredWidth: 100 }
            Label { text: "mm" }
            Item { width: 1 }
            Label { text: "Bottom diameter" }
            TextField { text: "31.831"; Layout.preferredWidth: 100 }
            Label { text: "mm" }
            Item { width: 1 }
            Label { text: "Fit label width to" }
            ComboBox { model: ["Cone Top", "Cone Center", "Cone Bottom"]; Layout.preferredWidth: 150 }
            Item { width: 1 }
            Label { text: "Status"; font.bold: true }
            Label { text: "Label type" }
            Label { text: "Conical" }
            Item { width: 1 }
            Item { width: 1 }
            Label { text: "Overlapping label" }
            Label { text: "NO" }
            Item { width: 1 }
            Item { width: 1 }
            Label { text: "Label width to fully wrap the cone" }
            Label { text: "120" }
            Label { text: "mm" }
        }

        Item { Layout.fillHeight: true }

        RowLayout {
            Layout.margins: 16
            Label { text: ""; Layout.fillWidth: true }
            Button { text: "Cancel" }
            Button { text: "Commit" }
        }
    }
}
