import QtQuick 2.9
import QtTest 1.2

// The check boxes of every generation: the mirrored bool both ways, their looks of the check states,
// and text from outside the program shown as plain text.
Item {
    id: root
    width: 400
    height: 200

    QtObject {
        id: store
        property var on: false
        property int writes: 0
        onOnChanged: ++writes
    }

    Component {
        id: referenceText
        Text {}
    }

    TestCase {
        name: "CheckBox"
        when: windowShown

        function create(version, type, properties) {
            return Qt.createQmlObject("import QtQuick 2.9\nimport RavelinUI " + version + "\n" + type + " { "
                                      + properties + " }", root)
        }

        function init() {
            store.on = false
            store.writes = 0
        }

        function boxes() {
            return [
                { tag: "1.0 CheckBox", version: "1.0", type: "CheckBox" },
                { tag: "2.0 CheckBox", version: "2.0", type: "CheckBox" },
                { tag: "2.1 CheckBox", version: "2.1", type: "CheckBox" },
                { tag: "2.0 ClassicCheckBox", version: "2.0", type: "ClassicCheckBox" },
                { tag: "2.1 ClassicCheckBox", version: "2.1", type: "ClassicCheckBox" }
            ]
        }

        function test_followsAndWritesBack_data() {
            return boxes()
        }

        function test_followsAndWritesBack(data) {
            var box = create(data.version, data.type, "width: 200; height: 20")
            box.syncSource = store
            box.syncProperty = "on"
            compare(box.syncValue, false)

            store.on = true
            compare(box.checked, true)
            compare(box.syncValue, true)

            mouseClick(box)
            compare(box.checked, false)
            compare(store.on, false)
            compare(store.writes, 2)

            box.toggle()
            compare(store.on, true)
            box.destroy()
        }

        function test_unsyncedTouchesNothing_data() {
            return boxes()
        }

        function test_unsyncedTouchesNothing(data) {
            var box = create(data.version, data.type, "width: 200; height: 20")
            box.syncSource = store
            compare(box.syncValue, undefined)
            box.toggle()
            compare(box.checked, true)
            compare(store.writes, 0)
            store.on = true
            box.toggle()
            compare(box.checked, false)
            compare(store.on, true)
            box.destroy()
        }

        function test_switchKnob_data() {
            return [
                { tag: "2.0 unchecked", version: "2.0", state: Qt.Unchecked, knobX: 2, bar: 0 },
                { tag: "2.0 partially", version: "2.0", state: Qt.PartiallyChecked, knobX: 6, bar: 1 },
                { tag: "2.1 checked", version: "2.1", state: Qt.Checked, knobX: 10, bar: 0 },
                { tag: "2.1 partially", version: "2.1", state: Qt.PartiallyChecked, knobX: 6, bar: 1 }
            ]
        }

        function test_switchKnob(data) {
            var box = create(data.version, "CheckBox", "tristate: true; width: 200; height: 20")
            box.checkState = data.state
            var knob = box.indicator.children[0]
            var bar = knob.children[0]
            tryCompare(knob, "x", data.knobX)
            tryCompare(bar, "opacity", data.bar)
            compare(bar.color, box.indicator.color)
            verify(box.indicator.x >= box.contentItem.contentWidth + box.spacing)
            box.destroy()
        }

        function test_boxImage_data() {
            return [
                { tag: "checked", state: Qt.Checked, enabled: true, image: "checkbox-checked.png" },
                { tag: "partially", state: Qt.PartiallyChecked, enabled: true, image: "checkbox-indeterminate.png" },
                { tag: "disabled", state: Qt.Unchecked, enabled: false, image: "checkbox-unchecked-disabled.png" }
            ]
        }

        function test_boxImage(data) {
            var box = create("1.0", "CheckBox", "tristate: true")
            box.checkState = data.state
            box.enabled = data.enabled
            verify(String(box.indicator.source).endsWith("/1.0/resources/" + data.image), box.indicator.source)
            compare(box.indicator.status, Image.Ready)
            box.destroy()
        }

        // A name with markup, as a folder name on disk may be, must show as written.
        function test_plainTextShowsMarkup_data() {
            return [
                { tag: "1.0", version: "1.0" },
                { tag: "2.0", version: "2.0" },
                { tag: "2.1", version: "2.1" }
            ]
        }

        function test_plainTextShowsMarkup(data) {
            var markup = "<b>x</b><img src=\"missing.png\" width=\"300\">"
            var plain = create(data.version, "CheckBox", "textFormat: Text.PlainText")
            var rich = create(data.version, "CheckBox", "")
            plain.text = markup
            // Markup shows by default: the rich box asks for the image, the plain one does not.
            ignoreWarning(new RegExp("Cannot open: .*missing\\.png"))
            rich.text = markup
            var literal = referenceText.createObject(root, { text: markup, textFormat: Text.PlainText,
                                                             font: plain.contentItem.font })
            compare(plain.contentItem.contentWidth, literal.contentWidth)
            verify(rich.contentItem.contentWidth !== literal.contentWidth)
            literal.destroy()
            plain.destroy()
            rich.destroy()
        }
    }
}
