#!/usr/bin/env python3
"""Unity batches never hold two files that declare the same file-local name."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
SCRIPT = os.path.join(ROOT, 'scripts', 'unity_groups.py')
sys.path.insert(0, os.path.join(ROOT, 'scripts'))
import unity_groups  # noqa: E402


def batches(size, sources):
    """Runs the script over {library: [paths]} and gives {library: [[file names]...]}."""
    with tempfile.NamedTemporaryFile('w', suffix='.txt') as listing:
        for library, paths in sources.items():
            for path in paths:
                listing.write(f'{library}\t{path}\n')
        listing.flush()
        output = subprocess.run([sys.executable, SCRIPT, str(size), listing.name], check=True,
                                stdout=subprocess.PIPE, universal_newlines=True).stdout
    result = {}
    for line in output.splitlines():
        library, number, path = line.split('\t')
        groups = result.setdefault(library, [])
        while len(groups) <= int(number):
            groups.append([])
        groups[int(number)].append(os.path.basename(path))
    return result


class UnityGroupsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, 'w') as source:
            source.write(textwrap.dedent(text))
        return path

    def test_file_local_names(self):
        cases = {
            'unnamed namespace': ('''
                namespace {
                const QString kTitle = QStringLiteral("a;b{");  // "}" in a comment
                constexpr int kMargin{4};
                QString number(double value)
                {
                    return QString::number(value);
                }
                struct Row { int cells; };
                enum class Side { Left };
                using Rows = QVector<Row>;
                template <typename T> T twice(T v) { return v + v; }
                }  // namespace
                ''', {'kTitle', 'kMargin', 'number', 'Row', 'Side', 'Rows', 'twice'}),
            'static and macros': ('''
                #define KEY(name) name
                static const int kLimit = 3;
                static bool isEmpty(const QString &text) { return text.isEmpty(); }
                int Widget::height() const { static int cached = 0; return cached; }
                ''', {'#KEY', 'kLimit', 'isEmpty'}),
            'class members are not file-local': ('''
                class Local : public QObject
                {
                    static int count;
                    void paint();
                };
                void Board::paint() { const int kInner = 2; }
                namespace tavrin { int shared = 1; }
                ''', set()),
        }
        for title, (text, expected) in cases.items():
            with self.subTest(title):
                path = self.write('case.cpp', text)
                self.assertEqual(unity_groups.file_local_names(path), expected)

    def test_clashing_files_are_kept_apart(self):
        first = self.write('a.cpp', 'namespace {\nconst int kHeight = 1;\n}\n')
        second = self.write('b.cpp', 'namespace {\nconst int kHeight = 2;\n}\n')
        third = self.write('c.cpp', 'static int helper() { return 3; }\n')
        macro = self.write('d.cpp', '#define CELL 4\n')
        other_macro = self.write('e.cpp', '#define CELL 5\n')
        self.assertEqual(batches(8, {'lib': [first, second, third, macro, other_macro]}),
                         {'lib': [['a.cpp', 'c.cpp', 'd.cpp'], ['b.cpp', 'e.cpp']]})
        # Each library is batched on its own: the same name in two libraries is no clash.
        self.assertEqual(batches(8, {'one': [first], 'two': [second]}),
                         {'one': [['a.cpp']], 'two': [['b.cpp']]})

    def test_batch_size(self):
        files = [self.write(f'f{n}.cpp', f'int value{n}() {{ return {n}; }}\n') for n in range(5)]
        self.assertEqual(batches(2, {'lib': files}),
                         {'lib': [['f0.cpp', 'f1.cpp'], ['f2.cpp', 'f3.cpp'], ['f4.cpp']]})


def programs(size, paths):
    """Runs the script's test mode over one folder and gives {program: [[file names]...]}."""
    with tempfile.NamedTemporaryFile('w', suffix='.txt') as listing:
        for path in paths:
            listing.write(f'tests\t{path}\n')
        listing.flush()
        output = subprocess.run([sys.executable, SCRIPT, '--tests', str(size), listing.name],
                                check=True, stdout=subprocess.PIPE,
                                universal_newlines=True).stdout
    result = {}
    for line in output.splitlines():
        _, program, number, path = line.split('\t')
        if program == '-':
            result.setdefault('-', []).append([os.path.basename(path)])
            continue
        groups = result.setdefault(program, [])
        while len(groups) <= int(number):
            groups.append([])
        groups[int(number)].append(os.path.basename(path))
    return result


class TestProgramsTest(UnityGroupsTest):
    def test_programs_and_batches(self):
        cases = {
            'tests share a program and a batch': (
                {'a.cpp': 'class TestA : public QObject {};\n',
                 'b.cpp': 'class TestB : public QObject {};\n'},
                {'0': [['a.cpp', 'b.cpp']]}),
            'a file-scope name twice means two programs': (
                {'a.cpp': 'struct Fixture { int a; };\n',
                 'b.cpp': 'struct Fixture { double b; };\n'},
                {'0': [['a.cpp']], '1': [['b.cpp']]}),
            'pointer events through the window system keep a program of their own': (
                {'a.cpp': '#define QTEST_QPA_MOUSE_HANDLING\nclass TestA {};\n',
                 'b.cpp': 'class TestB {};\n',
                 'c.cpp': '#define QTEST_QPA_MOUSE_HANDLING\nclass TestC {};\n'},
                {'0q': [['a.cpp', 'c.cpp']], '1': [['b.cpp']]}),
            'a test with its own main stands alone': (
                {'a.cpp': 'int main(int argc, char *argv[])\n{\n    return 0;\n}\n',
                 'b.cpp': 'class TestB {};\n'},
                {'-': [['a.cpp']], '0': [['b.cpp']]}),
            'file-local names of one spelling are batched apart': (
                {'a.cpp': 'namespace {\nconst int kHeight = 1;\n}\nclass TestA {};\n',
                 'b.cpp': 'namespace {\nconst int kHeight = 2;\n}\nclass TestB {};\n'},
                {'0': [['a.cpp'], ['b.cpp']]}),
            'one meta-type declared twice is batched apart': (
                {'a.cpp': 'Q_DECLARE_METATYPE(QMargins)\nclass TestA {};\n',
                 'b.cpp': 'Q_DECLARE_METATYPE(QMargins)\nclass TestB {};\n'},
                {'0': [['a.cpp'], ['b.cpp']]}),
        }
        for title, (files, expected) in cases.items():
            with self.subTest(title):
                paths = [self.write(name, text) for name, text in files.items()]
                self.assertEqual(programs(8, paths), expected)

    def test_names_seen_from_headers_and_namespaces(self):
        # A header of the tests declares a function and a fixture namespace.
        self.write('rig.h', '''
            inline void setScale(double scale) {}
            namespace Rig {
            struct Board { int width; };
            }
            ''')
        includer = self.write('a.cpp', '#include "rig.h"\nclass TestA {};\n')
        own = self.write('b.cpp', 'namespace {\nvoid setScale(double) {}\n}\nclass TestB {};\n')
        user = self.write('c.cpp', '#include "rig.h"\nusing namespace Rig;\nclass TestC {};\n')
        board = self.write('d.cpp', 'namespace {\nstruct Board {};\n}\nclass TestD {};\n')
        plain = self.write('e.cpp', 'class TestE {};\n')
        result = programs(8, [user, includer, own, board, plain])
        self.assertEqual(list(result), ['0'])
        batches = result['0']
        for first, second in (('a.cpp', 'b.cpp'), ('c.cpp', 'd.cpp'), ('c.cpp', 'b.cpp')):
            self.assertFalse(any(first in batch and second in batch for batch in batches),
                             (first, second, batches))
        # The file that uses a namespace comes after the others of its batch.
        for batch in batches:
            if 'c.cpp' in batch:
                self.assertEqual(batch[-1], 'c.cpp')


if __name__ == '__main__':
    unittest.main()
