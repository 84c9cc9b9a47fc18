/*
 * Classifies the current selection into linked images, monochrome images and other art, skipping
 * groups. A label run can then warn about art that the envelope leaves flat and decide whether
 * anything is left to distort.
 */
#include "plugin/imagecheck.h"

#include "plugin/hostsuites.h"

#include "host/sdk/hostcodes.h"

namespace plugin {

namespace {

bool IsMonochrome(hostsdk::ArtHandle raster)
{
    hostsdk::RasterRecord record {};
    record.colourSpace = 0xFF;
    record.originalColourSpace = 0xFF;
    // A failing raster query counts as not monochrome, so that art is treated as distortable.
    return sRaster->GetRasterInfo(raster, &record) == hostsdk::kNoError && record.bitsPerPixel == 1;
}

} // namespace

ImageCheck CheckSelectedImages()
{
    hostsdk::ArtHandle **matches = nullptr;
    int32_t count = 0;
    if (sMatchingArt->GetSelectedArt(&matches, &count) != hostsdk::kNoError)
        return { ImageCheck::None, true };

    bool linked = false;
    bool monochrome = false;
    bool distortable = false;
    for (int32_t i = 0; matches && i < count; ++i) {
        const hostsdk::ArtHandle art = (*matches)[i];
        int16_t type = hostsdk::kUnknownArt;
        // Art whose type cannot be read is skipped in the same way as a group.
        if (sArt->GetArtType(art, &type) != hostsdk::kNoError || type == hostsdk::kGroupArt)
            continue;
        if (type == hostsdk::kPlacedArt)
            linked = true;
        else if (type == hostsdk::kRasterArt && IsMonochrome(art))
            monochrome = true;
        else
            distortable = true;
    }
    // The matches handle comes back from the host and is released through the memory suite.
    if (matches)
        sMdMemory->DisposeHandle(reinterpret_cast<void **>(matches));

    // Linked outranks monochrome: a selection holding both reports Linked. A lone placed image
    // gives { Linked, false }.
    if (linked)
        return { ImageCheck::Linked, distortable };
    if (monochrome)
        return { ImageCheck::Monochrome, distortable };
    return { ImageCheck::None, true };
}

} // namespace plugin
