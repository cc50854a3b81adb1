#!/usr/bin/env python3
"""The layer check passes on the project's tree and fails on includes its declared uses do not allow."""

from concurrent.futures import ThreadPoolExecutor
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
sys.path.insert(0, os.path.join(ROOT, 'scripts'))
import check_layers  # noqa: E402

CHECK = os.path.join(ROOT, 'scripts', 'check_layers.py')

# A small project laid out like the real one: instruments and media are siblings that both use
# the model, the board uses both, and formats/ is a group folder.
USES = {
    'core': '',
    'model': 'PUBLIC tavrin_core',
    'instruments': 'PUBLIC tavrin_model',
    'media': 'PUBLIC tavrin_model',
    'formats/svg': 'PUBLIC tavrin_model',
    'board': 'PUBLIC tavrin_instruments tavrin_media',
}
HEADERS = {
    'core': 'settings.h', 'model': 'page.h', 'instruments': 'ruler.h', 'media': 'player.h',
    'formats/svg': 'svgcodec.h', 'board': 'view.h',
}


def run_check(root):
    result = subprocess.run([sys.executable, CHECK, root], stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, universal_newlines=True)
    return result.returncode, result.stdout


def make_project(folder, uses=None, files=None):
    """A CMake project under folder with one static library per entry of uses."""
    uses = dict(USES, **(uses or {}))
    tree = {'CMakeLists.txt': 'cmake_minimum_required(VERSION 3.16)\n'
                              'project(Fixture LANGUAGES CXX)\nadd_subdirectory(src)\n',
            'src/CMakeLists.txt': ''.join('add_subdirectory(%s)\n' % f for f in sorted(uses))}
    for library, declared in uses.items():
        target = 'tavrin_' + library.replace('/', '_')
        header = HEADERS.get(library, 'lib.h')
        tree['src/%s/CMakeLists.txt' % library] = textwrap.dedent('''\
            add_library({0} STATIC {1} lib.cpp)
            target_link_libraries({0} {2})
            ''').format(target, header, declared)
        tree['src/%s/%s' % (library, header)] = ''
        tree['src/%s/lib.cpp' % library] = '#include "%s"\n' % header
    tree.update(files or {})
    for name, text in tree.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
    return folder


class TestCheckLayers(unittest.TestCase):
    def project(self, uses=None, files=None):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        return make_project(folder.name, uses, files)

    def test_declared_includes_pass(self):
        root = self.project(files={
            # Its own folder by bare name, generated files, a direct use and one passed on.
            'src/board/view.cpp': '#include "view.h"\n#include "ui_view.h"\n#include "view.moc"\n'
                                  '#include "media/player.h"\n#include "core/settings.h"\n'
                                  '#include <QWidget>\n',
            'src/board/view.ui': '<header>instruments/ruler.h</header>\n',
            'src/formats/svg/svgcodec.cpp': '#include "model/page.h"\n',
        })
        code, output = run_check(root)
        self.assertEqual(code, 0, output)

    def test_faults_name_the_file_and_both_libraries(self):
        cases = {
            'undeclared sibling': (
                {}, {'src/instruments/ruler.cpp': '#include "model/page.h"\n#include "media/player.h"\n'},
                'src/instruments/ruler.cpp:2: tavrin_instruments includes "media/player.h" of '
                'tavrin_media, which it does not use; declare the use in src/instruments/CMakeLists.txt'),
            'sibling through a form': (
                {}, {'src/media/player.ui': '<ui>\n <header>instruments/ruler.h</header>\n</ui>\n'},
                'src/media/player.ui:2: tavrin_media includes "instruments/ruler.h" of '
                'tavrin_instruments, which it does not use'),
            'higher library': (
                {}, {'src/core/settings.cpp': '#include "board/view.h"\n'},
                'src/core/settings.cpp:1: tavrin_core includes "board/view.h" of tavrin_board, '
                'a library above it (tavrin_board uses tavrin_core)'),
            'use that another library keeps private': (
                {'model': 'PRIVATE tavrin_core'}, {'src/media/player.cpp': '#include "core/settings.h"\n'},
                'src/media/player.cpp:1: tavrin_media includes "core/settings.h" of tavrin_core, '
                'which it does not use'),
            'relative path': (
                {}, {'src/board/view.cpp': '#include "../model/page.h"\n'},
                'src/board/view.cpp:1: tavrin_board includes "../model/page.h" of tavrin_model by a '
                'relative path'),
            'bare name of another folder': (
                {}, {'src/board/view.cpp': '#include "page.h"\n'},
                'src/board/view.cpp:1: tavrin_board includes "page.h" by its bare name, but it is a '
                'header of tavrin_model'),
            'missing header': (
                {}, {'src/board/view.cpp': '#include "model/gone.h"\n'},
                'src/board/view.cpp:1: tavrin_board includes "model/gone.h", which is not a header'),
            'source outside every library': (
                {}, {'src/formats/loose.cpp': ''}, 'src/formats/loose.cpp: belongs to no library'),
            'library inside another library': (
                {'model/base': 'PUBLIC tavrin_core'}, {},
                'src/model/base/CMakeLists.txt: the folder of tavrin_model_base lies inside src/model/,'
                ' the folder of tavrin_model'),
            'declared cycle': (
                {'core': 'PUBLIC tavrin_board'}, {},
                'src/board/CMakeLists.txt: tavrin_board uses tavrin_instruments, which leads back to '
                'it: tavrin_board -> tavrin_instruments -> tavrin_model -> tavrin_core -> tavrin_board'),
        }
        # Each case configures a project of its own; they run side by side.
        with ThreadPoolExecutor(max_workers=4) as pool:
            results = pool.map(lambda case: run_check(self.project(case[0], case[1])),
                               cases.values())
        for (label, (_, _, expected)), (code, output) in zip(cases.items(), results):
            with self.subTest(label):
                self.assertEqual(code, 1, output)
                self.assertIn(expected, output)

    def test_broken_project_is_an_error_not_a_pass(self):
        root = self.project(uses={'board': 'PUBLIC tavrin_instruments)\nbroken('})
        code, output = run_check(root)
        self.assertEqual(code, 2, output)
        self.assertIn('cmake could not configure', output)


class TestProjectTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.graph = check_layers.load_graph(ROOT)

    def test_project_tree_passes(self):
        self.assertEqual(check_layers.check(self.graph), [])

    def test_every_library_stands_beside_the_others(self):
        folders = sorted(self.graph.folders.values())
        self.assertGreater(len(folders), 20)
        for folder in folders:
            below_src = folder.split('/')[1:]
            self.assertLessEqual(len(below_src), 2, folder)
            if len(below_src) == 2:
                # A group folder (formats/, ui/) holds libraries only, no library of its own.
                self.assertNotIn('src/' + below_src[0], folders, folder)

    def test_siblings_and_higher_libraries_stay_apart(self):
        # The real declarations keep the instruments, media, recognition and speech apart,
        # and nothing below the program reaches it.
        libraries = self.graph.folders
        siblings = ['tavrin_instruments', 'tavrin_media', 'tavrin_recognition', 'tavrin_ocr_speech']
        for library in siblings:
            with self.subTest(library):
                self.assertIn(library, libraries)
                self.assertEqual(self.graph.reachable(library) & set(siblings), set())
        for library in libraries:
            if library != 'tavrin_app':
                self.assertNotIn('tavrin_app', self.graph.reachable(library), library)


if __name__ == '__main__':
    unittest.main()
