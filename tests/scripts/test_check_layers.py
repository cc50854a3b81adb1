#!/usr/bin/env python3
"""The layer check passes on the project's tree and fails on includes that point upward."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
CHECK = os.path.join(ROOT, 'scripts', 'check_layers.py')

LAYERS = textwrap.dedent('''\
    # bottom first
    add_subdirectory(core)        # the lowest layer
    add_subdirectory(model/base)  # nested, but below model
    add_subdirectory(model)
    add_subdirectory(board)
    ''')


def run_check(src):
    result = subprocess.run([sys.executable, CHECK, src], stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, universal_newlines=True)
    return result.returncode, result.stdout


class TreeCase(unittest.TestCase):
    def make_tree(self, files):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        src = os.path.join(folder.name, 'src')
        files = dict({'CMakeLists.txt': LAYERS, 'core/settings.h': '', 'model/base/record.h': '',
                      'model/page.h': '', 'board/view.h': ''}, **files)
        for name, text in files.items():
            path = os.path.join(src, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)
        return src


class TestCheckLayers(TreeCase):
    def test_project_tree_passes(self):
        code, output = run_check(os.path.join(ROOT, 'src'))
        self.assertEqual(code, 0, output)

    def test_downward_and_same_folder_includes_pass(self):
        src = self.make_tree({
            'board/view.cpp': '#include "view.h"\n#include "model/page.h"\n#include "core/settings.h"\n'
                              '#include "ui_view.h"\n#include "view.moc"\n#include <QWidget>\n',
            'model/page.cpp': '#include "page.h"\n#include "model/base/record.h"\n',
        })
        code, output = run_check(src)
        self.assertEqual(code, 0, output)

    def test_faults_are_reported(self):
        cases = {
            'upward include': ('core/settings.cpp', '#include "board/view.h"\n',
                               'core/settings.cpp:1: core/settings.cpp (layer core) includes '
                               '"board/view.h" of the higher layer board'),
            'nested layer reaching its parent': ('model/base/record.cpp', '\n#include "model/page.h"\n',
                                                 'model/base/record.cpp:2'),
            'bare name of another folder': ('board/view.cpp', '#include "page.h"\n',
                                            '"page.h" must name its folder'),
            'relative path': ('board/view.cpp', '#include "../model/page.h"\n', 'relative path'),
            'missing header': ('board/view.cpp', '#include "model/gone.h"\n', 'not a header'),
        }
        for label, (name, text, expected) in cases.items():
            with self.subTest(label):
                code, output = run_check(self.make_tree({name: text}))
                self.assertEqual(code, 1, output)
                self.assertIn(expected, output)

    def test_wrong_include_in_the_real_tree_fails(self):
        # A copy of the real layer list with one deliberately wrong include.
        with open(os.path.join(ROOT, 'src', 'CMakeLists.txt'), encoding='utf-8') as f:
            layers = f.read()
        src = self.make_tree({'CMakeLists.txt': layers, 'app/mainwindow.h': '',
                              'platform/fileopener.cpp': '#include "app/mainwindow.h"\n'})
        code, output = run_check(src)
        self.assertEqual(code, 1, output)
        self.assertIn('(layer platform) includes "app/mainwindow.h" of the higher layer app', output)


if __name__ == '__main__':
    unittest.main()
