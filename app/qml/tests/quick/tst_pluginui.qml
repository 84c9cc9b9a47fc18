import QtQuick 2.9
import QtTest 1.2

// The label parameters window against a fake controller: what it asks when it loads, how it shows
// lengths in the document's unit, what the user's edits write back, the verdict, and the pages.
Item {
    id: root
    width: 600
    height: 430

    TextMetrics {
        id: plainText
    }

    ScreenTestCase {
        name: "PluginUI"
        host: root
        screenUrl: "qrc:/qml/PluginUI.qml"

        function shownValue(line) {
            return findChild(item(line), "value").text
        }

        // What the screen did after it loaded.
        function callsAfterLoad() {
            return fake.calls.slice(callsAtLoad)
        }

        function type(field, text) {
            var input = field.numericField
            input.forceActiveFocus()
            input.selectAll()
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
            keyClick(Qt.Key_Return)
        }

        function test_loadingAsksForTheLabelAndChecksForUpdates() {
            load()
            compare(fake.window.calls, ["resize 600 430"])
            compare(fake.calls, ["requestInformation", "startChecking"])
            compare(item("pageTitle").text, "Velumo Maker")
        }

        function test_lengthsInTheDocumentUnit_data() {
            return [
                { tag: "points", scale: 1, unit: "pt", width: 300, height: 120, top: 120, shownTop: "120.000" },
                { tag: "millimetres", scale: 0.352777778, unit: "mm", width: 283.46, height: 141.73, top: 141.7323,
                  shownTop: "50.000" },
                { tag: "stored above the limit", scale: 1, unit: "pt", width: 1, height: 1, top: 12345.6,
                  shownTop: "12345.600" }
            ]
        }
        function test_lengthsInTheDocumentUnit(data) {
            fake.unitScale = data.scale
            fake.unitName = data.unit
            fake.labelWidth = data.width
            fake.labelHeight = data.height
            fake.diameterTop = data.top
            fake.circumference = data.width
            load()
            compare(shownValue("labelWidth"), "%1".arg(data.width * data.scale))
            compare(shownValue("labelHeight"), "%1".arg(data.height * data.scale))
            compare(shownValue("circumference"), "%1".arg(data.width * data.scale))
            compare(item("diameterTop").text, data.shownTop)
            compare(item("diameterTop").units, data.unit)
            compare(callsAfterLoad(), [])
        }

        function test_typedDiameterIsWrittenInPoints_data() {
            return [
                { tag: "millimetres", field: "diameterTop", scale: 0.352777778, typed: "50", points: 141.732 },
                { tag: "bottom, points", field: "diameterBottom", scale: 1, typed: "80.5", points: 80.5 },
                { tag: "decimal comma", field: "diameterBottom", scale: 1, typed: "7,5", points: 7.5 },
                { tag: "above the limit", field: "diameterTop", scale: 0.352777778, typed: "20000",
                  points: 10000 / 0.352777778 },
                { tag: "negative", field: "diameterTop", scale: 1, typed: "-5", points: 0 }
            ]
        }
        function test_typedDiameterIsWrittenInPoints(data) {
            fake.unitScale = data.scale
            load()
            type(item(data.field), data.typed)
            fuzzyCompare(fake[data.field], data.points, 0.001)
            var calls = callsAfterLoad()
            compare(calls.length, 1, calls.join("; "))
            verify(calls[0].indexOf(data.field === "diameterTop" ? "top " : "bottom ") === 0, calls[0])
        }

        function test_choosingConeBottomSendsOneRequest() {
            load()
            var combo = item("alignment")
            mouseClick(combo)
            tryVerify(function() { return combo.popup.opened })
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryVerify(function() { return !combo.popup.visible })
            compare(combo.currentText, "Cone Bottom")
            compare(fake.alignment, 2)
            compare(callsAfterLoad(), ["alignment 2"])
        }

        function test_verdict_data() {
            return [
                { tag: "cone", flat: false, overlaps: false, type: "Conical", overlapText: "NO" },
                { tag: "cylinder", flat: true, overlaps: false, type: "Cylindrical", overlapText: "NO" },
                { tag: "overlapping", flat: false, overlaps: true, type: "Conical", overlapText: "YES" }
            ]
        }
        function test_verdict(data) {
            fake.flat = data.flat
            fake.overlaps = data.overlaps
            load()
            compare(item("statusHeading").text, "Status")
            compare(shownValue("labelType"), data.type)
            compare(shownValue("overlaps"), data.overlapText)
            verify(!item("error").visible)
            verify(item("commit").enabled)
        }

        // The error text comes from the plug-in or the pipe: markup in it is shown, not rendered.
        function test_refusedConeShowsTheErrorAndCannotBeCommitted() {
            load()
            fake.error = "Cone <b>bottom</b> too small\n\n<img src='file:///etc/passwd'>"
            var error = item("error")
            verify(error.visible)
            compare(error.text, fake.error)
            compare(error.textFormat, Text.PlainText)
            compare(error.color, "#ed1d24")
            compare(item("statusHeading").text, "Error")
            compare(item("statusHeading").color, "#ed1d24")
            verify(!item("labelType").visible)
            verify(!item("circumference").visible)
            verify(!item("commit").enabled)
            fake.error = ""
            verify(item("commit").enabled)
            compare(item("statusHeading").text, "Status")
        }

        // The unit's name comes from the plug-in: each label shows markup in it as it stands, and an
        // image in it is never fetched. A text that does read markup, made after the page, shows when
        // the page's images would have been asked for.
        function test_unitNameIsNeverMarkup() {
            var unitImage = "http://127.0.0.1:9/unit.png"
            fake.unitName = "<b>mm</b><img src=\"" + unitImage + "\">"
            load()
            var labels = ["labelWidth", "labelHeight", "circumference"].map(function(line) {
                return findChild(item(line), "unit")
            })
            labels.push(findChild(item("diameterTop"), "unitsText"), findChild(item("diameterBottom"), "unitsText"))
            for (var i = 0; i < labels.length; ++i) {
                verify(labels[i], "unit label " + i)
                plainText.font = labels[i].font
                plainText.text = labels[i].text
                verify(labels[i].text.indexOf(fake.unitName) !== -1, labels[i].text)
                fuzzyCompare(labels[i].implicitWidth, plainText.advanceWidth, 1)
            }

            var witnessImage = "http://127.0.0.1:9/witness.png"
            Qt.createQmlObject("import QtQuick 2.9\nText { text: '<img src=\"" + witnessImage + "\">' }", screen)
            tryVerify(function() { return screens.fetchedUrls().indexOf(witnessImage) !== -1 })
            compare(screens.fetchedUrls().indexOf(unitImage), -1)
        }

        // A unit's name comes from the plug-in and may be long: it is cut short with an ellipsis, so the
        // page keeps to the window and both buttons stay inside it, whole and usable. The document's
        // own units show whole, as wide as their text.
        function test_longUnitNameKeepsTheButtonsInside_data() {
            var words = ""
            while (words.length < 100)
                words += "millimetre "
            return [
                { tag: "millimetres", unit: "mm", whole: true },
                { tag: "centimetres", unit: "cm", whole: true },
                { tag: "inches", unit: "in", whole: true },
                { tag: "points", unit: "pt", whole: true },
                { tag: "a hundred characters", unit: words.slice(0, 100), whole: false },
                { tag: "a hundred characters without a break", unit: Array(101).join("m"), whole: false }
            ]
        }
        function test_longUnitNameKeepsTheButtonsInside(data) {
            fake.unitName = data.unit
            load()
            compare(fake.window.calls, ["resize 600 430"])
            var inside = function(shown, what) {
                var corner = shown.mapToItem(screen, 0, 0)
                verify(shown.visible && shown.width > 0, what)
                verify(corner.x >= 0 && corner.x + shown.width <= screen.width, what + " at x " + corner.x)
                verify(corner.y >= 0 && corner.y + shown.height <= screen.height, what + " at y " + corner.y)
            }
            var units = ["labelWidth", "labelHeight", "circumference"].map(function(line) {
                return findChild(item(line), "unit")
            })
            units.push(findChild(item("diameterTop"), "unitsText"), findChild(item("diameterBottom"), "unitsText"))
            for (var i = 0; i < units.length; ++i) {
                inside(units[i], "unit " + i)
                compare(units[i].textFormat, Text.PlainText)
                compare(units[i].truncated, !data.whole)
            }
            inside(item("diameterTop").numericField, "top diameter field")
            inside(item("alignment"), "alignment")
            inside(item("cancel"), "Cancel")
            inside(item("commit"), "Commit")
            mouseClick(item("commit"))
            compare(callsAfterLoad(), ["commit", "quit"])
        }

        function test_endingTheRun_data() {
            return [
                { tag: "commit", button: "commit", succeeds: true, calls: ["commit", "quit"] },
                { tag: "failed commit", button: "commit", succeeds: false, calls: ["commit"] },
                { tag: "cancel", button: "cancel", succeeds: true, calls: ["quit"] }
            ]
        }
        function test_endingTheRun(data) {
            fake.commitSucceeds = data.succeeds
            load()
            mouseClick(item(data.button))
            compare(callsAfterLoad(), data.calls)
        }

        // A page keeps nothing between visits; coming back shows the controller's values again and
        // asks the plug-in nothing.
        function test_pagesFollowTheTabs() {
            fake.labelWidth = 200
            load()
            var titles = { about: "About", settings: "Settings", help: "Help", label: "Velumo Maker" }
            for (var tab in titles) {
                mouseClick(item("tab-" + tab))
                compare(item("pageTitle").text, titles[tab])
            }
            compare(shownValue("labelWidth"), "200")
            compare(callsAfterLoad(), [])
        }

        // The help page's link is drawn in the page's yellow, and a click on it opens the online help.
        function test_helpLinkIsYellowAndOpensTheHelp() {
            load()
            mouseClick(item("tab-help"))
            var paragraph = item("paragraph3")
            // A picture of the whole window, so that the text lies on the page's own fill.
            var picture = pictures.take(screen)
            verify(picture)
            var yellow = null
            for (var y = 0; y < paragraph.height && !yellow; ++y) {
                for (var x = 0; x < paragraph.width && !yellow; ++x) {
                    var at = paragraph.mapToItem(screen, x, y)
                    var colour = picture.pixel(at.x, at.y)
                    var distance = Math.abs(colour.r * 255 - 0xfa) + Math.abs(colour.g * 255 - 0xca)
                            + Math.abs(colour.b * 255 - 0x43)
                    if (distance <= 12)
                        yellow = { x: x, y: y }
                }
            }
            verify(yellow, "no part of the paragraph is drawn in #faca43")
            mouseClick(paragraph, yellow.x, yellow.y)
            compare(screens.openedUrls, ["https://quillmoor.com/support/velumo-help/"])
        }

        function test_aboutShowsTheVersion() {
            load()
            mouseClick(item("tab-about"))
            compare(item("version").text, "Version 1.5.1")
        }
    }
}
