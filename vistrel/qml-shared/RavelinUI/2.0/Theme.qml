pragma Singleton
import QtQuick 2.9
import "../1.0/fontfamilies.js" as FontFamilies

// Colours and sizes of the 2.0 controls.
Item {
    property color gSelectionBackgroundColor: "#faca43"
    property color gSelectionTextColor: "#000000"
    property int gButtonHeight: 32
    property color gLabelColor: "#8c8e8d"

    // The first of names that is installed, or "" when none is.
    function availableFontName(names) {
        return FontFamilies.availableFontName(names)
    }
}
