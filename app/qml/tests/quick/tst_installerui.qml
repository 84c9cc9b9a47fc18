import QtQuick 2.9
import QtTest 1.2

// The installer window against a fake controller: the list of host installations, ticking them, and
// the road through the confirmation to the result.
Item {
    id: root
    width: 800
    height: 500

    ScreenTestCase {
        id: test
        name: "InstallerUI"
        host: root
        screenUrl: "qrc:/qml/InstallerUI.qml"

        readonly property var twoInstallations: [
            { name: "Illustrator 2021", path: "/Applications/Illustrator 2021", installed: false },
            { name: "Illustrator <b>CC</b>", path: "/Applications/<i>CC</i>", installed: true }
        ]

        function loadWith(installations) {
            fake.pluginsInstaller.illustrators = installations
            load()
        }

        function currentPage() {
            var stack = item("stack")
            tryVerify(function() { return !stack.busy })
            return stack.currentItem
        }

        function press(name) {
            var button = findChild(currentPage(), name)
            verify(button, name)
            mouseClick(button)
        }

        function test_loadingLooksForInstallations() {
            loadWith([])
            compare(fake.window.calls, ["resize 800 500"])
            compare(fake.pluginsInstaller.calls, ["find"])
        }

        function test_emptyList_data() {
            return [
                { tag: "none found", installations: [], note: true, update: false },
                { tag: "two found", installations: test.twoInstallations, note: false, update: true }
            ]
        }
        function test_emptyList(data) {
            loadWith(data.installations)
            compare(item("noneFound").visible, data.note)
            compare(item("list").visible, !data.note)
            compare(item("update").enabled, data.update)
        }

        function test_startedFromADiskImage_data() {
            return [{ tag: "disk image", dmg: true }, { tag: "installed copy", dmg: false }]
        }
        function test_startedFromADiskImage(data) {
            fake.macStartedFromDMG = data.dmg
            loadWith(test.twoInstallations)
            compare(item("dmgNote").visible, data.dmg)
        }

        // A click anywhere on an entry, its check box included, flips it once.
        function test_clickingAnEntryTogglesItOnce_data() {
            return [
                { tag: "on the check box", target: "installed" },
                { tag: "on the path", target: "path" }
            ]
        }
        function test_clickingAnEntryTogglesItOnce(data) {
            loadWith(test.twoInstallations)
            var entry = item("installation0")
            mouseClick(findChild(entry, data.target))
            compare(entry.installed, true)
            compare(findChild(entry, "installed").checked, true)
            mouseClick(findChild(entry, data.target))
            compare(entry.installed, false)
            compare(fake.pluginsInstaller.calls, ["find", "toggle 0 true", "toggle 0 false"])
        }

        // Names and paths come from the file system: markup in them is shown, not rendered.
        function test_namesAndPathsArePlainText() {
            loadWith(test.twoInstallations)
            var entry = item("installation1")
            compare(findChild(entry, "installed").text, "Illustrator <b>CC</b>")
            compare(findChild(entry, "installed").textFormat, Text.PlainText)
            compare(findChild(entry, "installed").checked, true)
            compare(findChild(entry, "path").textFormat, Text.PlainText)
        }

        function test_installation_data() {
            return [
                { tag: "succeeds", succeeds: true, title: "Plugins installation updated" },
                { tag: "fails", succeeds: false, title: "Installation failed" }
            ]
        }
        function test_installation(data) {
            fake.pluginsInstaller.installSucceeds = data.succeeds
            fake.pluginsInstaller.errorTitle = "Could not <b>link</b>"
            fake.pluginsInstaller.errorDescription = "<a href='x'>/Applications/Illustrator</a>: denied"
            loadWith(test.twoInstallations)
            press("update")
            compare(fake.pluginsInstaller.calls, ["find"])
            press("continue")
            compare(fake.pluginsInstaller.calls, ["find", "install"])
            var result = currentPage()
            verify(findChild(result, "ok").activeFocus)
            var title = findChild(result, "errorTitle")
            compare(title !== null, !data.succeeds)
            if (!data.succeeds) {
                compare(title.text, fake.pluginsInstaller.errorTitle)
                compare(title.textFormat, Text.PlainText)
                compare(findChild(result, "errorDescription").textFormat, Text.PlainText)
            }
            press("ok")
            compare(item("stack").depth, 1)
            verify(item("installation0"))
            compare(fake.pluginsInstaller.calls, ["find", "install"])
        }

        function test_cancelGoesBackToTheList() {
            loadWith(test.twoInstallations)
            press("update")
            verify(findChild(currentPage(), "continue").activeFocus)
            press("cancel")
            compare(item("stack").depth, 1)
            verify(findChild(currentPage(), "update"))
            compare(fake.pluginsInstaller.calls, ["find"])
        }

        function test_quit() {
            loadWith([])
            press("quit")
            compare(fake.calls, ["quit"])
        }
    }
}
