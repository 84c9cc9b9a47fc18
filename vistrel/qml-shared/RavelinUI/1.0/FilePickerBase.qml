import QtQuick 2.9
import RavelinUI 1.0

// What the file pickers of both generations do; each generation adds its caption, combo box and
// buttons and hands the combo box over as __comboBox.
// The combo box lists the names of `files` and shows their full paths as tool tips. A file chosen in
// the list, typed in, picked in the file dialog or dropped is announced with fileAccepted and then
// made current; one outside `files` leaves currentFile empty until the owner adds it.
Item {
    id: picker

    // Full paths of the files to choose from.
    property var files
    readonly property alias currentFile: picker.__currentFile
    // The file dialog's filters: lists of a name followed by extensions without dots.
    property var formattedNameFilters
    // Every extension of the filters, in first-seen order; what a dropped file may end with.
    readonly property var extensionFilters: {
        var extensions = []
        var filters = formattedNameFilters || []
        for (var i = 0; i < filters.length; ++i) {
            for (var j = 1; j < filters[i].length; ++j) {
                if (extensions.indexOf(filters[i][j]) === -1)
                    extensions.push(filters[i][j])
            }
        }
        return extensions
    }
    // The object whose property syncProperty holds the chosen path, and that path as the picker sees it.
    property var syncSource
    property string syncProperty
    readonly property var syncValue: __synced ? syncSource[syncProperty] : undefined

    property Item __comboBox
    property string __dialogTitle
    property string __currentFile
    readonly property bool __synced: !!syncSource && syncProperty !== ""
    // Off while the picker itself moves the combo box, so that the move is not taken for the user's.
    property bool __indexConnected: true

    // A file was chosen by the user, before it is made current.
    signal fileAccepted(string file)
    // switchToFile was asked for a file that is not in `files`.
    signal ignored(string file)

    function switchToFile(file) {
        if (!__trySwitchToFile(file))
            ignored(file)
    }

    function __trySwitchToFile(file) {
        var index = files ? files.indexOf(file) : -1
        __indexConnected = false
        __comboBox.currentIndex = index
        Qt.callLater(__connectIndex)
        if (index === -1) {
            __currentFile = ""
            return false
        }
        __currentFile = file
        __writeBack(file)
        return true
    }

    function __connectIndex() {
        __indexConnected = true
    }

    function __writeBack(file) {
        if (__synced && syncSource[syncProperty] !== file)
            syncSource[syncProperty] = file
    }

    function __choose(file) {
        fileAccepted(file)
        __trySwitchToFile(file)
    }

    function __getFilesWidthDialog() {
        var file = Ui.openFileDialog(__dialogTitle, __currentFile, formattedNameFilters)
        if (file)
            __choose(file)
    }

    // Whether urls is one file whose extension is one of extensionFilters.
    function __acceptsDrop(urls) {
        if (!urls || urls.length !== 1)
            return false
        var url = String(urls[0])
        var dot = url.lastIndexOf(".")
        if (dot === -1)
            return false
        var extension = url.substring(dot + 1).toLowerCase()
        return extensionFilters.some(function(filter) { return String(filter).toLowerCase() === extension })
    }

    // The platform path of a dropped file's URL, its escapes decoded ("a%20b.png" is "a b.png").
    function __pathOfUrl(url) {
        var text = String(url)
        var windows = Qt.platform.os === "windows"
        var prefix = windows ? "file:///" : "file://"
        if (text.indexOf(prefix) === 0)
            text = decodeURIComponent(text.substring(prefix.length))
        else if (text.indexOf("file::") === 0)
            text = text.substring(5)
        return windows ? text.replace(/\//g, "\\") : text
    }

    onFileAccepted: __writeBack(file)

    onFilesChanged: {
        __indexConnected = false
        __comboBox.model = (files || []).map(function(path) {
            var slashed = String(path).replace(/\\/g, "/")
            return slashed.substring(slashed.lastIndexOf("/") + 1)
        })
        Qt.callLater(__connectIndex)
        __comboBox.toolTipModel = files
        __trySwitchToFile(__synced ? syncValue : __currentFile)
    }

    onSyncValueChanged: {
        if (syncValue !== __currentFile)
            __trySwitchToFile(syncValue ? syncValue : "")
    }

    Connections {
        target: picker.__comboBox

        function onCurrentIndexChanged() {
            if (!picker.__indexConnected)
                return
            var index = picker.__comboBox.currentIndex
            picker.__choose(index === -1 ? "" : picker.__comboBox.toolTipModel[index])
        }

        function onActivated(index) {
            picker.fileAccepted(picker.__comboBox.toolTipModel[index])
            picker.__trySwitchToFile(picker.__comboBox.toolTipModel[index])
        }

        function onAccepted() {
            var text = picker.__comboBox.editText
            var index = picker.__comboBox.find(text)
            picker.__choose(index !== -1 ? picker.files[index] : text)
        }
    }

    DropArea {
        anchors.fill: parent
        onEntered: drag.accepted = picker.__acceptsDrop(drag.urls)
        onDropped: picker.__choose(picker.__pathOfUrl(drop.urls[0]))
    }
}
