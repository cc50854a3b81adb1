#ifndef TESTREGISTRY_H
#define TESTREGISTRY_H

// Several tests are linked into one program to save their build; each still runs as a process
// of its own, chosen by the TAVRIN_TEST variable that CTest sets to the test's name.
class TestRegistry
{
public:
    using Main = int (*)(int argc, char *argv[]);

    // Registers the test whose source is the file (its name without folder and ending).
    static bool add(const char *sourceFile, Main main);
    // Runs the test that TAVRIN_TEST names; lists the program's tests when it names none.
    static int run(int argc, char *argv[]);
};

#endif // TESTREGISTRY_H
