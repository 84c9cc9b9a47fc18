import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import RavelinUI 1.0

// A line of text in the 1.0 look. Like any Text it takes markup unless textFormat says otherwise.
T.Label {
    text: "label"
    color: enabled ? Theme.gLabelColorEnabled : Theme.gLabelColorDisabled
    font: Theme.gLabelFont
    lineHeight: Theme.gLabelLineHeight
    lineHeightMode: Text.FixedHeight
}
