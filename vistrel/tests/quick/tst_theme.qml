import QtQuick 2.9
import QtTest 1.2
import RavelinUI 1.0 as V10
import RavelinUI 2.0 as V20
import RavelinUI 2.1 as V21

// The three Theme generations: font choice, a few values and which of them may be changed.
TestCase {
    name: "Theme"

    function test_availableFontName_data() {
        return [
            { tag: "1.0", theme: V10.Theme },
            { tag: "2.0", theme: V20.Theme },
            { tag: "2.1", theme: V21.Theme }
        ]
    }

    function test_availableFontName(data) {
        compare(data.theme.availableFontName(["No Such Family", "DejaVu Sans", "Liberation Sans"]), "DejaVu Sans")
        compare(data.theme.availableFontName(["No Such Family"]), "")
        compare(data.theme.availableFontName([]), "")
    }

    function test_fontsNeverFallBack_data() {
        return [
            { tag: "label", font: V10.Theme.gLabelFont, pixelSize: 13, weight: Font.Normal, mono: false },
            { tag: "title", font: V10.Theme.gTitleFont, pixelSize: 26, weight: Font.Light, mono: false },
            { tag: "menu item", font: V10.Theme.gMenuItemFont, pixelSize: 13, weight: Font.Normal, mono: false },
            { tag: "button", font: V10.Theme.gButtonFont, pixelSize: 13, weight: Font.Bold, mono: false },
            { tag: "combo box", font: V10.Theme.gComboBoxFont, pixelSize: 11, weight: Font.Normal, mono: false },
            { tag: "input line", font: V10.Theme.gInputLineFont, pixelSize: 13, weight: Font.Normal, mono: false },
            { tag: "text area", font: V10.Theme.gTextAreaFont, pixelSize: 14, weight: Font.Normal, mono: true }
        ]
    }

    function test_fontsNeverFallBack(data) {
        verify(Qt.fontFamilies().indexOf(data.font.family) !== -1, data.font.family)
        compare(/Mono|Courier|Fixed/.test(data.font.family), data.mono)
        compare(data.font.pixelSize, data.pixelSize)
        compare(data.font.weight, data.weight)
    }

    function test_values() {
        compare(V21.Theme.gSelectionBackgroundColor, "#faca43")
        compare(V21.Theme.gButtonFocusedPressedBackgroundColor, "#b56113")
        compare(V21.Theme.gLabelColor, "#8c8e8d")
        compare(V20.Theme.gButtonHeight, 32)
        compare(V10.Theme.gButtonHeight, 30)
        compare(V10.Theme.gSelectionBackgroundColor, "#e04718")
        compare(V10.Theme.gMenuItemBackgroundNormal, "#00000000")
    }

    function test_onlyGeneration21IsReadOnly() {
        V20.Theme.gButtonHeight = 40
        compare(V20.Theme.gButtonHeight, 40)
        V20.Theme.gButtonHeight = 32
        V10.Theme.gInputLineHeight = 30
        compare(V10.Theme.gInputLineHeight, 30)
        V10.Theme.gInputLineHeight = 22

        var refused = false
        try {
            V21.Theme.gLabelColor = "red"
        } catch (error) {
            refused = true
        }
        verify(refused)
        compare(V21.Theme.gLabelColor, "#8c8e8d")
    }
}
