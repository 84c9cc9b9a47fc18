import QtQuick 2.9
import QtTest 1.2

// The NumericField of every generation: the number shown for the mirrored value, the accepted number
// written back (scaled), and stepping by key and wheel.
Item {
    id: root
    width: 400
    height: 200

    QtObject {
        id: source
        property var value
    }

    TestCase {
        name: "NumericField"
        when: windowShown

        property var fields: []
        readonly property var versions: ["1.0", "2.0", "2.1"]

        // A synced field at version with properties, holding the active focus.
        function createField(version, stored, properties) {
            source.value = stored
            var field = Qt.createQmlObject("import RavelinUI " + version
                                           + "\nNumericField { width: 200; syncSource: source; syncProperty: \"value\" }",
                                           root)
            for (var name in properties)
                field[name] = properties[name]
            fields.push(field)
            field.forceActiveFocus()
            return field
        }

        function cleanup() {
            for (var i = 0; i < fields.length; ++i)
                fields[i].destroy()
            fields = []
        }

        // rows for every generation, with version added; expected values by generation where given.
        function everyGeneration(rows) {
            var all = []
            for (var v = 0; v < versions.length; ++v) {
                for (var r = 0; r < rows.length; ++r) {
                    var row = Object.assign({}, rows[r])
                    row.tag = versions[v] + " " + row.tag
                    row.version = versions[v]
                    for (var key in row) {
                        if (row[key] !== null && typeof row[key] === "object" && versions[v] in row[key])
                            row[key] = row[key][versions[v]]
                    }
                    all.push(row)
                }
            }
            return all
        }

        function test_showsTheSource_data() {
            return everyGeneration([
                { tag: "rounded", stored: 12.3456, properties: { precision: 3 }, shown: "12.346" },
                { tag: "scaled", stored: 10, properties: { precision: 3, syncValueScale: 2.8346 },
                  shown: "28.346" },
                { tag: "above the range unclamped", stored: 20000, properties: { precision: 3, to: 10000 },
                  shown: "20000.000" },
                { tag: "unformatted", stored: 1.23456, properties: { precision: -1 }, shown: "1.23456" },
                { tag: "no number", stored: "abc", properties: {}, shown: "" },
                { tag: "empty", stored: "", properties: {}, shown: { "1.0": "0.0", "2.0": "0.0", "2.1": "" } }
            ])
        }

        function test_showsTheSource(data) {
            var field = createField(data.version, data.stored, data.properties)
            compare(field.text, data.shown)
            compare(field.acceptedText, data.shown)
            compare(source.value, data.stored)
        }

        // What is shown and what is stored after typing text and pressing Enter; a stored value of
        // null means that nothing is written.
        function test_accept_data() {
            return everyGeneration([
                { tag: "decimal comma", typed: "7,5", properties: { precision: 3 },
                  shown: { "1.0": "1.000", "2.0": "7.500", "2.1": "7.500" },
                  stored: { "1.0": null, "2.0": 7.5, "2.1": 7.5 } },
                { tag: "below the range", typed: "-5", properties: { precision: 3, from: 0, to: 10000 },
                  shown: "0.000", stored: 0 },
                { tag: "letters", typed: "12abc", properties: { precision: 3 }, shown: "1.000", stored: null },
                { tag: "blanks and exponent", typed: " 1e3 ", properties: { precision: 0 }, shown: "1000",
                  stored: 1000 },
                { tag: "scaled", typed: "10", properties: { precision: 3, syncValueScale: 2.5 },
                  shown: "10.000", stored: 4 },
                { tag: "scale 0 writes nothing", typed: "10", properties: { precision: 1, syncValueScale: 0 },
                  shown: "10.0", stored: null },
                { tag: "infinite scale writes nothing", typed: "10",
                  properties: { precision: 1, syncValueScale: Infinity }, shown: "10.0", stored: null },
                { tag: "no number as scale writes nothing", typed: "10",
                  properties: { precision: 1, syncValueScale: NaN }, shown: "10.0", stored: null },
                { tag: "result too large writes nothing", typed: "1e308",
                  properties: { precision: -1, syncValueScale: 1e-10 },
                  shown: { "1.0": "1e308", "2.0": "1e+308", "2.1": "1e+308" }, stored: null },
                { tag: "negative precision", typed: "1.2345", properties: { precision: -2 }, shown: "1.2345",
                  stored: 1.2345 },
                { tag: "precision above 100", typed: "0.5", properties: { precision: 150 },
                  shown: "0.5" + "0".repeat(99), stored: 0.5 }
            ])
        }

        function test_accept(data) {
            var field = createField(data.version, 1, data.properties)
            var before = source.value
            field.text = data.typed
            keyClick(Qt.Key_Return)
            compare(field.text, data.shown)
            compare(source.value, data.stored === null ? before : data.stored)
        }

        function test_leavingWithLettersRestores() {
            var field = createField("2.1", 12.5, { precision: 3 })
            var other = createField("2.1", 12.5, { y: 50 })
            field.forceActiveFocus()
            field.text = "abc"
            other.forceActiveFocus()
            compare(field.text, "12.500")
            compare(source.value, 12.5)
        }

        // Keys step from the text (or the accepted text when the text is no number), as a number, within
        // [from, to], and write the result back.
        function test_keysStep_data() {
            return everyGeneration([
                { tag: "by the last decimal", stored: 1, properties: { precision: 2 }, key: Qt.Key_Up,
                  shown: "1.01" },
                { tag: "by one without decimals", stored: 5, properties: { precision: 0 }, key: Qt.Key_Up,
                  shown: "6" },
                { tag: "by the step", stored: 1, properties: { precision: 2, step: 0.1 }, key: Qt.Key_Down,
                  shown: "0.90" },
                { tag: "within the range", stored: 9.95, properties: { precision: 2, step: 0.1, to: 10 },
                  key: Qt.Key_Up, shown: "10.00" },
                { tag: "from typed text", stored: 1, typed: "3", properties: { precision: 1 }, key: Qt.Key_Up,
                  shown: "3.1" },
                { tag: "from accepted text", stored: 1, typed: "x", properties: { precision: 1 },
                  key: Qt.Key_Down, shown: "0.9" },
                { tag: "unformatted", stored: 5, properties: { precision: -2 }, key: Qt.Key_Up,
                  shown: { "1.0": "105", "2.0": "105", "2.1": "6" } }
            ])
        }

        function test_keysStep(data) {
            var field = createField(data.version, data.stored, data.properties)
            if (data.typed !== undefined)
                field.text = data.typed
            keyClick(data.key)
            compare(field.text, data.shown)
            compare(field.acceptedText, data.shown)
            compare(source.value, Number(data.shown))
        }

        function test_wheelStepsOnlyWithFocus_data() {
            return everyGeneration([{ tag: "wheel" }])
        }

        function test_wheelStepsOnlyWithFocus(data) {
            var field = createField(data.version, 1, { precision: 1 })
            var other = createField(data.version, 1, { y: 50 })
            mouseWheel(field, 10, 10, 0, 120)
            compare(field.text, "1.0")
            compare(source.value, 1)

            mouseClick(field, 10, 10)
            verify(field.activeFocus)
            mouseWheel(field, 10, 10, 0, 120)
            compare(field.text, "1.1")
            mouseWheel(field, 10, 10, 0, -240)
            compare(field.text, "1.0")
            compare(source.value, 1)
        }
    }
}
