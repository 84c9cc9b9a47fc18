pragma Singleton
import QtQuick 2.9
import "../1.0/fontfamilies.js" as FontFamilies

// Colours of the 2.1 controls.
Item {
    readonly property color gSelectionBackgroundColor: "#faca43"
    readonly property color gSelectionTextColor: "#000000"
    readonly property color gButtonFocusedBackgroundColor: "#faca43"
    readonly property color gButtonFocusedHoveredBackgroundColor: "#ffcb05"
    readonly property color gButtonFocusedPressedBackgroundColor: "#b56113"
    readonly property color gCheckBoxCheckedBackgroundColor: "#faca43"
    readonly property color gCheckBoxCheckedPressedBackgroundColor: "#b56113"
    readonly property color gComboBoxDelegateHoveredBackgroundColor: "#faca43"
    readonly property color gProgressBarIndicatorColor: "#faca43"
    readonly property color gSliderIndicatorColor: "#faca43"
    readonly property color gTextFieldFlatTextColor: "#faca43"
    readonly property color gLabelColor: "#8c8e8d"

    // The first of names that is installed, or "" when none is.
    function availableFontName(names) {
        return FontFamilies.availableFontName(names)
    }
}
