import QtQuick 2.9
import QtTest 1.2

// The TextField of every generation: following the mirrored property, writing it back, the accept
// step and the focus rules, which the TextArea shares.
Item {
    id: root
    width: 400
    height: 200

    QtObject {
        id: source
        property var value
    }

    TestCase {
        name: "TextField"
        when: windowShown

        property var fields: []

        // A field of type at version inside root, with properties set after creation.
        function createField(version, type, properties) {
            var field = Qt.createQmlObject("import RavelinUI " + version + "\n" + type + " { width: 200 }", root)
            for (var name in properties)
                field[name] = properties[name]
            fields.push(field)
            return field
        }

        function syncedField(data, stored) {
            source.value = stored
            var properties = { syncSource: source, syncProperty: "value" }
            if (data.validator !== undefined)
                properties.acceptValidator = data.validator
            var field = createField(data.version, "TextField", properties)
            field.forceActiveFocus()
            return field
        }

        function cleanup() {
            for (var i = 0; i < fields.length; ++i)
                fields[i].destroy()
            fields = []
        }

        function identity(text) {
            return text
        }

        function upperCaseOnly(text) {
            return /^[A-Z]+$/.test(text) ? text : ""
        }

        function test_followsTheSource_data() {
            return [
                { tag: "2.1", version: "2.1", accepted: "abc" },
                { tag: "2.0", version: "2.0", accepted: "abc" },
                { tag: "1.0 without validator", version: "1.0", accepted: "" },
                { tag: "1.0 with validator", version: "1.0", validator: identity, accepted: "abc" }
            ]
        }

        function test_followsTheSource(data) {
            var field = syncedField(data, "abc")
            compare(field.text, "abc")
            compare(field.syncValue, "abc")
            compare(field.acceptedText, data.accepted)
            source.value = "xyz"
            compare(field.text, "xyz")
            compare(source.value, "xyz")
        }

        // A mirrored value that goes missing is not written back as empty text.
        function test_missingValueWritesNothing_data() {
            return [
                { tag: "2.1", version: "2.1" },
                { tag: "2.0", version: "2.0" },
                { tag: "1.0", version: "1.0" }
            ]
        }

        function test_missingValueWritesNothing(data) {
            syncedField(data, "abc")
            source.value = undefined
            compare(source.value, undefined)
        }

        // Typing writes back only without a validator; Enter writes the accepted text. The 1.0 field
        // takes the mirrored value as its accepted text only when it has a validator.
        function test_writesBack_data() {
            return [
                { tag: "2.1 default validator", version: "2.1", typed: "abc", accepted: "abcd" },
                { tag: "2.1 validator switched off", version: "2.1", validator: null, typed: "abcd",
                  accepted: "abcd" },
                { tag: "2.0", version: "2.0", typed: "abcd", accepted: "abcd" },
                { tag: "2.0 with validator", version: "2.0", validator: identity, typed: "abc",
                  accepted: "abcd" },
                { tag: "1.0", version: "1.0", typed: "abcd", accepted: "" },
                { tag: "1.0 with validator", version: "1.0", validator: identity, typed: "abc",
                  accepted: "abcd" }
            ]
        }

        function test_writesBack(data) {
            var field = syncedField(data, "abc")
            field.cursorPosition = field.length
            keyClick(Qt.Key_D)
            compare(field.text, "abcd")
            compare(source.value, data.typed)
            keyClick(Qt.Key_Return)
            compare(source.value, "abcd")
            compare(field.acceptedText, data.accepted)
        }

        // Refused or empty text gives way to the last accepted text, and nothing is written.
        function test_refusedTextIsRestored_data() {
            return [
                { tag: "2.1 emptied", version: "2.1", typed: "" },
                { tag: "2.1 refused", version: "2.1", validator: upperCaseOnly, typed: "Abc" },
                { tag: "2.0 refused", version: "2.0", validator: upperCaseOnly, typed: "Abc" },
                { tag: "1.0 refused", version: "1.0", validator: upperCaseOnly, typed: "Abc" }
            ]
        }

        function test_refusedTextIsRestored(data) {
            var field = syncedField(data, "ABC")
            field.text = data.typed
            keyClick(Qt.Key_Return)
            compare(field.text, "ABC")
            compare(source.value, "ABC")
        }

        // The 2.1 field compares with !== before writing back, the others with !=, so 0 and "" or
        // "0.0" count as the same value there.
        function test_comparesOnWriteBack_data() {
            return [
                { tag: "2.1 text", version: "2.1", validator: null, typed: "", written: "" },
                { tag: "2.0 text", version: "2.0", typed: "", written: 0 },
                { tag: "1.0 text", version: "1.0", typed: "", written: 0 },
                { tag: "2.1 accepted text", version: "2.1", typed: "0.0", written: "0.0" },
                { tag: "2.0 accepted text", version: "2.0", validator: identity, typed: "0.0", written: 0 },
                { tag: "1.0 accepted text", version: "1.0", validator: identity, typed: "0.0", written: 0 }
            ]
        }

        function test_comparesOnWriteBack(data) {
            var field = syncedField(data, 0)
            field.text = data.typed
            keyClick(Qt.Key_Return)
            verify(source.value === data.written, "stored " + JSON.stringify(source.value))
        }

        function test_focusRules_data() {
            return [
                { tag: "2.1 Tab", version: "2.1", type: "TextField", key: Qt.Key_Tab },
                { tag: "2.1 Backtab", version: "2.1", type: "TextField", key: Qt.Key_Backtab },
                { tag: "2.0 Tab", version: "2.0", type: "TextField", key: Qt.Key_Tab },
                { tag: "1.0 Backtab", version: "1.0", type: "TextField", key: Qt.Key_Backtab },
                { tag: "2.1 TextArea", version: "2.1", type: "TextArea", key: Qt.Key_Tab },
                { tag: "2.0 TextArea", version: "2.0", type: "TextArea", key: Qt.Key_Backtab },
                { tag: "1.0 TextArea", version: "1.0", type: "TextArea", key: Qt.Key_Tab }
            ]
        }

        // Tab and Backtab select the whole text once the focus has moved; a click does not. Leaving an
        // input clears its selection, and leaving a field accepts it.
        function test_focusRules(data) {
            var first = createField(data.version, "TextField", { text: "first" })
            var second = createField(data.version, data.type, { text: "second", y: 50 })
            var accepted = createSpy(first, "accepted")
            first.forceActiveFocus()
            first.selectAll()
            keyClick(data.key)
            verify(second.activeFocus)
            tryCompare(second, "selectedText", "second")
            compare(first.selectedText, "")
            compare(accepted.count, 1)

            mouseClick(first, 5, 5)
            verify(first.activeFocus)
            wait(0)
            compare(first.selectedText, "")
            compare(second.selectedText, "")
            compare(accepted.count, 1)
        }

        function createSpy(target, signalName) {
            var spy = Qt.createQmlObject("import QtTest 1.2\nSignalSpy {}", root)
            spy.target = target
            spy.signalName = signalName
            fields.push(spy)
            return spy
        }

        function test_leavingAcceptsAndWritesBack() {
            var field = syncedField({ version: "2.1" }, "abc")
            var other = createField("2.1", "TextField", { y: 50 })
            field.text = "changed"
            compare(source.value, "abc")
            other.forceActiveFocus()
            compare(source.value, "changed")
        }

        function test_ignoredIsDeclaredIn10() {
            var field = createField("1.0", "TextField", {})
            var spy = createSpy(field, "ignored")
            field.ignored()
            compare(spy.count, 1)
        }
    }
}
