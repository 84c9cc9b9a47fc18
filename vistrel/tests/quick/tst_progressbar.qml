import QtQuick 2.9
import QtTest 1.2

// The progress bars of every generation: the determinate indicator and the indeterminate motion.
Item {
    id: root
    width: 400
    height: 200

    TestCase {
        name: "ProgressBar"
        when: windowShown

        function create(version, properties) {
            return Qt.createQmlObject("import RavelinUI " + version + "\nProgressBar { width: 300; " + properties
                                      + " }", root)
        }

        function generations() {
            return [
                { tag: "1.0", version: "1.0" },
                { tag: "2.0", version: "2.0" },
                { tag: "2.1", version: "2.1" }
            ]
        }

        function test_values_data() {
            return [
                { tag: "1.0 quarter", version: "1.0", from: 0, to: 1, value: 0.25, fraction: 0.25 },
                { tag: "2.0 middle of a range", version: "2.0", from: 10, to: 30, value: 25, fraction: 0.75 },
                { tag: "2.1 above the range", version: "2.1", from: 0, to: 100, value: 150, fraction: 1 },
                { tag: "2.1 below the range", version: "2.1", from: 0, to: 100, value: -5, fraction: 0 }
            ]
        }

        function test_values(data) {
            var bar = create(data.version, "from: " + data.from + "; to: " + data.to + "; value: " + data.value)
            var indicator = bar.contentItem.indicator
            compare(indicator.x, 0)
            fuzzyCompare(indicator.width, data.fraction * bar.contentItem.width, 0.001)
            bar.destroy()
        }

        // The indicator runs to a third of the track, then past its end, then waits and comes back
        // in from the left; turned determinate it shows the value again.
        function test_indeterminateMotion_data() {
            return generations()
        }

        function test_indeterminateMotion(data) {
            var bar = create(data.version, "value: 0.5")
            var motion = bar.contentItem.motion
            var width = bar.contentItem.width
            var indicatorWidth = 0.35 * width
            var visited = []
            var leftAt = 0
            var backAt = 0
            motion.xOffsetChanged.connect(function() {
                var x = motion.xOffset
                if (x === width / 3 || x === 2 * width / 3 + indicatorWidth)
                    visited.push(x)
                if (x === 2 * width / 3 + indicatorWidth)
                    leftAt = Date.now()
                if (x === -indicatorWidth && leftAt && !backAt)
                    backAt = Date.now()
            })

            bar.indeterminate = true
            compare(bar.contentItem.indicator.width, indicatorWidth)
            tryVerify(function() { return backAt > 0 }, 30000)
            compare(visited, [width / 3, 2 * width / 3 + indicatorWidth])
            verify(backAt - leftAt >= 290, backAt - leftAt)
            tryVerify(function() { return motion.xOffset > -indicatorWidth }, 30000)
            compare(bar.contentItem.indicator.x, motion.xOffset)

            bar.indeterminate = false
            compare(bar.contentItem.indicator.x, 0)
            compare(bar.contentItem.indicator.width, 0.5 * width)
            tryVerify(function() { return !motion.__run.running }, 30000)
            var settled = motion.xOffset
            wait(400)
            compare(motion.xOffset, settled)
            bar.destroy()
        }

        function test_startsIndeterminate() {
            var bar = create("2.1", "indeterminate: true")
            var motion = bar.contentItem.motion
            tryVerify(function() { return motion.xOffset > 0 }, 30000)
            bar.destroy()
        }
    }
}
