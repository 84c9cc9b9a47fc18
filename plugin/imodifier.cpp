/*
 * Chooses between the flat and the curved mesh layout for a cone and returns it owned by the
 * caller.
 */
#include "plugin/imodifier.h"

#include "plugin/curvemodifier.h"
#include "plugin/flatmodifier.h"

#include <cmath>

namespace plugin {

std::unique_ptr<IModifier> MakeModifier(const ConeParameters &cone, int columns, int rows,
                                        const Rectangle &label, const Rectangle &mesh)
{
    // Diameters 100 and 100.015 differ by 0.015, so they get the flat modifier.
    if (std::abs(double(cone.diameterTop) - cone.diameterBottom) < 0.01)
        return std::make_unique<FlatModifier>(columns, rows, label, mesh);
    return std::make_unique<CurveModifier>(cone, columns, rows, label, mesh);
}

} // namespace plugin
