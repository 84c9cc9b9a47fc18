import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import RavelinUI 2.0
import "../1.0/fontfamilies.js" as FontFamilies

// A line of text in the 2.0 look. Like any Text it takes markup unless textFormat says otherwise.
T.Label {
    text: "label"
    color: enabled ? Theme.gLabelColor : "#BABCC2"
    font.family: FontFamilies.sansFamily(["Verdana", "Helvetica", "Arial", "serif"])
    font.pixelSize: 12
    lineHeight: 16
    lineHeightMode: Text.FixedHeight
}
