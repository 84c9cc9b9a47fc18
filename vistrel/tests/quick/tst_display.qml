import QtQuick 2.9
import QtTest 1.2

// Labels, titles, buttons and sliders of every generation: their defaults and the look of each state.
Item {
    id: root
    width: 400
    height: 200

    TestCase {
        name: "Display"
        when: windowShown

        function create(version, type, properties) {
            return Qt.createQmlObject("import QtQuick 2.9\nimport RavelinUI " + version + "\n" + type + " { "
                                      + properties + " }", root)
        }

        function test_texts_data() {
            return [
                { tag: "1.0 Label", version: "1.0", type: "Label", text: "label", color: "#575757",
                  disabled: "#c0c0c0", lineHeight: 16 },
                { tag: "2.0 Label", version: "2.0", type: "Label", text: "label", color: "#8c8e8d",
                  disabled: "#babcc2", lineHeight: 16 },
                { tag: "1.0 Title", version: "1.0", type: "Title", text: "title", color: "#a6a6a6",
                  disabled: "#a6a6a6", pixelSize: 26, bottomPadding: 15 },
                { tag: "2.1 Title", version: "2.1", type: "Title", text: "title", color: "#17181a",
                  disabled: "#17181a", pixelSize: 20, weight: Font.DemiBold }
            ]
        }

        function test_texts(data) {
            var text = create(data.version, data.type, "")
            compare(text.text, data.text)
            compare(String(text.color), data.color)
            if (data.lineHeight) {
                compare(text.lineHeight, data.lineHeight)
                compare(text.lineHeightMode, Text.FixedHeight)
            }
            if (data.pixelSize)
                compare(text.font.pixelSize, data.pixelSize)
            if (data.weight)
                compare(text.font.weight, data.weight)
            if (data.bottomPadding)
                compare(text.bottomPadding, data.bottomPadding)
            verify(Qt.fontFamilies().indexOf(text.font.family) !== -1, text.font.family)
            text.enabled = false
            compare(String(text.color), data.disabled)
            text.destroy()
        }

        // Disabled wins over pressed, pressed over hovered, hovered over focused.
        function test_buttonBackground_data() {
            return [
                { tag: "2.1 normal", version: "2.1", state: "", color: "#3a3a42", text: "#ffffff" },
                { tag: "2.1 focused", version: "2.1", state: "focus", color: "#faca43", text: "#1e1e23" },
                { tag: "2.1 pressed", version: "2.1", state: "down", color: "#b56113", text: "#1e1e23" },
                { tag: "2.1 disabled and pressed", version: "2.1", state: "disabled down", color: "#202028",
                  text: "#3a3a42" },
                { tag: "2.0 normal", version: "2.0", state: "", color: "#9198a7", text: "#ffffff" },
                { tag: "2.0 focused", version: "2.0", state: "focus", color: "#92be2c", text: "#ffffff" },
                { tag: "2.0 focused and pressed", version: "2.0", state: "focus down", color: "#7aa024",
                  text: "#ffffff" },
                { tag: "2.0 pressed", version: "2.0", state: "down", color: "#838996", text: "#ffffff" },
                { tag: "1.0 normal", version: "1.0", state: "", color: "#aba9a2", text: "#ffffff" },
                { tag: "1.0 focused", version: "1.0", state: "focus", color: "#da4316", text: "#ffffff" },
                { tag: "1.0 disabled", version: "1.0", state: "disabled", color: "#f0f0f0", text: "#ffffff" }
            ]
        }

        function test_buttonBackground(data) {
            var button = create(data.version, "Button", "")
            compare(button.text, "button")
            if (data.state.indexOf("focus") !== -1)
                button.forceActiveFocus()
            button.down = data.state.indexOf("down") !== -1
            button.enabled = data.state.indexOf("disabled") === -1
            compare(String(button.background.color), data.color)
            compare(String(button.contentItem.color), data.text)
            button.destroy()
        }

        function test_sliderFill_data() {
            return [
                { tag: "1.0", version: "1.0", color: "#da4316" },
                { tag: "2.0", version: "2.0", color: "#92be2c" },
                { tag: "2.1", version: "2.1", color: "#faca43" }
            ]
        }

        function test_sliderFill(data) {
            var slider = create(data.version, "Slider", "width: 200; from: 10; to: 20; value: 15")
            var fill = slider.background.children[0]
            compare(fill.width, 100)
            compare(String(fill.color), data.color)
            verify(fill.visible)
            slider.enabled = false
            verify(!fill.visible)
            slider.destroy()
        }
    }
}
