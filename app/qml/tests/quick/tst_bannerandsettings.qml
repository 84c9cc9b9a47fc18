import QtQuick 2.9
import QtTest 1.2

// The update banner and the settings page of the label window: whether a newer version is shown, and
// how the update settings are read and written.
Item {
    id: root
    width: 600
    height: 430

    ScreenTestCase {
        name: "BannerAndSettings"
        host: root
        screenUrl: "qrc:/qml/PluginUI.qml"

        function test_banner_data() {
            return [
                { tag: "free update", status: "free", stored: {}, shown: true },
                { tag: "notes wanted", status: "free", stored: { "UpdateChecker/CheckForUpdates": 1 }, shown: true },
                { tag: "notes off", status: "free", stored: { "UpdateChecker/CheckForUpdates": 0 }, shown: false },
                { tag: "notes off, read back as text", status: "free",
                  stored: { "UpdateChecker/CheckForUpdates": "0" }, shown: false },
                { tag: "notes off, a bool", status: "free", stored: { "UpdateChecker/CheckForUpdates": false },
                  shown: false },
                { tag: "up to date", status: "none", stored: {}, shown: false },
                { tag: "unknown", status: "unknown", stored: {}, shown: false },
                { tag: "paid update", status: "paid", stored: {}, shown: false }
            ]
        }
        function test_banner(data) {
            fake.settings.store = data.stored
            fake.updates.urlUpdate = "https://quillmoor.com/velumo"
            load()
            var banner = item("bannerLabel")
            verify(!banner.visible)
            fake.updates.status = data.status
            compare(banner.visible, data.shown)
            if (data.shown)
                compare(banner.text, "FREE UPDATE AVAILABLE")
        }

        function test_bannerKeepsItsFirstLink() {
            fake.updates.urlUpdate = "https://quillmoor.com/first"
            fake.updates.status = "free"
            load()
            fake.updates.urlUpdate = "https://quillmoor.com/second"
            fake.updates.status = "none"
            fake.updates.status = "free"
            mouseClick(item("bannerLabel"))
            compare(screens.openedUrls, ["https://quillmoor.com/first"])
        }

        // The link comes from the update service; only a web address reaches the desktop.
        function test_bannerOpensOnlyWebAddresses_data() {
            return [
                { tag: "https", link: "https://quillmoor.com/velumo", opened: ["https://quillmoor.com/velumo"] },
                { tag: "file", link: "file:///usr/bin/xterm", opened: [] },
                { tag: "other scheme", link: "mailto:someone@example.com", opened: [] }
            ]
        }
        function test_bannerOpensOnlyWebAddresses(data) {
            fake.updates.urlUpdate = data.link
            fake.updates.status = "free"
            load()
            mouseClick(item("bannerLabel"))
            compare(screens.openedUrls, data.opened)
        }

        function openSettings(stored, beta) {
            fake.settings.store = stored
            fake.about.betaVersion = beta
            load()
            mouseClick(item("tab-settings"))
        }

        function test_settingsShowWhatIsStored_data() {
            return [
                { tag: "nothing stored", stored: {}, beta: false, notify: true, betas: false, betasEnabled: true },
                { tag: "notes off", stored: { "UpdateChecker/CheckForUpdates": "0" }, beta: false, notify: false,
                  betas: false, betasEnabled: false },
                { tag: "betas on", stored: { "UpdateChecker/IncludingBetas": 1 }, beta: false, notify: true,
                  betas: true, betasEnabled: true },
                { tag: "betas read back as text", stored: { "UpdateChecker/IncludingBetas": "1" }, beta: false,
                  notify: true, betas: true, betasEnabled: true },
                { tag: "a beta build", stored: {}, beta: true, notify: true, betas: true, betasEnabled: false }
            ]
        }
        function test_settingsShowWhatIsStored(data) {
            openSettings(data.stored, data.beta)
            compare(item("notify").checked, data.notify)
            compare(item("betas").checked, data.betas)
            compare(item("betas").enabled, data.betasEnabled)
            compare(fake.settings.calls, [])
        }

        function test_settingsWriteTheUsersChoice() {
            openSettings({}, false)
            mouseClick(item("betas"))
            mouseClick(item("notify"))
            compare(fake.settings.calls, ["UpdateChecker/IncludingBetas=true", "UpdateChecker/CheckForUpdates=false"])
            verify(!item("betas").enabled)
        }

        function test_systemFolderLinkOpensTheLogFolder() {
            openSettings({}, false)
            mouseClick(item("systemFolder"))
            compare(screens.openedUrls, ["file:///tmp/Velumo"])
        }
    }
}
