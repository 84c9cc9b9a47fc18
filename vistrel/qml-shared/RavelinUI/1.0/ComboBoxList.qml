import QtQuick 2.9

// The list inside a combo box's popup: the box's rows while the popup is shown, following the
// highlighted row without animation. A new model starts the widest-row measure again.
ListView {
    // The SyncedComboBox whose rows the list shows.
    property Item combo

    clip: true
    implicitHeight: contentHeight
    model: combo.popup.visible ? combo.delegateModel : null
    currentIndex: combo.highlightedIndex
    highlightMoveDuration: 0
    onModelChanged: combo.__delegateMaxImplicitWidth = 0
}
