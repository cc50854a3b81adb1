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


if __name__ == '__main__':
    unittest.main()
