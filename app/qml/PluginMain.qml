import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2 as Quick
import RavelinUI 2.1
import RavelinUI.Composite 2.1

// The label parameters page: the artwork's size, the cone's diameters and alignment, the plug-in's
// verdict, and the buttons that end the run. Lengths come in points and are shown in the document's
// unit through app.unitScale; the diameter fields write points back.
Item {
    id: page

    readonly property bool failed: app.error !== ""

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 16
            rowSpacing: 32

            Heading {
                text: "Artwork Dimensions"
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 16

                ValueLine {
                    title: "Width"
                    value: "%1".arg(app.labelWidth * app.unitScale)
                    objectName: "labelWidth"
                }

                ValueLine {
                    title: "Height"
                    value: "%1".arg(app.labelHeight * app.unitScale)
                    objectName: "labelHeight"
                }
            }

            Heading {
                text: "Label Parameters"
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 16

                LabelNumericField {
                    objectName: "diameterTop"
                    Layout.fillWidth: true
                    title: "Top diameter"
                    units: app.unitName
                    syncSource: app
                    syncProperty: "diameterTop"
                    syncValueScale: app.unitScale
                    from: 0
                    to: 10000
                    precision: 3
                    step: 0.1
                }

                LabelNumericField {
                    objectName: "diameterBottom"
                    Layout.fillWidth: true
                    title: "Bottom diameter"
                    units: app.unitName
                    syncSource: app
                    syncProperty: "diameterBottom"
                    syncValueScale: app.unitScale
                    from: 0
                    to: 10000
                    precision: 3
                    step: 0.1
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 16

                    Label {
                        Layout.fillWidth: true
                        text: "Fit label width to"
                    }

                    ComboBox {
                        objectName: "alignment"
                        Layout.preferredWidth: 150
                        syncSource: app
                        syncProperty: "alignment"
                        model: ["Cone Top", "Cone Center", "Cone Bottom"]
                    }
                }
            }

            Heading {
                objectName: "statusHeading"
                text: page.failed ? "Error" : "Status"
                color: page.failed ? "#ed1d24" : "white"
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 16

                // The text comes from the plug-in or the pipe, so it is shown as it is, never as markup.
                Label {
                    objectName: "error"
                    visible: page.failed
                    Layout.fillWidth: true
                    text: app.error
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: "#ed1d24"
                }

                ValueLine {
                    objectName: "labelType"
                    visible: !page.failed
                    title: "Label type"
                    value: app.flat ? "Cylindrical" : "Conical"
                    inUnits: false
                }

                ValueLine {
                    objectName: "overlaps"
                    visible: !page.failed
                    title: "Overlapping label"
                    value: app.overlaps ? "YES" : "NO"
                    inUnits: false
                }

                ValueLine {
                    objectName: "circumference"
                    visible: !page.failed
                    title: "Label width to fully wrap the cone"
                    value: "%1".arg(app.circumference * app.unitScale)
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Banner {
                Layout.fillWidth: true
                Layout.preferredHeight: 32
            }

            Button {
                objectName: "cancel"
                text: "Cancel"
                onClicked: app.quit()
            }

            // A cone the plug-in refused leaves the mesh at its last accepted shape, which is not what
            // the window shows, so it cannot be committed.
            Button {
                objectName: "commit"
                Layout.preferredWidth: 100
                text: "Commit"
                enabled: !page.failed
                onClicked: {
                    if (app.commit())
                        app.quit()
                }
            }
        }
    }

    component Heading: Label {
        Layout.preferredWidth: 200
        Layout.alignment: Qt.AlignTop | Qt.AlignLeft
        font.bold: true
        color: "white"
    }

    // A caption and its value; a length is right-aligned in a fixed width and followed by the unit.
    // The unit gives way first: where the line is too short for all of it, it ends in an ellipsis
    // and the caption stays whole.
    component ValueLine: RowLayout {
        property alias title: caption.text
        property alias value: shown.text
        property bool inUnits: true

        Layout.fillWidth: true
        spacing: 0

        Label {
            id: caption
            Layout.fillWidth: true
            Layout.minimumWidth: implicitWidth
        }

        Label {
            id: shown
            objectName: "value"
            Layout.preferredWidth: inUnits ? 50 : -1
            horizontalAlignment: Text.AlignRight
            color: "white"
        }

        // The unit's name comes from the plug-in, so it is shown as it is, never as markup.
        Label {
            objectName: "unit"
            visible: inUnits
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
            text: " " + app.unitName
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
    }
}
