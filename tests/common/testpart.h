#ifndef TESTPART_H
#define TESTPART_H

// A long test of many data rows may run as several CTest entries, each a part of its rows
// (TAVRIN_SPLIT_TESTS in tests/CMakeLists.txt), so that CTest spreads them over the cores.
class TestPart
{
public:
    // Whether this process runs the data row of that index, counted from 0 in the order the
    // rows are added: of n parts (TAVRIN_TEST_PART="k/n"), part k runs the rows whose index
    // divided by n leaves k - 1. Without a part, every row.
    static bool runsRow(int row);
};

#endif // TESTPART_H
