import QtQuick 2.9
import "." as Internal

// A caption with a number at the right and its units after it, all on one baseline.
Internal.NumericFieldRow {
    __captionY: (height - label.height) / 2
    implicitWidth: label.implicitWidth + numericField.implicitWidth + __unitsWidth + 7
    implicitHeight: label.implicitHeight
}
