import QtQuick 2.9
import QtTest 1.2

// The colour wells of both generations: the colour dialog, the mirrored colour both ways, and
// LabelColorWell passing all of it through.
Item {
    id: root
    width: 400
    height: 200

    QtObject {
        id: store
        property color color: "#ff0000"
        property int writes: 0
        onColorChanged: ++writes
    }

    TestCase {
        name: "ColorWell"
        when: windowShown

        function init() {
            store.color = "#ff0000"
            store.writes = 0
        }

        function test_dialog_data() {
            var rows = []
            var wells = [
                { name: "1.0 ColorWell", module: "RavelinUI 1.0", type: "ColorWell" },
                { name: "2.0 ColorWell", module: "RavelinUI 2.0", type: "ColorWell" },
                { name: "1.0 LabelColorWell", module: "RavelinUI.Composite 1.0", type: "LabelColorWell" },
                { name: "2.0 LabelColorWell", module: "RavelinUI.Composite 2.0", type: "LabelColorWell" }
            ]
            for (var i = 0; i < wells.length; ++i) {
                rows.push({ tag: wells[i].name + " accepted", module: wells[i].module, type: wells[i].type,
                            accept: true, shown: "#123456", stored: "#123456", writes: 1 })
                rows.push({ tag: wells[i].name + " cancelled", module: wells[i].module, type: wells[i].type,
                            accept: false, shown: "#ff0000", stored: "#ff0000", writes: 0 })
            }
            return rows
        }

        function test_dialog(data) {
            var control = Qt.createQmlObject("import " + data.module + "\n" + data.type
                                             + " { width: 300; syncProperty: \"color\" }", root)
            control.syncSource = store
            compare(String(control.color), "#ff0000")
            compare(String(control.syncValue), "#ff0000")
            var accepted = 0
            control.accepted.connect(function() { ++accepted })

            var well = data.type === "ColorWell" ? control : control.colorWell
            harness.answerNext({ accept: data.accept, color: "#123456" })
            mouseClick(well)
            compare(harness.lastModal.type, "color")
            compare(String(harness.lastModal.color), "#ff0000")
            compare(String(control.color), data.shown)
            compare(String(store.color), data.stored)
            compare(store.writes, data.writes)
            compare(accepted, data.writes)
            control.destroy()
        }

        function test_followsTheStore_data() {
            return [
                { tag: "1.0", version: "1.0" },
                { tag: "2.0", version: "2.0" }
            ]
        }

        function test_followsTheStore(data) {
            var well = Qt.createQmlObject("import RavelinUI " + data.version + "\nColorWell {}", root)
            well.syncSource = store
            well.syncProperty = "color"
            store.color = "#00ff00"
            compare(String(well.color), "#00ff00")
            compare(String(well.background.color), "#00ff00")
            compare(store.writes, 1)
            well.enabled = false
            verify(String(well.background.color) !== "#00ff00")
            well.destroy()
        }
    }
}
