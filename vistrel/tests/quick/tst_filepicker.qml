import QtQuick 2.9
import QtTest 1.2

// The file pickers of both generations: choosing in the list, the mirrored path, the file dialog,
// dropped files and the extensions the filters allow.
Item {
    id: root
    width: 500
    height: 300

    QtObject {
        id: store
        property var file: ""
        property int writes: 0
        onFileChanged: ++writes
    }

    TestCase {
        name: "FilePicker"
        when: windowShown

        property var accepted: []

        function create(version) {
            var picker = Qt.createQmlObject("import RavelinUI.Composite " + version + "\nFilePicker { width: 300;"
                                            + " syncProperty: \"file\";"
                                            + " formattedNameFilters: [[\"Images\", \"png\", \"JPG\"], [\"Sources\", \"qml\"]] }",
                                            root)
            picker.files = ["/tmp/a/one.png", "C:\\b\\two.png", "/tmp/a b.png"]
            picker.syncSource = store
            picker.fileAccepted.connect(function(file) { accepted.push(file) })
            store.writes = 0
            return picker
        }

        function init() {
            store.file = ""
            accepted = []
        }

        function generations() {
            return [
                { tag: "1.0", version: "1.0" },
                { tag: "2.0", version: "2.0" }
            ]
        }

        function test_listsFileNames_data() {
            return generations()
        }

        function test_listsFileNames(data) {
            var picker = create(data.version)
            compare(picker.comboBox.model, ["one.png", "two.png", "a b.png"])
            compare(picker.comboBox.toolTipModel, picker.files)
            compare(picker.currentFile, "")
            compare(picker.comboBox.currentIndex, -1)
            compare(store.writes, 0)
            picker.destroy()
        }

        // Picking another row gives fileAccepted twice: once for the index, once for the activation.
        function test_chosenFile_data() {
            return generations()
        }

        function test_chosenFile(data) {
            var picker = create(data.version)
            store.file = "/tmp/a/one.png"
            compare(picker.currentFile, "/tmp/a/one.png")
            compare(picker.comboBox.currentIndex, 0)
            wait(0)
            compare(accepted, [])

            picker.comboBox.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(accepted, ["C:\\b\\two.png", "C:\\b\\two.png"])
            compare(picker.currentFile, "C:\\b\\two.png")
            compare(store.file, "C:\\b\\two.png")
            picker.destroy()
        }

        function test_switchToFile_data() {
            return generations()
        }

        function test_switchToFile(data) {
            var picker = create(data.version)
            var ignored = []
            picker.ignored.connect(function(file) { ignored.push(file) })
            picker.switchToFile("/tmp/a b.png")
            compare(picker.currentFile, "/tmp/a b.png")
            compare(store.file, "/tmp/a b.png")
            picker.switchToFile("/elsewhere.png")
            compare(ignored, ["/elsewhere.png"])
            compare(picker.currentFile, "")
            wait(0)
            compare(accepted, [])
            picker.destroy()
        }

        function test_dialog_data() {
            return [
                { tag: "1.0 chosen", version: "1.0", accept: true },
                { tag: "2.0 chosen", version: "2.0", accept: true },
                { tag: "2.0 cancelled", version: "2.0", accept: false }
            ]
        }

        // A file outside `files` is announced and written, but becomes current only once it is added.
        function test_dialog(data) {
            var picker = create(data.version)
            picker.title = "Choose a source"
            var file = String(Qt.resolvedUrl("tst_filepicker.qml")).replace("file://", "")
            harness.answerNext({ accept: data.accept, file: file })
            picker.__getFilesWidthDialog()
            compare(harness.lastModal.type, "file")
            compare(harness.lastModal.title, "Choose a source")
            compare(harness.lastModal.nameFilters.length, 2)
            if (!data.accept) {
                compare(accepted, [])
                compare(store.writes, 0)
                picker.destroy()
                return
            }
            compare(accepted, [file])
            compare(store.file, file)
            compare(picker.currentFile, "")
            picker.files = picker.files.concat([file])
            compare(picker.currentFile, file)
            compare(picker.comboBox.currentIndex, 3)
            picker.destroy()
        }

        function test_browseButtonOpensTheDialog() {
            var picker = create("2.0")
            harness.answerNext({ accept: false })
            mouseClick(picker, picker.width - 5, picker.height - 5)
            compare(harness.lastModal.type, "file")
            picker.destroy()
        }

        function test_drop_data() {
            return [
                { tag: "1.0 a space in the name", version: "1.0", urls: ["file:///tmp/a b.png"], taken: true,
                  file: "/tmp/a b.png", current: "/tmp/a b.png" },
                { tag: "2.0 a space in the name", version: "2.0", urls: ["file:///tmp/a%20b.png"], taken: true,
                  file: "/tmp/a b.png", current: "/tmp/a b.png" },
                { tag: "2.0 extension in capitals", version: "2.0", urls: ["file:///tmp/a/one.PNG"], taken: true,
                  file: "/tmp/a/one.PNG", current: "" },
                { tag: "2.0 another filter's extension", version: "2.0", urls: ["file:///tmp/x.jpg"], taken: true,
                  file: "/tmp/x.jpg", current: "" },
                { tag: "2.0 another type", version: "2.0", urls: ["file:///tmp/x.gif"], taken: false },
                { tag: "2.0 two files", version: "2.0", urls: ["file:///tmp/a/one.png", "file:///tmp/a b.png"],
                  taken: false }
            ]
        }

        function test_drop(data) {
            var picker = create(data.version)
            compare(drops.drop(picker, 10, 10, data.urls), data.taken)
            compare(accepted, data.taken ? [data.file] : [])
            compare(store.file, data.taken ? data.file : "")
            if (data.taken)
                compare(picker.currentFile, data.current)
            picker.destroy()
        }

        function test_extensionFilters_data() {
            return [
                { tag: "none", filters: undefined, extensions: [] },
                { tag: "a name alone", filters: [["All files"]], extensions: [] },
                { tag: "repeats", filters: [["All files"], ["Images", "png", "jpg"], ["Web", "png", "gif"]],
                  extensions: ["png", "jpg", "gif"] }
            ]
        }

        function test_extensionFilters(data) {
            var picker = create("2.0")
            picker.formattedNameFilters = data.filters
            compare(picker.extensionFilters, data.extensions)
            picker.destroy()
        }

        function test_clearButton() {
            var picker = create("1.0")
            picker.switchToFile("/tmp/a/one.png")
            wait(0)
            mouseClick(picker, picker.width - 5, picker.height - 5)
            compare(picker.comboBox.currentIndex, -1)
            compare(accepted, [""])
            compare(store.file, "")
            picker.destroy()
        }
    }
}
