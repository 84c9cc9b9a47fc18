#pragma once

#include "plugin/conegeometry.h"

#include <memory>

namespace plugin {

// Maps the envelope mesh's grid onto the label's final shape. A modifier is made for one placement
// of the mesh vertices and dropped afterwards.
class IModifier
{
public:
    virtual ~IModifier() = default;

    // Position of grid vertex (column, row) with the unit directions of increasing column (along a
    // row) and of increasing row.
    virtual void Vertex(int column, int row, Point &position, Point &columnTangent, Point &rowTangent) = 0;

    // The label's length along a row at fraction t of the rows (0 the first row, 1 the last); the
    // mesh's curve handles are sized from it.
    virtual Real RowWidth(float t) = 0;
};

// Picks the modifier for a cone: flat when the diameters differ by less than 0.01, curved otherwise.
// This tests diameters while ValidateCone tests radii, so a difference from 0.01 up to 0.02 gets a
// flat verdict and a curved mesh; placed documents depend on that, so the two tests stay apart.
std::unique_ptr<IModifier> MakeModifier(const ConeParameters &cone, int columns, int rows,
                                        const Rectangle &label, const Rectangle &mesh);

} // namespace plugin
