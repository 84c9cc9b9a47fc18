import QtQuick 2.9

// Stands in for the application's controller in the screens' tests: the properties and calls the
// screens use, and a log of what they did ("calls" on each object).
QtObject {
    id: fake

    property real labelWidth: 0
    property real labelHeight: 0
    property real unitScale: 1.0
    property string unitName: "pt"
    property real diameterTop: 1.0
    property real diameterBottom: 1.0
    property int alignment: 0
    property bool flat: false
    property bool overlaps: false
    property real circumference: 0
    property string error: ""
    property url systemFolderUrl: "file:///tmp/Velumo"
    property bool macStartedFromDMG: false
    property bool commitSucceeds: true
    property var calls: []

    property QtObject window: QtObject {
        property var calls: []
        function resize(width, height) {
            calls.push("resize " + width + " " + height)
        }
    }

    property QtObject updates: QtObject {
        property string status: "unknown"
        property string urlUpdate: ""
        property int checks: 0
        function startChecking() {
            ++checks
            fake.calls.push("startChecking")
        }
    }

    property QtObject settings: QtObject {
        property var store: ({})
        property var calls: []
        function get(key, fallback) {
            return store.hasOwnProperty(key) ? store[key] : fallback
        }
        function set(key, value) {
            store[key] = value
            calls.push(key + "=" + value)
        }
    }

    property QtObject about: QtObject {
        property string version: "1.5.1"
        property bool betaVersion: false
    }

    property QtObject pluginsInstaller: QtObject {
        property var illustrators: []
        property string errorTitle: ""
        property string errorDescription: ""
        property bool installSucceeds: true
        property var calls: []
        function findIllustrators() {
            calls.push("find")
        }
        function toggle(index, installed) {
            calls.push("toggle " + index + " " + installed)
        }
        function install() {
            calls.push("install")
            return installSucceeds
        }
    }

    // The controller sends the parameters on every change of a diameter or the alignment.
    onDiameterTopChanged: calls.push("top " + diameterTop)
    onDiameterBottomChanged: calls.push("bottom " + diameterBottom)
    onAlignmentChanged: calls.push("alignment " + alignment)

    function requestInformation() {
        calls.push("requestInformation")
    }
    function commit() {
        calls.push("commit")
        return commitSucceeds
    }
    function quit() {
        calls.push("quit")
    }
}
