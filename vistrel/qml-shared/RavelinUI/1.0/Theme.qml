pragma Singleton
import QtQuick 2.9
import "fontfamilies.js" as FontFamilies

// Fonts, colours and sizes of the 1.0 controls. A font's first choice is the designers'; Linux
// families follow it so that text never falls back to a serif face.
Item {
    // The first of names that is installed, or "" when none is.
    function availableFontName(names) {
        return FontFamilies.availableFontName(names)
    }

    // label
    property font gLabelFont: Qt.font({ family: FontFamilies.sansFamily(["Verdana"]), pixelSize: 13 })
    property int gLabelLineHeight: 16
    property color gLabelColorEnabled: "#575757"
    property color gLabelColorDisabled: "#C0C0C0"

    // check box
    property int gCheckBoxHeight: 16

    // title
    property font gTitleFont: Qt.font({
        family: FontFamilies.sansFamily(["Segoe UI Light", "Gill Sans", "Arial", "Helvetica", "Verdana"]),
        pixelSize: 26, weight: Font.Light })
    property color gTitleColor: "#A6A6A6"
    property int gTitlePaddingTop: 0
    property int gTitlePaddingBottom: 15

    // menu item
    property font gMenuItemFont: Qt.font({ family: FontFamilies.sansFamily(["Verdana"]), pixelSize: 13 })
    property color gMenuItemBackgroundDisabled: "transparent"
    property color gMenuItemBackgroundNormal: "transparent"
    property color gMenuItemBackgroundHover: "#EC6841"
    property color gMenuItemBackgroundPressed: "#AF4221"
    property color gMenuItemTextDisabled: "#C0C0C0"
    property color gMenuItemTextNormal: "#575757"
    property color gMenuItemTextHover: "white"
    property color gMenuItemTextPressed: "white"

    // button
    property font gButtonFont: Qt.font({ family: FontFamilies.sansFamily(["Verdana"]), pixelSize: 13,
                                         weight: Font.Bold })
    property color gButtonColorEnabled: "#ABA9A2"
    property color gButtonColorDisabled: "#F0F0F0"
    property color gButtonColorHover: "#BFBEB7"
    property color gButtonColorPressed: "#807F79"
    property color gButtonColorEnabledFocused: "#DA4316"
    property color gButtonColorHoverFocused: "#EC6841"
    property color gButtonColorPressedFocused: "#AF4221"
    property int gButtonHeight: 30
    property int gButtonPaddingH: 25

    // slider
    property int gSliderHeight: 12
    property color gSliderActiveColor: "#DA4316"
    property color gSliderBackgroundEnabled: "#ABA9A2"
    property color gSliderBackgroundDisabled: "#F0F0F0"
    property color gSliderHandleColor: "#E0E2E3"

    // combo box
    property font gComboBoxFont: Qt.font({ family: FontFamilies.sansFamily(["Arial"]), pixelSize: 11 })
    property color gComboBoxBackgroundEnabled: "#E9E8E4"
    property color gComboBoxBackgroundDisabled: "#F0F0F0"
    property color gComboBoxColorEnabled: "#666666"
    property color gComboBoxColorDisabled: "#FFFFFF"

    // popup
    property color gPopupBorderColor: "#828790"
    property int gPopupBorderWidth: 1

    // selection
    property color gSelectionBackgroundColor: "#E04718"
    property color gSelectionTextColor: "#FFFFFF"

    // progress bar
    property int gProgressBarHeight: 12
    property color gProgressBarActiveColor: "#DA4316"
    property color gProgressBarBackgroundEnabled: "#E9E8E4"
    property color gProgressBarBackgroundDisabled: "#F0F0F0"

    // colour well
    property color gColorWellDisabled: "#F0F0F0"
    property color gColorWellBorderColor: "#ABA9A2"
    property color gColorWellBorderColorDisabled: "#F0F0F0"
    property int gColorWellBorderWidth: 2

    // input line
    property font gInputLineFont: Qt.font({ family: FontFamilies.sansFamily(["Verdana"]), pixelSize: 13 })
    property color gInputLineColorEnabled: "#9D9D9D"
    property color gInputLineColorDisabled: "#FFFFFF"
    property color gInputLineBackgroundEnabled: "#E9E8E4"
    property color gInputLineBackgroundDisabled: "#F0F0F0"
    property color gInputLinePlaceholderColor: "#D0D0D0"
    property int gInputLineHeight: 22

    // text area
    property font gTextAreaFont: Qt.font({
        family: FontFamilies.monoFamily(["Courier New", "Courier", "Fixed", "monospace"]), pixelSize: 14 })
    property color gTextAreaBackgroundEnabled: "#E9E8E4"
    property color gTextAreaBackgroundDisabled: "#F0F0F0"
    property color gTextAreaColorEnabled: "#9D9D9D"
    property color gTextAreaColorDisabled: "#FFFFFF"
}
