/*
 * Tests for MeshGrid: building a grid of patches over a box, inserting and removing column and row
 * lines, mapping mesh coordinates to points, and finding the slot of a vertex's control handle.
 * Every slot builds its own grid, so no state is shared between cases. Each data-driven case pairs
 * a _data function, which declares columns and adds named rows, with a test function that fetches
 * one row at a time.
 */
#include "host/sim/meshgrid.h"

#include <QtTest>

using hostsim::Box;
using hostsim::MeshGrid;
using hostsim::Point;

class TestMeshGrid : public QObject
{
    Q_OBJECT
private slots:
    void insertColumnLineSplitsThePatch()
    {
        // One column and one row over a 90 by 30 box: a single patch whose four vertices are the
        // box's corners.
        MeshGrid grid(Box { 0, 0, 90, 30 }, 1, 1);
        // The position is in column units, so 0.5 is halfway across column 0; the new line gets
        // index 1 and its vertices sit at x = 0.5 * 90 = 45.
        QCOMPARE(grid.insertColumnLine(0.5), 1);
        QCOMPARE(grid.columns(), 2);
        QCOMPARE(grid.vertex(1, 0).point, (Point { 45, 0 }));
        QCOMPARE(grid.vertex(1, 1).point, (Point { 45, 30 }));
        // The straight edge stays straight: handles at a third of each half.
        QCOMPARE(*grid.vertex(0, 0).controls[0], (Point { 15, 0 }));
        // Each half is 45 wide, so the new vertex's handle toward the previous column sits a third
        // of the way back: 45 - 15 = 30.
        QCOMPARE(*grid.vertex(1, 0).controls[1], (Point { 30, 0 }));
        // The handle up the new column line sits a third of the 30-unit height above the bottom
        // vertex, at y = 10.
        QCOMPARE(*grid.vertex(1, 0).controls[2], (Point { 45, 10 }));
        // Row 0 has no previous row, so the handle slot pointing that way stays empty.
        QVERIFY(!grid.vertex(1, 0).controls[3]);
        // After the first split, 1.5 is halfway through the second column (45 to 90), giving x =
        // 67.5 and line index 2.
        QCOMPARE(grid.insertColumnLine(1.5), 2);
        QCOMPARE(grid.vertex(2, 0).point.x, 67.5);
    }

    void mapFollowsTheMesh()
    {
        // Two by two patches over 40 by 20; map takes fractions of the whole mesh, not column
        // units, so (0.25, 0.5) gives (0.25 * 40, 0.5 * 20) = (10, 10).
        MeshGrid grid(Box { 0, 0, 40, 20 }, 2, 2);
        QCOMPARE(grid.map(0.25, 0.5), (Point { 10, 10 }));
        QCOMPARE(grid.map(1, 1), (Point { 40, 20 }));
        // Moves the shared middle vertex only; map at the mesh's centre must land on it exactly,
        // while the corner at (0, 0) stays put.
        grid.vertex(1, 1).point = { 20, 30 };
        // A moved vertex takes its own point along; a patch's straight edges keep their handles.
        QCOMPARE(grid.map(0.5, 0.5), (Point { 20, 30 }));
        QCOMPARE(grid.map(0, 0), (Point { 0, 0 }));
    }

    void insertRowLineReturnsItsIndex()
    {
        // Rows are 40 high, so 1.5 is halfway through row 1 (40 to 80): the new line lies at y =
        // 60 and gets index 2.
        MeshGrid grid(Box { 0, 0, 30, 80 }, 1, 2);
        QCOMPARE(grid.insertRowLine(1.5), 2);
        QCOMPARE(grid.rows(), 3);
        QCOMPARE(grid.vertex(0, 2).point, (Point { 0, 60 }));
    }

    // On a two by two grid the existing lines lie at 0, 1 and 2; each position here is either on
    // one of them or outside 0 to 2.
    void insertOnALineOrOutsideIsRefused_data()
    {
        QTest::addColumn<double>("position");
        QTest::newRow("on a line") << 1.0;
        QTest::newRow("border") << 0.0;
        QTest::newRow("beyond") << 2.5;
        QTest::newRow("negative") << -0.5;
    }
    void insertOnALineOrOutsideIsRefused()
    {
        QFETCH(double, position);
        MeshGrid grid(Box { 0, 0, 10, 10 }, 2, 2);
        // Both insertions must refuse with -1 and leave the counts unchanged.
        QCOMPARE(grid.insertColumnLine(position), -1);
        QCOMPARE(grid.insertRowLine(position), -1);
        QCOMPARE(grid.columns(), 2);
    }

    void removeLinesMergesPatches_data()
    {
        QTest::addColumn<double>("column");
        QTest::addColumn<double>("row");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        // A whole-number position inside the grid names a line to remove; a fractional position,
        // or one on the border, leaves that direction as it was.
        QTest::newRow("both lines") << 1.0 << 1.0 << 3 << 3;
        QTest::newRow("column only") << 2.0 << 0.5 << 3 << 4;
        QTest::newRow("inside a patch") << 0.5 << 2.5 << 4 << 4;
        QTest::newRow("border") << 4.0 << 0.0 << 4 << 4;
    }
    void removeLinesMergesPatches()
    {
        QFETCH(double, column);
        QFETCH(double, row);
        QFETCH(int, columns);
        QFETCH(int, rows);
        MeshGrid grid(Box { 0, 0, 40, 40 }, 4, 4);
        grid.removeLines(column, row);
        QCOMPARE(grid.columns(), columns);
        QCOMPARE(grid.rows(), rows);
        // Vertices stay a full (columns + 1) by (rows + 1) lattice after merging, and the outer
        // bounds never shrink.
        QCOMPARE(int(grid.vertices().size()), (columns + 1) * (rows + 1));
        QCOMPARE(grid.bounds(), (Box { 0, 0, 40, 40 }));
    }

    void controlIndicesAreNegativeAtTheBorder_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("index");
        // Direction 0 walks along columns and 1 along rows; side 0 looks to the next line and 1 to
        // the previous one. A neighbour beyond the border, an unknown direction or a vertex
        // outside the two by two grid (columns 0 to 2) all give -1.
        QTest::newRow("left edge, previous column") << 0 << 1 << 0 << 1 << -1;
        QTest::newRow("left edge, next column") << 0 << 1 << 0 << 0 << 0;
        QTest::newRow("right edge, next column") << 2 << 1 << 0 << 0 << -1;
        QTest::newRow("bottom, previous row") << 1 << 0 << 1 << 1 << -1;
        QTest::newRow("top, next row") << 1 << 2 << 1 << 0 << -1;
        QTest::newRow("inside, previous row") << 1 << 1 << 1 << 1 << 3;
        QTest::newRow("bad direction") << 1 << 1 << 2 << 0 << -1;
        QTest::newRow("outside the mesh") << 3 << 1 << 0 << 1 << -1;
    }
    void controlIndicesAreNegativeAtTheBorder()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, direction);
        QFETCH(int, side);
        QFETCH(int, index);
        const MeshGrid grid(Box { 0, 0, 20, 20 }, 2, 2);
        QCOMPARE(grid.controlIndex(column, row, direction, side), index);
    }
};

QTEST_GUILESS_MAIN(TestMeshGrid)
#include "tst_meshgrid.moc"
