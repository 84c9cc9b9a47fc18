import QtQuick 2.9
import QtTest 1.2

// The ComboBox of every generation and the 2.1 CustomEditableComboBox: the mirrored index or text in
// both directions, model changes, the editable text field and its context menu, the drop-down
// button's menu position.
Item {
    id: root
    width: 400
    height: 300

    QtObject {
        id: source
        property var value
    }

    FontMetrics {
        id: rowFont
    }

    TestCase {
        name: "ComboBox"
        when: windowShown

        property var made: []
        readonly property var versions: ["1.0", "2.0", "2.1"]

        function create(version, text) {
            var object = Qt.createQmlObject("import RavelinUI " + version + "\n" + text, root)
            made.push(object)
            return object
        }

        // A combo box at version over model, mirroring source.value = stored, once the calls that it
        // defers on creation have run (as they do before the user can reach it).
        function createBox(version, stored, model, editable) {
            source.value = stored
            var box = create(version, "ComboBox { width: 150; syncSource: source; syncProperty: \"value\"; editable: "
                             + editable + "; model: " + JSON.stringify(model) + " }")
            wait(0)
            return box
        }

        function createSpy(target, signalName) {
            var spy = Qt.createQmlObject("import QtTest 1.2\nSignalSpy {}", root)
            spy.target = target
            spy.signalName = signalName
            made.push(spy)
            return spy
        }

        function cleanup() {
            harness.closeMenus()
            for (var i = 0; i < made.length; ++i)
                made[i].destroy()
            made = []
        }

        function everyGeneration() {
            return versions.map(function(version) { return { tag: version, version: version } })
        }

        function chooseRow(box, index) {
            mouseClick(box, box.width - 12, box.height / 2)
            tryCompare(box.popup, "opened", true)
            var list = box.popup.contentItem
            tryVerify(function() { return list.itemAtIndex(index) !== null })
            mouseClick(list.itemAtIndex(index))
            tryCompare(box.popup, "visible", false)
        }

        function test_mirrorsTheIndex_data() {
            return everyGeneration()
        }

        function test_mirrorsTheIndex(data) {
            var box = createBox(data.version, 2, ["a", "b", "c"], false)
            compare(box.currentIndex, 2)
            compare(box.displayText, "c")

            chooseRow(box, 0)
            compare(box.currentIndex, 0)
            compare(source.value, 0)

            source.value = 1
            compare(box.currentIndex, 1)
        }

        // The index reset that a new model brings is not written back; the mirrored index is applied to
        // the new model once the change is over.
        function test_newModelKeepsTheMirroredIndex_data() {
            return everyGeneration()
        }

        function test_newModelKeepsTheMirroredIndex(data) {
            var box = createBox(data.version, 2, ["a", "b", "c"], false)
            box.model = ["w", "x", "y", "z"]
            compare(source.value, 2)
            wait(0)
            compare(box.currentIndex, 2)
            compare(box.displayText, "y")
            compare(source.value, 2)

            chooseRow(box, 3)
            compare(source.value, 3)
        }

        function test_undefinedIsIgnored() {
            var box = create("2.1", "ComboBox { model: [\"a\", \"b\"]; currentIndex: 1; syncSource: source; "
                             + "syncProperty: \"missing\" }")
            compare(box.syncValue, undefined)
            compare(box.currentIndex, 1)
        }

        // An editable box picks the row that has the mirrored text, or shows a text that no row has;
        // rows chosen and text accepted are written back.
        function test_mirrorsTheEditText_data() {
            return everyGeneration()
        }

        function test_mirrorsTheEditText(data) {
            var box = createBox(data.version, "b", ["a", "b", "c"], true)
            tryVerify(function() { return box.__editor !== null })
            compare(box.currentIndex, 1)
            compare(box.__editor.text, "b")

            source.value = "other"
            compare(box.editText, "other")
            compare(box.__editor.text, "other")

            chooseRow(box, 2)
            compare(source.value, "c")
            compare(box.__editor.text, "c")

            var accepted = createSpy(box, "accepted")
            box.__editor.forceActiveFocus()
            box.__editor.text = "typed"
            compare(source.value, "c")
            keyClick(Qt.Key_Return)
            compare(source.value, "typed")
            compare(accepted.count, 1)

            box.__editor.text = "a"
            keyClick(Qt.Key_Return)
            compare(box.currentIndex, 0)
            compare(source.value, "a")
        }

        // The box's own text menu, which serves its editable field, also covers the indicator.
        function test_contextMenuOnlyWhileEditable_data() {
            return everyGeneration()
        }

        function test_contextMenuOnlyWhileEditable(data) {
            var box = create(data.version, "ComboBox { width: 150; model: [\"a\", \"b\"] }")
            var onIndicator = { x: box.width - 12, y: box.height / 2 }
            mouseClick(box, onIndicator.x, onIndicator.y, Qt.RightButton)
            compare(harness.openMenu(), "")

            box.editable = true
            tryVerify(function() { return box.__editor !== null })
            mouseClick(box, onIndicator.x, onIndicator.y, Qt.RightButton)
            tryVerify(function() { return harness.openMenu() !== "" })
            verify(harness.triggerMenuEntry("Select All"))
            compare(box.__editor.selectedText, "a")
        }

        function openPopup(box) {
            mouseClick(box, box.width - 12, box.height / 2)
            tryCompare(box.popup, "opened", true)
            var list = box.popup.contentItem
            tryVerify(function() { return list.itemAtIndex(list.count - 1) !== null })
            return list
        }

        // The tool tip that a popup row carries.
        function toolTipOf(row) {
            for (var i = 0; i < row.data.length; ++i) {
                if (row.data[i].elideMode !== undefined)
                    return row.data[i]
            }
            return null
        }

        // The current row is marked when the popup opens (none when the edited text is not its text);
        // hovering marks only the hovered row. The popup is as wide as its widest row.
        function test_popupRows_data() {
            return everyGeneration()
        }

        function test_popupRows(data) {
            var box = create(data.version, "ComboBox { width: 100; model: [\"a\", \"b\", \"a much longer row than the box\"]; "
                             + "currentIndex: 1 }")
            var list = openPopup(box)
            compare(box.__currentIndex, 1)
            verify(list.itemAtIndex(1).marked)
            verify(!list.itemAtIndex(0).marked)
            verify(box.popup.width > box.width)
            compare(box.popup.width, list.itemAtIndex(2).implicitWidth)

            mouseMove(list.itemAtIndex(0), 10, 10)
            compare(box.__currentIndex, -1)
            verify(list.itemAtIndex(0).marked)
            verify(!list.itemAtIndex(1).marked)
            box.popup.close()

            box.editable = true
            box.editText = "typed"
            openPopup(box)
            compare(box.__currentIndex, -1)
        }

        // How many pixels of the row's text area, in a picture of the popup, stand out from the row's
        // fill just left of it. The row's outer lines are left out: a frame around the list may run there.
        function textPixels(popup, row) {
            var picture = pictures.take(popup)
            verify(picture)
            function channels(x, y) {
                var at = row.mapToItem(popup, x, y)
                var colour = picture.pixel(at.x, at.y)
                return [colour.r * 255, colour.g * 255, colour.b * 255]
            }
            var fill = channels(row.leftPadding - 2, Math.floor(row.height / 2))
            var found = 0
            for (var y = 1; y < row.height - 1; ++y) {
                for (var x = row.leftPadding; x < row.width - row.rightPadding; ++x) {
                    var pixel = channels(x, y)
                    var difference = Math.abs(pixel[0] - fill[0]) + Math.abs(pixel[1] - fill[1])
                            + Math.abs(pixel[2] - fill[2])
                    if (difference > 96)
                        ++found
                }
            }
            return found
        }

        // Every row, marked or not, leaves its text the font's height and draws it.
        function test_rowsShowTheirText_data() {
            return everyGeneration()
        }

        function test_rowsShowTheirText(data) {
            var box = create(data.version, "ComboBox { width: 150; model: [\"Cone Top\", \"Cone Center\", \"Cone Bottom\"]; "
                             + "currentIndex: 1 }")
            var list = openPopup(box)
            // The popup's own item, which holds its background and its list.
            var popup = box.popup.contentItem.parent
            for (var i = 0; i < list.count; ++i) {
                var row = list.itemAtIndex(i)
                rowFont.font = row.font
                verify(row.contentItem.height >= rowFont.height,
                       row.text + ": text " + row.contentItem.height + " high for a font " + rowFont.height + " high")
                verify(textPixels(popup, row) > 20, row.text + " shows no text")
            }
        }

        // A row's tool tip comes from toolTipModel (or its toolTipRole member) where that has the row,
        // else from the toolTipRole of the row's model item.
        function test_toolTipTexts_data() {
            var items = [{ name: "a", tip: "model a" }, { name: "b", tip: "model b" }]
            return [
                { tag: "tool tip model", model: ["a", "b"], textRole: "", toolTipModel: ["tip a", "tip b"],
                  role: "", tip: "tip b" },
                { tag: "role of the tool tip model", model: ["a", "b"], textRole: "",
                  toolTipModel: [{ t: "x" }, { t: "y" }], role: "t", tip: "y" },
                { tag: "role of the model", model: items, textRole: "name", toolTipModel: undefined, role: "tip",
                  tip: "model b" },
                { tag: "tool tip model too short", model: items, textRole: "name", toolTipModel: ["only"],
                  role: "tip", tip: "model b" },
                { tag: "none", model: ["a", "b"], textRole: "", toolTipModel: undefined, role: "", tip: "" }
            ]
        }

        function test_toolTipTexts(data) {
            var box = create("2.1", "ComboBox { width: 100 }")
            box.textRole = data.textRole
            box.model = data.model
            box.toolTipModel = data.toolTipModel
            box.toolTipRole = data.role
            var list = openPopup(box)
            compare(list.itemAtIndex(1).text, "b")
            compare(toolTipOf(list.itemAtIndex(1)).text, data.tip)
        }

        // A row shows its tool tip after a while; once one has been shown, the next shows at once.
        function test_toolTipsShowAtOnceAfterTheFirst() {
            var box = create("2.1", "ComboBox { width: 100; model: [\"a\", \"b\"]; toolTipModel: [\"tip a\", \"tip b\"] }")
            var list = openPopup(box)
            mouseMove(list.itemAtIndex(0), 10, 10)
            var first = toolTipOf(list.itemAtIndex(0))
            verify(!first.visible)
            tryCompare(first, "visible", true)
            mouseMove(list.itemAtIndex(1), 10, 10)
            verify(toolTipOf(list.itemAtIndex(1)).visible)

            box.popup.close()
            tryCompare(box, "__immediatelyShowToolTip", false)
        }

        // The drop-down button asks for a menu at its bottom-left corner, the Down key at the field's.
        function test_menuPositions() {
            var field = create("2.1", "CustomEditableComboBox { x: 20; y: 30; width: 200 }")
            var spy = createSpy(field, "aboutToShowMenu")
            mouseClick(field, field.width - 12, field.height / 2)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], field.mapToGlobal(field.width - 24, (field.height + 24) / 2))

            field.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(spy.count, 2)
            compare(spy.signalArguments[1][0], field.mapToGlobal(0, field.height))
        }
    }
}
