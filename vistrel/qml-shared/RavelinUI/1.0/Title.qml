import QtQuick 2.9
import RavelinUI 1.0

// A heading in the 1.0 look: a label in the theme's title font and colour.
Label {
    text: "title"
    color: Theme.gTitleColor
    font: Theme.gTitleFont
    topPadding: Theme.gTitlePaddingTop
    bottomPadding: Theme.gTitlePaddingBottom
}
