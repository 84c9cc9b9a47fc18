import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import "../1.0/fontfamilies.js" as FontFamilies

// A heading in the 2.0 look.
T.Label {
    text: "title"
    color: "#17181A"
    font.family: FontFamilies.sansFamily(["Segoe UI", "Gill Sans", "Arial", "Helvetica", "Verdana"])
    font.pixelSize: 20
    font.weight: Font.DemiBold
}
