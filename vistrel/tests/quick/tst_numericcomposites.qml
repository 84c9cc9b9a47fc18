import QtQuick 2.9
import QtTest 1.2

// LabelNumericField and SliderNumericField: caption, number and units on one line, the click on the
// units, and the slider and the number following each other, live or on release.
Item {
    id: root
    width: 500
    height: 300

    QtObject {
        id: store
        property var value: 10
        property int writes: 0
        onValueChanged: ++writes
    }

    TextMetrics {
        id: plainText
    }

    TestCase {
        name: "NumericComposites"
        when: windowShown

        function create(version, type, properties) {
            var control = Qt.createQmlObject("import QtQuick 2.9\nimport RavelinUI.Composite " + version + "\n" + type
                                             + " { width: 300; syncProperty: \"value\"; " + properties + " }", root)
            control.syncSource = store
            store.writes = 0
            return control
        }

        function init() {
            store.value = 10
        }

        function baseline(item) {
            return item.mapToItem(root, 0, item.baselineOffset).y
        }

        // Units too long for the line end in an ellipsis inside it; the caption and the number stay.
        function test_oneBaseline_data() {
            var hundred = Array(101).join("m")
            return [
                { tag: "2.0", version: "2.0", units: "mm", cut: false },
                { tag: "2.1", version: "2.1", units: "mm", cut: false },
                { tag: "2.0, a hundred characters", version: "2.0", units: hundred, cut: true },
                { tag: "2.1, a hundred characters", version: "2.1", units: hundred, cut: true }
            ]
        }

        function test_oneBaseline(data) {
            var control = create(data.version, "LabelNumericField", "title: \"Top diameter\"; units: \"" + data.units + "\"")
            var units = findChild(control, "units")
            compare(control.numericField.text, "10.00")
            compare(baseline(control.numericField), baseline(control.label))
            compare(baseline(units.item), baseline(control.label))
            verify(control.numericField.x >= control.label.width)
            verify(units.x >= control.numericField.x + control.numericField.width)
            compare(units.x + units.width, control.width)
            compare(findChild(control, "unitsText").truncated, data.cut)

            control.units = ""
            compare(units.width, 0)
            compare(control.implicitWidth, control.label.implicitWidth + control.numericField.implicitWidth + 7)
            control.destroy()
        }

        // Units are shown as they stand: markup in them is not read.
        function test_unitsAreNeverMarkup_data() {
            return [
                { tag: "2.0", version: "2.0" },
                { tag: "2.1", version: "2.1" }
            ]
        }

        function test_unitsAreNeverMarkup(data) {
            var units = "<b>mm</b><img src=\"missing.png\">"
            var control = create(data.version, "LabelNumericField", "units: '" + units + "'")
            var shown = findChild(control, "unitsText")
            compare(shown.text, units)
            plainText.font = shown.font
            plainText.text = units
            fuzzyCompare(shown.implicitWidth, plainText.advanceWidth, 1)
            control.destroy()
        }

        function test_clickOnUnitsSelectsTheNumber_data() {
            return [
                { tag: "2.0", version: "2.0" },
                { tag: "2.1", version: "2.1" }
            ]
        }

        function test_clickOnUnitsSelectsTheNumber(data) {
            var control = create(data.version, "LabelNumericField", "title: \"Width\"; units: \"mm\"")
            var units = findChild(control, "units")
            verify(!control.numericField.activeFocus)
            mouseClick(units.item)
            verify(control.numericField.activeFocus)
            compare(control.numericField.selectedText, "10.00")
            control.destroy()
        }

        // A number accepted in the field moves the slider without the move being taken for the
        // user's: a number beyond the slider's range stays as typed.
        function test_fieldMovesTheSlider_data() {
            return [
                { tag: "1.0", version: "1.0", properties: "from: 0; to: 100; precision: 2", sliderTo: 100 },
                { tag: "2.0", version: "2.0", properties: "sliderTo: 50", sliderTo: 50 },
                { tag: "2.1", version: "2.1", properties: "sliderTo: 50", sliderTo: 50 }
            ]
        }

        function test_fieldMovesTheSlider(data) {
            var control = create(data.version, "SliderNumericField", data.properties)
            compare(control.slider.value, 10)
            control.accept("30")
            compare(control.slider.value, 30)
            compare(store.value, 30)
            control.accept("80")
            compare(control.slider.value, Math.min(80, data.sliderTo))
            compare(control.numericField.text, "80.00")
            compare(store.value, 80)
            control.destroy()
        }

        function test_sliderMovesTheField_data() {
            return [
                { tag: "1.0 always live", version: "1.0", properties: "from: 0; to: 100; precision: 2", live: true },
                { tag: "2.0 always live", version: "2.0", properties: "", live: true },
                { tag: "2.1 live", version: "2.1", properties: "live: true", live: true },
                { tag: "2.1 not live", version: "2.1", properties: "live: false", live: false }
            ]
        }

        function test_sliderMovesTheField(data) {
            var control = create(data.version, "SliderNumericField", data.properties)
            var slider = control.slider
            var y = slider.height / 2
            mousePress(slider, slider.width / 4, y)
            mouseMove(slider, slider.width / 2, y)
            var shown = control.numericField.text
            fuzzyCompare(+shown, slider.value, 0.01)
            verify(+shown !== 10)
            compare(store.value === 10, !data.live)
            mouseRelease(slider, slider.width / 2, y)
            fuzzyCompare(store.value, slider.value, 0.01)
            compare(control.acceptedText, shown)
            control.destroy()
        }
    }
}
