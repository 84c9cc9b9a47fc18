.pragma library

// The font families that stand in for the designers' choices where those are not installed (on Linux),
// so that text never falls back to a serif face.
var sansFallbacks = ["Liberation Sans", "DejaVu Sans"]
var monoFallbacks = ["Liberation Mono", "DejaVu Sans Mono"]

// The first of names that is installed, or "" when none is.
function availableFontName(names) {
    var installed = Qt.fontFamilies()
    for (var i = 0; i < names.length; ++i) {
        if (installed.indexOf(names[i]) !== -1)
            return names[i]
    }
    return ""
}

function sansFamily(names) {
    return availableFontName(names.concat(sansFallbacks))
}

function monoFamily(names) {
    return availableFontName(names.concat(monoFallbacks))
}
