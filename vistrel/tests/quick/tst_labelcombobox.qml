import QtQuick 2.9
import QtTest 1.2

// LabelComboBox of both generations: the caption over the box and the combo box's index, sync and
// signals passed through.
Item {
    id: root
    width: 400
    height: 200

    QtObject {
        id: store
        property var alignment: 1
    }

    TestCase {
        name: "LabelComboBox"
        when: windowShown

        function test_passesTheComboBoxThrough_data() {
            return [
                { tag: "1.0", version: "1.0" },
                { tag: "2.0", version: "2.0" }
            ]
        }

        function test_passesTheComboBoxThrough(data) {
            store.alignment = 1
            var control = Qt.createQmlObject("import RavelinUI.Composite " + data.version + "\nLabelComboBox {"
                                             + " width: 200; title: \"Fit label width to\";"
                                             + " model: [\"Cone Top\", \"Cone Center\", \"Cone Bottom\"] }", root)
            var activated = []
            control.activated.connect(function(index) { activated.push(index) })
            control.syncProperty = "alignment"
            control.syncSource = store
            compare(control.currentIndex, 1)
            compare(control.currentText, "Cone Center")
            compare(control.syncValue, 1)
            compare(control.label.text, "Fit label width to")
            compare(control.comboBox.y, control.label.height + control.spacing)
            compare(control.comboBox.width, 200)
            compare(control.implicitHeight, control.comboBox.y + control.comboBox.height)

            // The box writes back only once its new model has settled, a turn of the event loop later.
            wait(0)
            control.comboBox.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(store.alignment, 2)
            compare(activated, [2])
            control.destroy()
        }
    }
}
