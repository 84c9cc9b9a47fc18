import QtQuick 2.9
import QtTest 1.2

// The right-click menu of the text inputs of every generation. The inputs live in the visible root;
// a TestCase itself is not shown.
Item {
    id: root
    width: 400
    height: 200

    TestCase {
        name: "TextContextMenu"
        when: windowShown

        function createInput(version, type, text) {
            var input = Qt.createQmlObject("import RavelinUI " + version + "\n" + type
                                           + " { width: 200; height: 40 }", root)
            input.text = text
            return input
        }

        function openMenuOn(input) {
            mouseClick(input, 10, 10, Qt.RightButton)
            tryVerify(function() { return harness.openMenu() !== "" }, 30000)
            return harness.openMenu()
        }

        function expectedMenu(input, cutCopy, selectAll) {
            return "Cut/" + cutCopy + "/Ctrl+X;Copy/" + cutCopy + "/Ctrl+C;Paste/" + (input.canPaste ? 1 : 0)
                    + "/Ctrl+V;-;Select All/" + selectAll + "/Ctrl+A"
        }

        function cleanup() {
            harness.closeMenus()
        }

        function test_entries_data() {
            var rows = []
            var versions = ["1.0", "2.0", "2.1"]
            for (var i = 0; i < versions.length; ++i) {
                rows.push({ tag: versions[i] + " TextField", version: versions[i], type: "TextField",
                            text: "hello", select: false, cutCopy: 0, selectAll: 1 })
                rows.push({ tag: versions[i] + " TextArea", version: versions[i], type: "TextArea",
                            text: "hello", select: false, cutCopy: 0, selectAll: 1 })
            }
            rows.push({ tag: "empty field", version: "2.1", type: "TextField", text: "", select: false,
                        cutCopy: 0, selectAll: 0 })
            rows.push({ tag: "selected text", version: "2.1", type: "TextField", text: "hello", select: true,
                        cutCopy: 1, selectAll: 1 })
            return rows
        }

        function test_entries(data) {
            var input = createInput(data.version, data.type, data.text)
            if (data.select)
                input.selectAll()
            compare(openMenuOn(input), expectedMenu(input, data.cutCopy, data.selectAll))
            verify(input.activeFocus)
            input.destroy()
        }

        function test_actionsWorkOnTheInput() {
            var input = createInput("2.1", "TextField", "hello")
            openMenuOn(input)
            verify(harness.triggerMenuEntry("Select All"))
            compare(input.selectedText, "hello")

            openMenuOn(input)
            verify(harness.triggerMenuEntry("Cut"))
            compare(input.text, "")

            openMenuOn(input)
            verify(harness.triggerMenuEntry("Paste"))
            compare(input.text, "hello")
            input.destroy()
        }
    }
}
