import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2

// The label window's first page in stock controls, one for one: a title and four tab buttons, three
// headings, two size lines, two diameter fields with their captions and units, the alignment choice,
// a hidden error line, three status lines, a hidden banner and two buttons.
Rectangle {
    width: 600
    height: 430
    color: "#303038"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 16

            Label {
                Layout.fillWidth: true
                text: "VELUMO MAKER"
                color: "white"
            }

            Repeater {
                model: ["label", "about", "settings", "help"]

                ToolButton {
                    text: modelData
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            columns: 2
            columnSpacing: 16
            rowSpacing: 32

            Label {
                text: "Artwork Dimensions"
                font.bold: true
            }

            ColumnLayout {
                Repeater {
                    model: ["Width", "Height"]

                    RowLayout {
                        Label {
                            Layout.fillWidth: true
                            text: modelData
                        }
                        Label {
                            text: "100"
                        }
                        Label {
                            text: " pt"
                        }
                    }
                }
            }

            Label {
                text: "Label Parameters"
                font.bold: true
            }

            ColumnLayout {
                Repeater {
                    model: ["Top diameter", "Bottom diameter"]

                    RowLayout {
                        Label {
                            Layout.fillWidth: true
                            text: modelData
                        }
                        TextField {
                            text: "0"
                        }
                        Label {
                            text: "pt"
                        }
                    }
                }

                RowLayout {
                    Label {
                        Layout.fillWidth: true
                        text: "Fit label width to"
                    }
                    ComboBox {
                        model: ["Cone Top", "Cone Center", "Cone Bottom"]
                    }
                }
            }

            Label {
                text: "Status"
                font.bold: true
            }

            ColumnLayout {
                Label {
                    visible: false
                    text: "Error"
                }

                Repeater {
                    model: ["Label type", "Overlapping label", "Label width to fully wrap the cone"]

                    RowLayout {
                        Label {
                            Layout.fillWidth: true
                            text: modelData
                        }
                        Label {
                            text: "0"
                        }
                        Label {
                            text: " pt"
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16

            Label {
                Layout.fillWidth: true
                visible: false
                text: "FREE UPDATE AVAILABLE"
            }
            Button {
                text: "Cancel"
            }
            Button {
                text: "Commit"
            }
        }
    }
}
